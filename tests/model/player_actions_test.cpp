// The player's actions as model operations: hire and fire at the limits, the legal actions by the state of a
// lawsuit, freelance and expansion purchases, photo removal, the publishing results and leaving a tutorial.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>

#include "model/company.h"
#include "model/competitor.h"
#include "model/finance_record.h"
#include "model/lawsuit.h"
#include "model/lead.h"
#include "model/legal.h"
#include "model/photo.h"
#include "model/publishing.h"
#include "model/purchases.h"
#include "model/staff_member.h"
#include "model/staffing.h"
#include "model/tutorial.h"
#include "model_fixture.h"

namespace {

using R = SActionResult;

// The player's staff replaced by n reporters.
void SetStaff(SCompany& paper, int n) {
  // Starting from an empty staff makes the total exactly n, with no photographers or earlier
  // reporters counted in.
  paper.DeleteStaff();
  for (int i = 0; i < n; ++i) {
    auto* m = new SStaffMember(kReporter);
    // Pushing straight into the list skips HireApplicant, so the two fields it would set, the
    // owner and the hired flag, are set by hand.
    m->owner = &paper;
    m->hired = 1;
    paper.reporters.push_back(m);
  }
}

// Puts a new person at the end of the waiting list. requiredItems is a bit mask that hiring
// compares with the company's equipmentMask: a need of 1 is met by 1 | 2 but not by 2 alone.
SStaffMember* AddApplicant(SGame& game, int32_t role, uint32_t requiredItems) {
  auto* m = new SStaffMember(role);
  m->requiredItems = requiredItems;
  game.applicants.push_back(m);
  return m;
}

TEST_F(GameTest, HiringFollowsTheLimitAndThePrerequisite) {
  struct Case {
    uint32_t size;
    int staff;
    uint32_t needs, owns;
    R expected;
  };
  // The staff number is the one before hiring, so at size 1 a staff of 7 may still grow to 8,
  // while 8 is refused. Size 7 is refused even with nobody employed.
  const Case cases[] = {
      {1, 7, 0, 0, R::kDone},          {1, 8, 0, 0, R::kLimitReached}, {4, 22, 0, 0, R::kDone},
      {5, 30, 0, 0, R::kLimitReached}, {2, 0, 1, 1 | 2, R::kDone},     {2, 0, 1, 2, R::kMissingItem},
      {2, 0, 0, 31, R::kDone},         {7, 0, 0, 0, R::kLimitReached},
  };
  SCompany& p = *game->player;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " staff " << c.staff << " needs " << c.needs);
    p.sizeLevel = c.size;
    p.equipmentMask = c.owns;
    SetStaff(p, c.staff);
    // Refused applicants stay in the list from one case to the next, so the number waiting is read
    // again after each addition.
    SStaffMember* applicant = AddApplicant(*game, kPhotographer, c.needs);
    const size_t waiting = game->applicants.size();
    // The question must come before the hire and give the same answer without changing anything;
    // after a successful hire the applicant is no longer waiting and the answer would differ.
    EXPECT_EQ(CanHireApplicant(*game, applicant), c.expected);
    EXPECT_EQ(HireApplicant(*game, applicant), c.expected);
    if (c.expected == R::kDone) {
      EXPECT_EQ(game->applicants.size(), waiting - 1);
      ASSERT_FALSE(p.photographers.empty());
      // The role chooses the list: SetStaff fills the reporters, while this hire lands at the end
      // of the photographers. The limit still counts both together.
      EXPECT_EQ(p.photographers.back(), applicant);
      EXPECT_EQ(applicant->owner, &p);
      EXPECT_EQ(applicant->hired, 1);
      // A second click on the same person hires nobody.
      EXPECT_EQ(HireApplicant(*game, applicant), R::kNotAvailable);
      EXPECT_EQ(StaffCount(p), c.staff + 1);
    } else {
      EXPECT_EQ(game->applicants.size(), waiting);
      EXPECT_EQ(StaffCount(p), c.staff);
    }
  }
  EXPECT_EQ(StaffLimit(0), 0);
  EXPECT_EQ(StaffLimit(3), 18);
}

