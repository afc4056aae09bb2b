// The week's publishing work in the model: story copies matched to their leads by identity, the automatic
// fill and the cover price steps, the game's totals counting each dollar once, and no autosave of a
// finished game or of a lesson.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/company.h"
#include "model/finance_record.h"
#include "model/game_totals.h"
#include "model/issue.h"
#include "model/issue_assembly.h"
#include "model/lead.h"
#include "model/publishing.h"
#include "model/tutorial.h"
#include "model_fixture.h"

namespace {

class IssueAssemblyTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    while (!game->publishingDue) game->AdvanceTurn();
    issue = game->player->currentIssue;
    ASSERT_NE(issue, nullptr);
    ASSERT_EQ(issue->UsedSlots(), 4);
  }
  SLead* Lead(int32_t a, int32_t b = 0, int32_t c = 0, int32_t d = 0) {
    SLead* lead = new SLead();
    lead->ratingA = a;
    lead->ratingB = b;
    lead->ratingC = c;
    lead->ratingD = d;
    game->player->leads.push_back(lead);
    return lead;
  }
  SIssue* issue = nullptr;
};

TEST_F(IssueAssemblyTest, CopiesAreFoundByTheLeadTheyWereMadeFromEvenWithEqualHeadlines) {
  SLead* first = Lead(1);
  SLead* second = Lead(2);
  // Both leads tell the same story (a player-written story gives every lead using it one headline).
  second->storyText = first->storyText;
  ASSERT_STREQ(first->GetHeadline(), second->GetHeadline());
  EXPECT_EQ(PlaceInFirstEmptySlot(*issue, *first), 0);
  EXPECT_EQ(PlaceInFirstEmptySlot(*issue, *Lead(3)), 1);
  EXPECT_EQ(PlaceInFirstEmptySlot(*issue, *second), 2);
  EXPECT_EQ(PlaceInFirstEmptySlot(*issue, *second), -1) << "a placed lead is not placed twice";

  RemoveLeadStory(*issue, *second);
  EXPECT_EQ(issue->stories[2], nullptr);
  ASSERT_NE(issue->stories[0], nullptr);
  EXPECT_EQ(issue->stories[0]->ratingA, 1) << "the other lead's story stays";
  EXPECT_TRUE(first->placed);
  EXPECT_FALSE(second->placed);

  // A lead whose copy cannot be found (its story changed under it) is still taken off the paper.
  issue->stories[0]->sourceLead = nullptr;  // as a copy read from a file
  first->storyText = SStoryText();
  RemoveLeadStory(*issue, *first);
  EXPECT_FALSE(first->placed);
}

TEST_F(IssueAssemblyTest, ReplacingMovesTheCopyToTheFirstEmptySlotWithTheNewPhoto) {
  SLead* a = Lead(1);
  SLead* b = Lead(2);
  SLead* c = Lead(3);
  c->photos.push_back(std::make_shared<SPhoto>());
  c->photos.push_back(std::make_shared<SPhoto>());
  c->photos[1]->ratingA = 4;
  c->selectedPhoto = 0;
  PlaceInFirstEmptySlot(*issue, *a);
  PlaceInFirstEmptySlot(*issue, *b);
  PlaceInFirstEmptySlot(*issue, *c);
  RemoveLeadStory(*issue, *b);  // slot 1 is empty now
  c->selectedPhoto = 1;
  ReplaceLeadStory(*issue, *c);
  ASSERT_NE(issue->stories[1], nullptr);
  EXPECT_EQ(issue->stories[1]->ratingA, 7);
  EXPECT_EQ(issue->stories[2], nullptr);
  EXPECT_TRUE(c->placed);
}

TEST_F(IssueAssemblyTest, AutoFillsTheEmptySlotsWithTheBestResearchedLeads) {
  for (SLead* lead : game->player->leads) lead->ratingA = lead->ratingB = lead->ratingC = lead->ratingD = 0;
  SLead* byHand = Lead(0, 0, 0, 1);
  PlaceInFirstEmptySlot(*issue, *byHand);
  std::vector<SLead*> candidates = {Lead(1), Lead(6), Lead(2), Lead(5), Lead(3), Lead(4)};
  AutoFillIssue(*game->player, *issue);
  ASSERT_NE(issue->stories[0], nullptr);
  EXPECT_EQ(issue->stories[0]->ratingD, 1);
  const int expected[3] = {6, 5, 4};
  for (int slot = 1; slot < 4; ++slot) {
    ASSERT_NE(issue->stories[slot], nullptr);
    EXPECT_EQ(issue->stories[slot]->ratingA, expected[slot - 1]);
  }
  EmptyIssue(*game->player, *issue);
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(issue->stories[slot], nullptr);
  for (SLead* lead : game->player->leads) EXPECT_FALSE(lead->placed);
}

