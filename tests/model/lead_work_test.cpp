// The player's work on leads in the model: discarding and disposing of leads (a bought freelance lead
// included), placed story copies matched by their lead, and the damaged values a save may bring.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "model/company.h"
#include "model/competitor.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/lead_work.h"
#include "model/purchases.h"
#include "model/staff_member.h"
#include "platform/core/random.h"

namespace {

class LeadWork : public ::testing::Test {
 protected:
  void SetUp() override {
    gDifficulty = 2;
    game = new SGame();
    SRand(7);
  }
  void TearDown() override { DeleteGame(); }

  // Replaces the 4 bytes of the float `from` in data by `to`; false when from is not there.
  static bool PatchFloat(std::vector<uint8_t>& data, float from, float to) {
    for (size_t i = 0; i + 4 <= data.size(); ++i) {
      if (std::memcmp(&data[i], &from, 4) != 0) continue;
      std::memcpy(&data[i], &to, 4);
      return true;
    }
    return false;
  }

  SGame* game = nullptr;
};

TEST_F(LeadWork, DiscardReleasesStaffAndADisposedFreelanceLeadLeavesTheOffer) {
  SCompany* player = game->player;
  game->RefreshFreelanceLeads();
  ASSERT_FALSE(game->freelanceLeads.empty());
  player->money = 1e6f;
  SLead* bought = game->freelanceLeads[0];
  ASSERT_EQ(BuyLead(*game, bought), SActionResult::kDone);
  auto* reporter = new SStaffMember(kReporter);
  reporter->owner = player;
  player->reporters.push_back(reporter);
  reporter->AssignToLead(bought);

  EXPECT_TRUE(DiscardLead(*player, bought));
  EXPECT_EQ(reporter->lead, nullptr);
  EXPECT_FALSE(CompanyHasLead(*player, bought));
  // A second discard finds nothing, yet releases nothing wrongly.
  EXPECT_FALSE(DiscardLead(*player, bought));
  DisposeDiscardedLead(player, bought);
  for (SLead* offered : game->freelanceLeads) EXPECT_NE(offered, bought);
  game->RefreshFreelanceLeads();  // frees the rest of the offer once, and nothing twice
}

TEST_F(LeadWork, AReassignmentReplacesOnlyTheMemberOfTheLead) {
  SCompany* player = game->player;
  auto* lead = new SLead();
  player->leads.push_back(lead);
  auto* old = new SStaffMember(kReporter);
  auto* chosen = new SStaffMember(kReporter);
  auto* stranger = new SStaffMember(kReporter);  // not the player's
  for (SStaffMember* m : {old, chosen}) {
    m->owner = player;
    player->reporters.push_back(m);
  }
  old->AssignToLead(lead);
  EXPECT_FALSE(ReassignStaff(*player, lead, stranger));
  EXPECT_EQ(old->lead, lead);
  EXPECT_TRUE(ReassignStaff(*player, lead, chosen));
  EXPECT_EQ(old->lead, nullptr);
  EXPECT_EQ(chosen->lead, lead);
  lead->state = kLeadDead;
  EXPECT_EQ(PressStaffButton(*old, lead), SStaffButtonResult::kNothing);
  delete stranger;
}

TEST_F(LeadWork, PlacedCopiesAreFoundByTheirLeadAndFollowIt) {
  SIssue issue(0, 4, 2.0f);
  SLead a, b;
  a.Generate(kPlayerIndex);
  b.Generate(kPlayerIndex);
  std::strcpy(b.storyText.headline, a.storyText.headline);  // the same headline
  issue.PlaceStory(&a, 0);
  issue.PlaceStory(&b, 5);
  EXPECT_EQ(issue.FindStory(&b), 5);
  b.ratingA = 9;
  RefreshPlacedStory(issue, b);
  EXPECT_EQ(issue.stories[5]->ratingA, 9);
  RemovePlacedStories(issue, b);
  EXPECT_EQ(issue.stories[5], nullptr);
  EXPECT_NE(issue.stories[0], nullptr);
  EXPECT_EQ(b.placed, 0);
  EXPECT_EQ(a.placed, 1);
  // A placed lead without a copy stops being placed instead of sticking.
  issue.ClearSlot(0);
  RefreshPlacedStory(issue, a);
  EXPECT_EQ(a.placed, 0);
}

TEST_F(LeadWork, DamagedPayPriceAndPageCountAreBoundedAtLoad) {
  SStaffMember member(kReporter);
  member.pay = 1234.5f;
  SSaveWriter w;
  member.Save(w, kPlayerIndex);
  std::vector<uint8_t> data = w.Data();
  ASSERT_TRUE(PatchFloat(data, 1234.5f, std::nanf("")));
  SStaffMember copy;
  SSaveReader r(data);
  copy.Load(r, kPlayerIndex);
  EXPECT_EQ(copy.pay, 0.0f);

  SCompetitor* paper = game->competitors[0];
  paper->price = 3.25f;
  SSaveWriter cw;
  paper->Save(cw, 0);
  // Damage is bounded; a price a game can set (above 10 dollars) reads back as it was saved.
  struct PriceCase {
    float saved;
    float loaded;
  };
  for (const PriceCase c : {PriceCase{std::nanf(""), 2.0f}, PriceCase{1e30f, kMaxLoadedPrice},
                            PriceCase{-5.0f, 0.0f}, PriceCase{10.37f, 10.37f}}) {
    std::vector<uint8_t> bytes = cw.Data();
    ASSERT_TRUE(PatchFloat(bytes, 3.25f, c.saved));
    SCompetitor* loaded = new SCompetitor();
    SSaveReader cr(bytes);
    loaded->Load(cr, 0);
    EXPECT_EQ(loaded->price, c.loaded) << c.saved;
    delete loaded;
  }

  for (uint32_t pages : {0u, 40u}) {
    SIssue issue(0, 4, 2.0f);
    SSaveWriter iw;
    issue.Save(iw, kPlayerIndex);
    std::vector<uint8_t> bytes = iw.Data();
    std::memcpy(&bytes[4], &pages, 4);
    SIssue copy2;
    SSaveReader ir(bytes);
    copy2.Load(ir, kPlayerIndex);
    EXPECT_GE(copy2.pages, 2u);
    EXPECT_LE(copy2.pages, 10u);
  }
}

}  // namespace