TEST_F(GameTest, FiringReleasesTheLeadAndOnlyTakesOwnStaff) {
  SCompany& p = *game->player;
  SetStaff(p, 3);
  SStaffMember* member = p.reporters[1];
  SLead* lead = p.leads[0];
  // Assigning through the member marks the lead as taken. Firing has to undo that mark, or the
  // lead would stay reserved for somebody who has left.
  member->AssignToLead(lead);
  ASSERT_EQ(lead->reporterAssigned, 1);
  // The neighbours are remembered before the firing because it shifts the indexes: the last
  // reporter moves from 2 to 1, and the order is kept.
  SStaffMember* first = p.reporters[0];
  SStaffMember* last = p.reporters[2];
  EXPECT_EQ(FireStaff(*game, member), R::kDone);
  EXPECT_EQ(lead->reporterAssigned, 0);
  ASSERT_EQ(p.reporters.size(), 2u);
  EXPECT_EQ(p.reporters[0], first);
  EXPECT_EQ(p.reporters[1], last);
  // An applicant is a staff object too, but is not in the player's lists, so it is refused just as
  // a null pointer is.
  EXPECT_EQ(FireStaff(*game, game->applicants[0]), R::kNotAvailable);
  EXPECT_EQ(FireStaff(*game, nullptr), R::kNotAvailable);
}

// The count is the one after the removal, and a page holds seven rows. Page 2, row 0 is index 2 *
// 7 + 0 = 14; with 14 members left the last index is 13, which is page 1, row 6. An empty list
// gives -1 and the first page and row.
TEST(StaffSelection, AfterARemoval) {
  struct Case {
    int count, page, row;
    int index, newPage, newRow;
  };
  const Case cases[] = {
      {4, 0, 2, 2, 0, 2},   // the member that moved up
      {4, 0, 4, 3, 0, 3},   // the last of five was removed: the new last
      {14, 2, 0, 13, 1, 6}, // the only one on the third page: the last row of the second
      {0, 0, 0, -1, 0, 0},
  };
  for (const Case& c : cases) {
    // Page and row are passed by reference and rewritten with the new selection, so each case
    // works on copies.
    int page = c.page, row = c.row;
    EXPECT_EQ(NextSelectionAfterRemoval(c.count, page, row), c.index);
    EXPECT_EQ(page, c.newPage);
    EXPECT_EQ(row, c.newRow);
  }
}

// The sort key is global state read by both comparison functions and by SortStaff, so it has to be
// set before any of them is called.
TEST(StaffOrder, KeysAndDirections) {
  SStaffMember zoe, adam, ann, anna;
  zoe.name = "Zoe";
  adam.name = "adam";
  ann.name = "Ann";
  anna.name = "Anna";
  SetStaffSortKey(kStaffSortName);
  EXPECT_TRUE(CompareStaff(&zoe, &adam));  // capitals first
  EXPECT_TRUE(CompareStaff(&ann, &anna));
  // A member never comes before itself. Sorting needs this strict order, in which equal elements
  // compare false both ways.
  EXPECT_FALSE(CompareStaff(&ann, &ann));
  EXPECT_TRUE(CompareStaffReversed(&anna, &ann));
  zoe.pay = 900;
  adam.pay = 400;
  ann.pay = 650;
  std::vector<SStaffMember*> list = {&zoe, &adam, &ann};
  SetStaffSortKey(kStaffSortPay);
  // The flag picks the direction: true puts the lowest pay first, 400, 650, 900, and false the
  // highest.
  SortStaff(list, true);
  EXPECT_EQ(list, (std::vector<SStaffMember*>{&adam, &ann, &zoe}));
  SortStaff(list, false);
  EXPECT_EQ(list, (std::vector<SStaffMember*>{&zoe, &ann, &adam}));
  zoe.skillA = 9;
  zoe.bonus = 5;  // 14 counts as 10
  adam.skillA = 10;
  SetStaffSortKey(kStaffSortSkillA);
  // False in both directions means a tie: 9 + 5 is capped at 10 and so equals the plain 10.
  // Without the cap, 14 and 10 would be told apart.
  EXPECT_FALSE(CompareStaff(&zoe, &adam));
  EXPECT_FALSE(CompareStaff(&adam, &zoe));
  // An unknown key orders nobody, in either direction, though these two differ in both name and
  // pay.
  SetStaffSortKey(-1);
  EXPECT_FALSE(CompareStaff(&adam, &ann));
  EXPECT_FALSE(CompareStaffReversed(&adam, &ann));
  // The key outlives this test, so a valid one replaces the -1.
  SetStaffSortKey(kStaffSortSkillA);
}