TEST(CoverPrice, StepsStayWithinOneToTenDollars) {
  struct Case {
    float price;
    bool up;
    float step;
    float expected;
  } const cases[] = {
      {9.95f, true, 0.1f, 10.0f}, {10.0f, true, 0.5f, 10.0f}, {1.2f, false, 0.5f, 1.0f},
      {1.0f, false, 0.1f, 1.0f},  {4.0f, false, 0.1f, 3.9f},  {2.0f, true, 0.5f, 2.5f},
  };
  for (const Case& c : cases) {
    const float got = c.up ? RaiseCoverPrice(c.price, c.step) : LowerCoverPrice(c.price, c.step);
    EXPECT_NEAR(got, c.expected, 1e-4) << c.price << (c.up ? " up " : " down ") << c.step;
  }
  // Steps land on whole cents and never drift: copies times price is a whole number of cents.
  float price = 1.0f;
  for (int i = 0; i < 10; ++i) price = RaiseCoverPrice(price, 0.1f);
  EXPECT_EQ(price, 2.0f);
  price = 4.0f;
  for (int i = 0; i < 10; ++i) price = LowerCoverPrice(price, 0.1f);
  EXPECT_EQ(price, 3.0f);
  price = 3.5f;
  for (int i = 0; i < 5; ++i) price = LowerCoverPrice(price, 0.1f);
  EXPECT_EQ(double(price) * 15000, 45000.0);
}

// One week of six records: five day records with known costs, then the week-end record into which the
// turn cycle folded the five days' legal, espionage and sabotage costs (legal line) and their shop,
// expansion and freelance purchases (shop line), plus costs of its own.
std::vector<SFinanceRecord*> OneWeek(std::vector<SFinanceRecord>& storage) {
  storage.assign(6, SFinanceRecord());
  for (int day = 0; day < 5; ++day) {
    storage[day].reporterWages = 100;
    storage[day].legalCosts = 10;
    storage[day].espionageCosts = 20;
    storage[day].shopPurchases = 30;
    storage[day].freelancePurchases = 40;
  }
  SFinanceRecord& end = storage[5];
  end.publishingWeek = 1;
  end.legalCosts = 5 * (10 + 20) + 7;  // 7 of its own
  end.shopPurchases = 5 * (30 + 40) + 3;
  end.copiesSold = 1000;
  end.coverPrice = 2.5f;
  end.subscribers = 200;
  end.subscriptionPrice = 1.25f;
  std::vector<SFinanceRecord*> records;
  for (SFinanceRecord& r : storage) records.push_back(&r);
  return records;
}

TEST(GameTotals, EveryDollarIsCountedOnceInTheLineItWasSpentOn) {
  std::vector<SFinanceRecord> storage;
  const std::vector<SFinanceRecord*> records = OneWeek(storage);
  const SGameTotals totals = SumFinanceRecords(records, true);
  EXPECT_EQ(totals.spending, 5 * (100 + 10 + 20 + 30 + 40) + 7 + 3);
  EXPECT_EQ(totals.revenue, 1000 * 2.5 + 200 * 1.25 * 12);
  EXPECT_EQ(totals.papersSold, 1000);
  EXPECT_EQ(totals.subscribers, 200);
  // A tutorial's week end folds nothing: its lines are its own.
  EXPECT_EQ(SumFinanceRecords(records, false).spending, 5 * 200 + 157 + 353);
}

TEST(GameTotals, LongGamesAreAddedInSixtyFourBitsAndDamagedFiguresCountAsNothing) {
  std::vector<SFinanceRecord> storage(600);
  std::vector<SFinanceRecord*> records;
  for (SFinanceRecord& r : storage) {
    r.copiesSold = 2000000000;
    r.coverPrice = 10.0f;
    r.subscribers = 2000000000;
    r.reporterWages = 3e9f;
    records.push_back(&r);
  }
  SGameTotals totals = SumFinanceRecords(records, true);
  EXPECT_EQ(totals.papersSold, 600LL * 2000000000);
  EXPECT_EQ(totals.subscribers, 600LL * 2000000000);
  EXPECT_EQ(totals.revenue, 600LL * 20000000000);
  EXPECT_GT(totals.spending, int64_t(1) << 40);

  storage[0].coverPrice = std::numeric_limits<float>::quiet_NaN();
  storage[1].reporterWages = std::numeric_limits<float>::infinity();
  storage[2].subscriptionPrice = -std::numeric_limits<float>::infinity();
  totals = SumFinanceRecords(records, true);
  EXPECT_EQ(totals.revenue, 599LL * 20000000000) << "the damaged lines count 0";
  EXPECT_EQ(totals.spending, 599LL * 3000000000);
}

TEST_F(GameTest, ATutorialIsNeverAutosaved) {
  // Slot 1 holds the player's own game: neither a lesson lost by debt nor one whose week simply goes on
  // may replace it.
  for (const uint32_t debtWeeks : {3u, 0u}) {
    SCOPED_TRACE(debtWeeks);
    DeleteGame();
    SGame* tutorialGame = SGame::SGameForMode(new STutorial(1));
    ASSERT_EQ(gGame, tutorialGame);
    while (!gGame->publishingDue) gGame->AdvanceTurn();
    ASSERT_TRUE(CommitPublish(*gGame));
    gGame->player->money = debtWeeks ? -500 : 1000;
    gGame->player->debtWeeks = debtWeeks;
    const SWeekCloseResult result = CloseWeek(*gGame);
    ASSERT_FALSE(result.steps.empty());
    EXPECT_EQ(result.steps.front().kind, debtWeeks ? SWeekCloseStep::kGameOver : SWeekCloseStep::kResults);
    EXPECT_FALSE(result.autosave);
    if (debtWeeks) {
      EXPECT_FALSE(CommitPublish(*gGame)) << "nothing is due any more";
    }
  }
}

}  // namespace
