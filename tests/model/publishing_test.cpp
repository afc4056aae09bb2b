// The publishing commit and the newsstand's close of the week: revenue, the week's figures, the screens
// that follow in their order and the autosave decision.
#include <gtest/gtest.h>

#include <vector>

#include "model/award.h"
#include "model/company.h"
#include "model/competitor.h"
#include "model/enterprise.h"
#include "model/finance_record.h"
#include "model/issue.h"
#include "model/publishing.h"
#include "model/scenario.h"
#include "model/tutorial.h"
#include "model_fixture.h"

namespace {

using Kind = SWeekCloseStep::Kind;

// Reduces the steps to their kinds so that one comparison checks both their order and their
// number. An extra or missing screen fails just as a swapped one does.
std::vector<Kind> Kinds(const SWeekCloseResult& r) {
  std::vector<Kind> kinds;
  for (const SWeekCloseStep& s : r.steps) kinds.push_back(s.kind);
  return kinds;
}

class PublishingTest : public GameTest {
 protected:
  // Plays turns until an issue is due, then commits it. The commit clears the flag, so a later
  // call plays on to the next publishing time. Tests that need a given balance at the close set
  // the money after this call and before CloseWeek.
  void Publish() {
    while (!game->publishingDue) game->AdvanceTurn();
    CommitPublish(*game);
  }
};

}  // namespace

TEST_F(PublishingTest, CommitBooksRevenueAndTheWeeksFigures) {
  Publish();
  SCompany& p = *game->player;
  SIssue* issue = p.currentIssue;
  ASSERT_NE(issue, nullptr);
  EXPECT_FALSE(game->publishingDue);
  EXPECT_EQ(issue->price, p.price);
  // Held by reference so that the last check can compare addresses: a second commit must leave the
  // same record current.
  SFinanceRecord& record = *game->currentFinance;
  EXPECT_EQ(record.copiesSold, issue->sales);
  EXPECT_EQ(record.subscribers, issue->subscribers);
  EXPECT_EQ(record.coverPrice, p.price);
  // Exact equality is fine here, since halving a float loses no bits in this range.
  EXPECT_EQ(record.subscriptionPrice, p.price * 0.5f);
  EXPECT_EQ(record.issueQuality, ApplyPageCountFactor(issue, float(issue->ComputeQuality())));
  for (int i = 0; i < 4; ++i) {
    SIssue* theirs = game->competitors[i]->currentIssue;
    EXPECT_EQ(record.competitorQuality[i], ApplyPageCountFactor(theirs, float(theirs->ComputeQuality())));
  }
  CommitPublish(*game);  // not due any more: nothing happens
  EXPECT_EQ(game->currentFinance, &record);
}

// The rows run one after another in the same game, each closing one more week. Money, debt weeks
// and new awards are therefore set afresh in every row.
TEST_F(PublishingTest, DebtWarningsAndTheEnd) {
  struct Case {
    float money;
    uint32_t debtBefore;
    std::vector<Kind> expected;
    // -1 means there is no countdown to check. Otherwise it is 2 - debtBefore: 0 earlier weeks
    // leave 2 turns, 2 leave 0, and with 3 the game ends instead of warning. The first row shows
    // that a positive balance gives plain results even after 3 weeks of debt.
    int turnsLeft;
  };
  const Case cases[] = {
      {100, 3, {Kind::kResults}, -1},
      {-100, 0, {Kind::kResults, Kind::kWarning}, 2},
      {-100, 1, {Kind::kResults, Kind::kWarning}, 1},
      {-100, 2, {Kind::kResults, Kind::kWarning}, 0},
      {-100, 3, {Kind::kGameOver, Kind::kGameSelect}, -1},
  };
  for (const Case& c : cases) {
    Publish();
    SCompany& p = *game->player;
    // Awards still waiting from the played turns could add steps to the expected list.
    p.newAwards.clear();
    p.money = c.money;
    p.debtWeeks = c.debtBefore;
    // Counted after Publish, so the growth by one belongs to the close alone.
    const size_t archived = game->archive.size();
    SWeekCloseResult r = CloseWeek(*game);
    EXPECT_EQ(Kinds(r), c.expected);
    if (c.turnsLeft >= 0) {
      EXPECT_EQ(r.steps.back().turnsLeft, c.turnsLeft);
    }
    EXPECT_FALSE(r.autosave);  // free play is never autosaved
    EXPECT_EQ(game->archive.size(), archived + 1);
    // The closed week's record is marked with 1, while the record current after the close starts
    // at 0.
    EXPECT_EQ(game->financeRecords.back()->publishingWeek, 1u);
    EXPECT_EQ(game->currentFinance->publishingWeek, 0u);
  }
}

TEST_F(PublishingTest, AwardsComeAfterTheResultsAndRaisePerception) {
  Publish();
  SCompany& p = *game->player;
  // A positive balance keeps debt warnings out of the list. The ten libel wins and three espionage
  // successes bring one award step each, and the perception goes from 48 to 50.
  p.money = 1000;
  p.perception = 48;
  p.libelWins = 10;
  p.espionageSuccesses = 3;
  SWeekCloseResult r = CloseWeek(*game);
  EXPECT_EQ(Kinds(r), (std::vector<Kind>{Kind::kResults, Kind::kAward, Kind::kAward}));
  EXPECT_EQ(p.perception, 50);
  EXPECT_TRUE(p.newAwards.empty());
}