// Adds a way to sue the player at a chosen stage. The stage is not one stored value: being in
// court means that the negotiation is closed, and being decided means that the status says so.
class Legal : public GameTest {
 protected:
  enum State { kCase, kInCourt, kDecided };
  SLawsuit* Sue(State state) {
    auto* suit = new SLawsuit(nullptr, game->player);
    // A fixed demand makes the cost of settling predictable: 10,000 - 4,000 leaves the 6,000 in
    // the table below.
    suit->askedSettlement = 4000;
    if (state == kInCourt) suit->negotiation->closed = 1;
    if (state == kDecided) suit->status = kLawsuitLost;
    game->player->openLawsuits.push_back(suit);
    return suit;
  }
};

TEST_F(Legal, ActionsByTheStateOfTheLawsuit) {
  enum Action { kApologize, kSettle, kCourt };
  struct Case {
    Action action;
    State state;
    R expected;
    float money;        // after, from 10,000
    int32_t perception; // after, from 0
  };
  // Apologizing costs 5 points of perception and no money, and still works in court. Settling
  // costs the demand and is possible only before court. Once decided, a lawsuit accepts none of
  // the three actions.
  const Case cases[] = {
      {kApologize, kCase, R::kDone, 10000, -5},  {kApologize, kInCourt, R::kDone, 10000, -5},
      {kApologize, kDecided, R::kNotAvailable, 10000, 0},
      {kSettle, kCase, R::kDone, 6000, 0},       {kSettle, kInCourt, R::kNotAvailable, 10000, 0},
      {kSettle, kDecided, R::kNotAvailable, 10000, 0},
      {kCourt, kCase, R::kDone, 10000, 0},       {kCourt, kInCourt, R::kAlreadyDone, 10000, 0},
      {kCourt, kDecided, R::kAlreadyDone, 10000, 0},
  };
  SCompany& p = *game->player;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "action " << c.action << " state " << c.state);
    // The list holds plain pointers, so what the last case left behind is deleted before the list
    // is cleared.
    for (SLawsuit* s : p.openLawsuits) delete s;
    p.openLawsuits.clear();
    p.money = 10000;
    p.perception = 0;
    // Legal costs add up in the same finance record, so they restart at zero to match the money
    // spent in this case alone.
    game->currentFinance->legalCosts = 0;
    SLawsuit* suit = Sue(c.state);
    // The second lawsuit is a bystander. It shows that only the chosen one is removed, and because
    // it stands behind the chosen one, a move to the end of the list becomes visible.
    SLawsuit* other = Sue(kCase);
    auto act = [&] {
      switch (c.action) {
        case kApologize: return Apologize(*game, suit);
        case kSettle: return SettleLawsuit(*game, suit);
        case kCourt: return GoToCourt(*game, suit);
      }
      return R::kNotAvailable;
    };
    EXPECT_EQ(act(), c.expected);
    EXPECT_EQ(p.money, c.money);
    EXPECT_EQ(game->currentFinance->legalCosts, 10000 - c.money);
    EXPECT_EQ(p.perception, c.perception);
    // An apology or a settlement takes the lawsuit off the list; going to court keeps it there, so
    // both remain.
    const bool ended = c.expected == R::kDone && c.action != kCourt;
    ASSERT_EQ(p.openLawsuits.size(), ended ? 1u : 2u);
    if (c.action == kCourt && c.expected == R::kDone) {
      // Sent to court: it closes its talks and ends the lawsuits column.
      EXPECT_EQ(p.openLawsuits.back(), suit);
      std::vector<SLawsuit*> toSettle, inCourt;
      SplitLawsuits(p, toSettle, inCourt);
      EXPECT_EQ(toSettle, std::vector<SLawsuit*>{other});
      EXPECT_EQ(inCourt, std::vector<SLawsuit*>{suit});
    }
    if (ended) {
      // The lawsuit is gone: a second click finds nothing to act on.
      EXPECT_EQ(p.openLawsuits[0], other);
      EXPECT_EQ(Apologize(*game, suit), R::kNotAvailable);
      EXPECT_EQ(p.money, c.money);
    }
  }
  // This lawsuit is against a competitor and was never in the player's list, so the player cannot
  // settle it.
  SLawsuit stranger(nullptr, game->competitors[0]);
  EXPECT_EQ(SettleLawsuit(*game, &stranger), R::kNotAvailable);
}

TEST_F(Legal, MotionsMoveTheDemandAndOffersPayTheOffer) {
  SCompany& p = *game->player;
  p.money = 50000;
  SLawsuit* suit = Sue(kCase);
  suit->baseSettlement = 10000;
  suit->askedSettlement = 10000;
  suit->negotiation->threatenChance = 100;  // always works
  suit->negotiation->sootheChance = 0;      // never works
  // A motion that works lowers the demand and one that fails raises it, by 1,000 each way here.
  // The step is a tenth of the base settlement, not of the current demand: a tenth of 9,000 would
  // lead back to only 9,900.
  EXPECT_EQ(MakeMotion(*game, suit, SNegotiationMotion::kThreaten), SMotionResult::kSucceeded);
  EXPECT_EQ(suit->askedSettlement, 9000);
  EXPECT_EQ(MakeMotion(*game, suit, SNegotiationMotion::kSoothe), SMotionResult::kFailed);
  EXPECT_EQ(suit->askedSettlement, 10000);
  EXPECT_EQ(suit->negotiation->motionsLeft, 3);

  // Offers of zero or less are ignored and use up no motion, so the count below is still 3.
  EXPECT_EQ(MakeCounterOffer(*game, suit, 0), SOfferResult::kIgnored);
  EXPECT_EQ(MakeCounterOffer(*game, suit, -500), SOfferResult::kIgnored);
  EXPECT_EQ(suit->negotiation->motionsLeft, 3);
  suit->negotiation->mood = 10;  // half the demand is accepted
  std::unique_ptr<SLawsuit> accepted;
  // The last argument receives ownership of the accepted lawsuit. That keeps the object alive
  // after it leaves the list, so the repeated offer further down can still name it and be refused
  // for no longer being open.
  EXPECT_EQ(MakeCounterOffer(*game, suit, 5000, &accepted), SOfferResult::kAccepted);
  EXPECT_EQ(accepted.get(), suit);
  EXPECT_TRUE(p.openLawsuits.empty());
  EXPECT_EQ(p.money, 45000.0f);
  EXPECT_EQ(game->currentFinance->legalCosts, 5000.0f);
  EXPECT_EQ(MakeCounterOffer(*game, suit, 5000), SOfferResult::kNotAvailable);

  SLawsuit* spent = Sue(kCase);
  // With no motions left, both motions and offers are refused, even an offer far above the 4,000
  // demanded.
  spent->negotiation->motionsLeft = 0;
  EXPECT_EQ(MakeMotion(*game, spent, SNegotiationMotion::kCompliment), SMotionResult::kNotAvailable);
  EXPECT_EQ(MakeCounterOffer(*game, spent, 100000), SOfferResult::kNotAvailable);
  EXPECT_EQ(SettleLawsuit(*game, spent), R::kDone);  // an exhausted case can still be settled
}

TEST(LegalText, CounterOfferIsTheNumberAtTheStart) {
  struct Case {
    const char* text;
    int32_t value;
  };
  // Leading blanks are skipped, a sign is accepted and reading stops at the first character that
  // is not a digit. Numbers too large for 32 bits stop at the nearest limit instead of wrapping.
  // Text without a number gives 0, which MakeCounterOffer ignores.
  for (const Case& c : {Case{"  1200 dollars", 1200}, {"+75", 75}, {"-5", -5}, {"abc", 0}, {"", 0},
                        {"99999999999999999999999", INT32_MAX}, {"-99999999999", INT32_MIN}}) {
    EXPECT_EQ(ParseCounterOffer(c.text), c.value) << c.text;
  }
  EXPECT_EQ(ParseCounterOffer(nullptr), 0);
}