TEST_F(PublishingTest, ModeObjectsDecideTheEndAndTheAutosave) {
  // A scenario whose goal is met: the awards, then the game over (won), no autosave.
  game->modeObject = new STenMillionScenario();
  Publish();
  game->player->money = 2e7f;
  game->player->libelWins = 10;
  SWeekCloseResult won = CloseWeek(*game);
  // There is no results step here: the game over takes its place and follows the award, which is
  // why the won flag is read from step 1.
  EXPECT_EQ(Kinds(won), (std::vector<Kind>{Kind::kAward, Kind::kGameOver, Kind::kGameSelect}));
  EXPECT_TRUE(won.steps[1].won);
  EXPECT_FALSE(won.autosave);

  // Neither met nor failed: results and an autosave.
  game->player->money = 5000;
  // The same game plays on. libelWins is still 10, yet no award step is expected, as an award
  // already given does not come again.
  Publish();
  SWeekCloseResult onward = CloseWeek(*game);
  EXPECT_EQ(Kinds(onward), (std::vector<Kind>{Kind::kResults}));
  EXPECT_TRUE(onward.autosave);

  // Past the deadline: lost, whatever the money.
  game->modeObject->deadline = 0;
  Publish();
  SWeekCloseResult lost = CloseWeek(*game);
  EXPECT_EQ(Kinds(lost), (std::vector<Kind>{Kind::kGameOver, Kind::kGameSelect}));
  EXPECT_FALSE(lost.steps[0].won);
  delete game->modeObject;
  // Cleared after the delete so that the fixture's teardown does not meet a freed mode object.
  game->modeObject = nullptr;
}

TEST_F(PublishingTest, EnterpriseLevelUpGoesOnAndAutosaves) {
  // This level is a global that outlives the game, and the level-up raises it. It is put back at
  // the end so that later tests start from the same value.
  const uint32_t savedLevel = gEnterpriseLevel;
  auto* enterprise = new SEnterprise(1);
  game->modeObject = enterprise;
  Publish();
  for (uint8_t& goal : enterprise->goals) goal = 1;
  game->player->money = 1000;
  SWeekCloseResult r = CloseWeek(*game);
  EXPECT_EQ(r.steps.front().kind, Kind::kResults);
  EXPECT_TRUE(r.enterpriseLevelUp);
  EXPECT_EQ(enterprise->level, 2u);
  EXPECT_EQ(game->enterpriseBriefingPending, 1);
  EXPECT_EQ(gEnterpriseLevel, 2u);
  EXPECT_TRUE(r.autosave);
  for (uint8_t& goal : enterprise->goals) goal = 0;
  delete game->modeObject;
  game->modeObject = nullptr;
  gEnterpriseLevel = savedLevel;
}

TEST_F(PublishingTest, ReadershipFactorsScaleOneIssue) {
  while (!game->publishingDue) game->AdvanceTurn();
  game->player->readershipFactor = 1.2f;
  game->competitors[2]->readershipFactor = 0.25f;
  game->player->currentIssue->sales = 1000;
  game->competitors[2]->currentIssue->sales = 1000;
  game->competitors[1]->currentIssue->sales = 1000;
  ApplyReadershipFactors(*game);
  EXPECT_EQ(game->player->currentIssue->sales, 1200);
  EXPECT_EQ(game->competitors[2]->currentIssue->sales, 250);
  EXPECT_EQ(game->competitors[1]->currentIssue->sales, 1000);
  EXPECT_EQ(game->player->readershipFactor, 1.0f);
  EXPECT_EQ(game->competitors[2]->readershipFactor, 1.0f);
}

namespace {

// A lesson lost by debt ends the game; its mode object never fails, yet slot 1 must not receive the lost game.
TEST_F(PublishingTest, ALessonLostByDebtIsNotAutosaved) {
  auto* lesson = new STutorial(2);
  game->modeObject = lesson;
  Publish();
  game->player->money = -1000;
  game->player->debtWeeks = 3;
  SWeekCloseResult r = CloseWeek(*game);
  EXPECT_EQ(Kinds(r), (std::vector<Kind>{Kind::kGameOver, Kind::kGameSelect}));
  EXPECT_FALSE(r.autosave);
  // Leaving the lesson clears the mode object and returns to free play, so no delete follows here
  // as it does in the tests above.
  LeaveTutorial();
  EXPECT_EQ(game->modeObject, nullptr);
  EXPECT_EQ(gGameMode, kModeFreePlay);
}

TEST_F(PublishingTest, NoCommitWithoutPublishingDue) {
  // Forced to 0 so that the refusal does not depend on where the new game stands in its week.
  game->publishingDue = 0;
  EXPECT_FALSE(CommitPublish(*game));
}

}  // namespace