TEST_F(GameTest, FreelanceNeedsTheWholePriceAndSellsOnce) {
  SCompany& p = *game->player;
  ASSERT_FALSE(game->freelanceLeads.empty());
  SLead* offer = game->freelanceLeads[0];
  offer->price = 5000;
  const size_t leads = p.leads.size();
  // Half a unit short is already too little, so the money must not be rounded before the
  // comparison; exactly 5,000 is enough.
  p.money = 4999.5f;
  EXPECT_EQ(BuyLead(*game, offer), R::kTooLittleMoney);
  EXPECT_EQ(p.leads.size(), leads);
  p.money = 5000;
  EXPECT_EQ(BuyLead(*game, offer), R::kDone);
  EXPECT_EQ(p.money, 0.0f);
  EXPECT_EQ(game->currentFinance->freelancePurchases, 5000.0f);
  EXPECT_EQ(p.leads.size(), leads + 1);
  // The offer itself joins the end of the player's leads, not a copy of it, and its purchased flag
  // marks it as sold.
  EXPECT_EQ(p.leads.back(), offer);
  EXPECT_EQ(offer->purchased, 1);
  // Plenty of money makes sure the second refusal comes from the earlier sale and not from an
  // empty account.
  p.money = 1e6f;
  EXPECT_EQ(BuyLead(*game, offer), R::kAlreadyDone);
  EXPECT_EQ(p.leads.size(), leads + 1);
  // A lead the paper already had was never on offer, which is a different answer from one that was
  // bought.
  EXPECT_EQ(BuyLead(*game, p.leads[0]), R::kNotAvailable);
}

TEST_F(GameTest, ExpansionStepsAndPrices) {
  struct Case {
    uint32_t size;
    uint8_t pages;
    int32_t fame;
    float money;
    R sizeResult, pagesResult;
  };
  // Each row asks about both purchases with the full money. The first three share a price of
  // 10,000 for either step; fame of 9 instead of 10 blocks only the growth in size, while one unit
  // of money less blocks both.
  const Case cases[] = {
      {1, 2, 10, 10000, R::kDone, R::kDone},
      {1, 2, 9, 10000, R::kRequirementNotMet, R::kDone},
      {1, 2, 10, 9999, R::kTooLittleMoney, R::kTooLittleMoney},
      {2, 2, 99, 1e6f, R::kRequirementNotMet, R::kDone},  // a medium paper needs four pages to grow
      {2, 4, 25, 25000, R::kDone, R::kDone},
      {2, 6, 99, 1e6f, R::kDone, R::kCompanyTooSmall},   // eight pages need a large paper
      {4, 8, 70, 500000, R::kDone, R::kDone},
      {5, 10, 99, 1e7f, R::kLimitReached, R::kLimitReached},
  };
  SCompany& p = *game->player;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " pages " << int(c.pages));
    p.sizeLevel = c.size;
    p.pages = c.pages;
    p.fame = c.fame;
    p.money = c.money;
    EXPECT_EQ(CanBuyCompanySize(*game), c.sizeResult);
    EXPECT_EQ(CanBuyPages(*game), c.pagesResult);
  }
  // Prices are looked up by the present size or page count. A result of 0 means there is no next
  // step: the top size, ten pages, or a page count such as 5 that is not one of the steps.
  EXPECT_EQ(CompanySizePrice(1), 10000);
  EXPECT_EQ(CompanySizePrice(4), 500000);
  EXPECT_EQ(CompanySizePrice(5), 0);
  EXPECT_EQ(PagesPrice(6), 100000);
  EXPECT_EQ(PagesPrice(10), 0);
  EXPECT_EQ(PagesPrice(5), 0);
}

TEST_F(GameTest, ExpansionGrowsEveryCompetitor) {
  gDifficulty = 3;
  SCompany& p = *game->player;
  p.sizeLevel = 1;
  p.pages = 2;
  p.fame = 10;
  // Enough for exactly two purchases of 10,000: the size first, then two pages. The third attempt
  // below must find nothing left.
  p.money = 20000;
  game->competitors[1]->sizeLevel = 3;  // larger than the player: still set to the player's level
  game->competitors[2]->money = 0;      // pays even without the money
  EXPECT_EQ(BuyCompanySize(*game), R::kDone);
  EXPECT_EQ(p.sizeLevel, 2u);
  EXPECT_EQ(p.money, 10000.0f);
  EXPECT_EQ(game->currentFinance->expansionPurchases, 10000.0f);
  for (SCompetitor* c : game->competitors) EXPECT_EQ(c->sizeLevel, 2u);
  EXPECT_EQ(game->competitors[2]->money, -10000.0f);

  // Two more pages: every paper gains them and four leads; the applicants gain two of each role; every
  // competitor hires two of each at once, on hard at full skill.
  const size_t applicants = game->applicants.size();
  const size_t playerLeads = p.leads.size();
  std::vector<size_t> leads, reporters, photographers;
  std::vector<uint8_t> pages;
  for (SCompetitor* c : game->competitors) {
    leads.push_back(c->leads.size());
    reporters.push_back(c->reporters.size());
    photographers.push_back(c->photographers.size());
    pages.push_back(c->pages);
  }
  // Read after the size purchase, so the later difference of 10,000 is the price of the pages
  // alone.
  const float rivalMoney = game->competitors[0]->money;
  game->competitors[3]->pages = 10;  // never past ten: a save with more would not load
  // Recording 8 lets the common check of "two more than before" expect 10 for this competitor,
  // which is already at the limit.
  pages[3] = 8;
  EXPECT_EQ(BuyPages(*game), R::kDone);
  EXPECT_EQ(BuyPages(*game), R::kTooLittleMoney);  // 25,000 for the next two
  EXPECT_EQ(p.pages, 4);
  EXPECT_EQ(p.money, 0.0f);
  // Size and page purchases go into the same total: 10,000 + 10,000.
  EXPECT_EQ(game->currentFinance->expansionPurchases, 20000.0f);
  EXPECT_EQ(p.leads.size(), playerLeads + 4);
  ASSERT_EQ(game->applicants.size(), applicants + 4);
  // New applicants are added at the end in turn, a reporter and then a photographer, so the old
  // count is the index of the first new one.
  EXPECT_EQ(game->applicants[applicants]->role, kReporter);
  EXPECT_EQ(game->applicants[applicants + 1]->role, kPhotographer);
  EXPECT_EQ(game->competitors[0]->money, rivalMoney - 10000.0f);
  for (int i = 0; i < kCompetitorSlots; ++i) {
    SCompetitor* c = game->competitors[i];
    EXPECT_EQ(c->pages, pages[i] + 2);
    EXPECT_EQ(c->leads.size(), leads[i] + 4);
    ASSERT_EQ(c->reporters.size(), reporters[i] + 2);
    EXPECT_EQ(c->photographers.size(), photographers[i] + 2);
    // Hires are added at the end, so the last reporter is one of the two new ones. It needs the
    // same owner and hired flag as a person hired by the player.
    const SStaffMember* hire = c->reporters.back();
    EXPECT_EQ(hire->owner, c);
    EXPECT_EQ(hire->hired, 1);
    EXPECT_EQ(hire->skillA, 10);
    EXPECT_EQ(hire->mainSkill, 10);
  }
}

TEST(PhotoRemoval, TheSelectionStaysOnTheSamePhoto) {
  struct Case {
    int selected, removed;
    int expected;  // the index of the selected photo afterwards
    bool removedOk;
  };
  // Removing an earlier photo moves the selection down by one, and removing a later one leaves it.
  // Removing the selected photo clears the selection to -1 instead of passing it to a neighbour.
  // An index outside the strip is refused and changes nothing.
  const Case cases[] = {
      {3, 1, 2, true}, {1, 3, 1, true}, {2, 2, -1, true}, {-1, 0, -1, true}, {4, 4, -1, true},
      {2, 5, 2, false}, {2, -1, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "selected " << c.selected << " removed " << c.removed);
    SLead lead;
    for (int i = 0; i < 5; ++i) {
      lead.photos.push_back(std::make_shared<SPhoto>());
      lead.photos.back()->ratingA = i;
    }
    lead.selectedPhoto = c.selected;
    const SPhoto* chosen = lead.SelectedPhoto();
    EXPECT_EQ(lead.RemovePhoto(c.removed), c.removedOk);
    EXPECT_EQ(lead.photos.size(), c.removedOk ? 4u : 5u);
    EXPECT_EQ(lead.selectedPhoto, c.expected);
    if (c.expected >= 0) {
      // Comparing the photos themselves proves that the shifted index still names the same one.
      EXPECT_EQ(lead.SelectedPhoto(), chosen);
    }
  }
}

TEST_F(GameTest, PhotoCheckDropsTheFirstBlankPhotoOfAFullStrip) {
  SCompany& p = *game->player;
  // Photos from the new game could fill a strip of their own, so only the strips built here may
  // exist.
  for (SLead* lead : p.leads) lead->photos.clear();
  // Adds to a lead's strip without emptying it. The first lead therefore still has its four photos
  // at the second check, too few to count as full.
  auto strip = [](SLead* lead, std::initializer_list<int> values) {
    for (int v : values) {
      lead->photos.push_back(std::make_shared<SPhoto>());
      lead->photos.back()->truth = v;
    }
  };
  strip(p.leads[0], {0, 5, 5, 5, 5});     // first photo blank: dropped, nothing to show
  EXPECT_FALSE(RunPhotoCheck(p));
  EXPECT_EQ(p.leads[0]->photos.size(), 4u);
  strip(p.leads[1], {5, 0, 0, 5, 5});     // only the first blank goes; a photo before it shows the results
  strip(p.leads[2], {5, 5, 5, 5, 5, 5});  // six photos count as full
  EXPECT_TRUE(RunPhotoCheck(p));
  EXPECT_EQ(p.leads[1]->photos.size(), 4u);
  EXPECT_EQ(p.leads[2]->photos.size(), 6u);
  // Only this lead still has five photos or more; the others were cut to four or have none.
  EXPECT_EQ(FirstLeadToDispose(p), p.leads[2]);

  p.leads[2]->selectedPhoto = 5;
  // The selected photo was the last of six; taking away the first moves it from index 5 to 4. Five
  // remain, so index 9 below is refused.
  EXPECT_EQ(DiscardPhoto(*game, p.leads[2], 0), R::kDone);
  EXPECT_EQ(p.leads[2]->selectedPhoto, 4);
  EXPECT_EQ(DiscardPhoto(*game, p.leads[2], 9), R::kNotAvailable);
  SLead stranger;
  EXPECT_EQ(DiscardPhoto(*game, &stranger, 0), R::kNotAvailable);
}

TEST_F(GameTest, PublishingResultsCountLastPlacesAndResetBankruptCompetitors) {
  // The records are owned through plain pointers and must be deleted before the list is emptied.
  for (SFinanceRecord* r : game->financeRecords) delete r;
  game->financeRecords.clear();
  // RankPapers fills this from best to last and returns the player's own place, counted from 0.
  SCompany* ranked[5] = {};
  // Without records the fixed order decides: the player first, competitor slot 3 last.
  EXPECT_EQ(RankPapers(*game, ranked), 0);
  EXPECT_EQ(ranked[4], game->competitors[3]);
  EXPECT_EQ(CountLastPlace(*game), game->competitors[3]);

  // One record: slot 1 best, the player and slot 2 tie (the player wins it), slot 0 last.
  auto* week = new SFinanceRecord();
  // Scores are compared without their fractions: 5.9 and 5.2 both count as 5. That is the tie the
  // player wins, giving the order 9, 5, 5, 3, 1.
  week->issueQuality = 5.9f;
  const float theirs[4] = {1.0f, 9.0f, 5.2f, 3.0f};
  for (int i = 0; i < 4; ++i) week->competitorQuality[i] = theirs[i];
  game->financeRecords.push_back(week);
  EXPECT_EQ(RankPapers(*game, ranked), 1);
  EXPECT_EQ(ranked[0], game->competitors[1]);
  EXPECT_EQ(ranked[2], game->competitors[2]);
  EXPECT_EQ(ranked[4], game->competitors[0]);

  game->competitors[0]->lastPlaceCount = 5;
  EXPECT_TRUE(ResetBankruptCompetitors(*game).empty());  // exactly five is not bankrupt
  // Counting the last place raises the count from 5 to 6, which is past the limit, so the next
  // call resets this competitor.
  EXPECT_EQ(CountLastPlace(*game), game->competitors[0]);
  game->player->lastPlaceCount = 40;  // the player is never reset here
  // Index -1 is the player, so the five companies start with the identities 0 to 4, all different.
  // The new identity must not repeat one that another company holds.
  for (int i = -1; i < kCompetitorSlots; ++i) game->Company(i)->identity = i + 1;
  const std::string oldName = game->competitors[0]->name;
  const std::vector<SCompetitor*> reset = ResetBankruptCompetitors(*game);
  ASSERT_EQ(reset, std::vector<SCompetitor*>{game->competitors[0]});
  EXPECT_EQ(reset[0]->lastPlaceCount, 0u);
  EXPECT_EQ(reset[0]->name, oldName);  // until the notice gives it a new identity
  EXPECT_TRUE(GiveNewIdentity(*game, *reset[0]));
  std::set<int32_t> identities;
  for (int i = -1; i < kCompetitorSlots; ++i) identities.insert(game->Company(i)->identity);
  EXPECT_EQ(identities.size(), 5u);
  EXPECT_FALSE(GiveNewIdentity(*game, *game->player));
}

TEST_F(GameTest, IssueScoresAreAddedWithoutWrapping) {
  for (SFinanceRecord* r : game->financeRecords) delete r;
  game->financeRecords.clear();
  // The sum runs back from the newest record at the end, so a span of 2 leaves out the huge first
  // score and a span of 3 includes it.
  for (float quality : {3e9f, 2.5f, 2.5f}) {  // oldest first
    auto* record = new SFinanceRecord();
    record->issueQuality = quality;
    // The mirrored score tests the lower limit in the same way: -3,000,000,000 does not fit in 32
    // bits, and the sum stops at the smallest value.
    record->competitorQuality[0] = -quality;
    game->financeRecords.push_back(record);
  }
  EXPECT_EQ(SumRecentIssueScores(*game, 2, kPlayerIndex), 4.0f);  // 2.5 + 2.5, each fraction dropped
  EXPECT_EQ(SumRecentIssueScores(*game, 3, kPlayerIndex), float(INT32_MAX));
  EXPECT_EQ(SumRecentIssueScores(*game, 3, 0), float(INT32_MIN));
}

TEST_F(GameTest, VerdictsAreFreedWhenCleared) {
  SCompany& p = *game->player;
  p.closedLawsuits.push_back(new SLawsuit(nullptr, &p));
  p.closedLawsuits.push_back(new SLawsuit(nullptr, &p));
  p.ClearVerdicts();
  EXPECT_TRUE(p.closedLawsuits.empty());
  // Clearing an empty list must do nothing, so no lawsuit is deleted twice.
  p.ClearVerdicts();
}

TEST(TutorialLeave, LeavingResetsTheModeAndTheGlobals) {
  gGameSeed = 3;
  // Starting a game for a mode object makes that object both the game's modeObject and the global
  // tutorial, which the checks below rely on.
  SGame* game = SGame::SGameForMode(new STutorial(3));
  gTutorialStep = 4;
  ASSERT_EQ(FindTutorial(), gTutorial);
  EXPECT_EQ(gGameMode, kModeTutorial);
  LeaveTutorial();
  EXPECT_EQ(gTutorial, nullptr);
  // Leaving the tutorial ends only the mode. The game lives on, so its modeObject can be read here
  // and must no longer point to the tutorial.
  EXPECT_EQ(game->modeObject, nullptr);
  EXPECT_EQ(gGameMode, kModeFreePlay);
  EXPECT_EQ(gTutorialStep, 0);
  EXPECT_EQ(gTutorialLesson, 0);
  EXPECT_EQ(CheckTutorialStep(0), 0);

  // Quitting a lesson: deleting its game leaves the tutorial as well.
  SGame::SGameForMode(new STutorial(1));
  gTutorialStep = 2;
  DeleteGame();
  EXPECT_EQ(gTutorial, nullptr);
  EXPECT_EQ(gGameMode, kModeFreePlay);
  EXPECT_EQ(gTutorialStep, 0);

  // A tutorial object that the game does not run is never checked or told about actions.
  new SGame();
  // GetTutorial supplies an object even though the game runs none, whereas FindTutorial returns
  // only the one the game runs. Step checks and action reports follow the second rule.
  STutorial* stray = GetTutorial();
  EXPECT_EQ(FindTutorial(), nullptr);
  EXPECT_EQ(CheckTutorialStep(0), 0);
  ReportTutorialAction(0, 0, 0);
  EXPECT_EQ(stray->actionDone[0], 0);
  // The game does not run this object, so it is deleted separately from the game.
  DeleteTutorial();
  DeleteGame();
  // The mode and the seed are globals that outlive the test, so they are put back for whatever
  // runs next.
  gGameMode = kModeFreePlay;
  gGameSeed = 0;
}

}  // namespace
