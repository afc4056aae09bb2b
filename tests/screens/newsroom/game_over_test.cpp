// The game over screen: the rank ladder for each way a game ends, the totals in full, a tutorial lost by
// debt that has no mode object left, and OK ending the game.
#include <gtest/gtest.h>

#include "model/company.h"
#include "model/finance_record.h"
#include "model/game.h"
#include "model/tutorial.h"
#include "screens/newsroom/game_over_screen.h"
#include "tests/support/screen_fixture.h"

namespace {

using Outcome = SGameOverScreen::SOutcome;

// The deadline counts in the same unit as the weeks handed to GameOverRank, so 6 weeks of a
// deadline of 20 is 0.3 of it. Whatever isn't set here keeps SOutcome's defaults.
Outcome Scenario(bool won, uint32_t deadline) {
  Outcome o;
  o.won = won;
  o.hasScenario = true;
  o.deadline = deadline;
  return o;
}
// Builds on a scenario with a deadline of 100, so hasScenario is true here as well and the
// enterprise flag has to take precedence. A win on difficulty 3 after 45 weeks must rank 9,
// although 0.45 of a plain scenario's deadline gives 7.
Outcome Enterprise(bool won, uint32_t difficulty, int goalsMet) {
  Outcome o = Scenario(won, 100);
  o.enterprise = true;
  o.difficulty = difficulty;
  o.enterpriseGoalsMet = goalsMet;
  return o;
}
// With no scenario and no enterprise flag, this one outcome serves both free play and a tutorial
// whose mode object is gone.
Outcome NoMode(bool won) {
  Outcome o;
  o.won = won;
  return o;
}

TEST(GameOverRank, EachWayAGameEnds) {
  Outcome cheat = Scenario(true, 20);
  cheat.cheated = true;
  Outcome cheatLost = NoMode(false);
  cheatLost.cheated = true;
  // Neighbouring rows pin the steps of the ladder: in free play 120 weeks still ranks 0 and 121
  // ranks 1. Rank 10 lies outside the ladder and goes to a cheat whether the game was won or lost.
  struct Case {
    const char* what;
    Outcome outcome;
    int64_t weeks;
    int rank;
  } const cases[] = {
      {"scenario won at 0.3 of its deadline", Scenario(true, 20), 6, 9},
      {"scenario won at 0.45", Scenario(true, 20), 9, 7},
      {"scenario won late", Scenario(true, 20), 16, 5},
      {"scenario lost by its deadline", Scenario(false, 20), 21, 4},
      {"scenario lost by debt early", Scenario(false, 20), 4, 0},
      {"enterprise won fast on hard", Enterprise(true, 3, 6), 45, 9},
      {"enterprise won on easy", Enterprise(true, 1, 6), 190, 7},
      {"enterprise lost with four goals", Enterprise(false, 2, 4), 80, 4},
      {"free play lost at 120 weeks", NoMode(false), 120, 0},
      {"free play lost at 121 weeks", NoMode(false), 121, 1},
      {"free play lost late", NoMode(false), 299, 4},
      {"tutorial lost by debt (no mode object)", NoMode(false), 3, 0},
      {"a cheat who won", cheat, 6, 10},
      {"a cheat who lost", cheatLost, 6, 10},
  };
  for (const Case& c : cases) EXPECT_EQ(GameOverRank(c.outcome, c.weeks), c.rank) << c.what;
}

class GameOverTest : public ScreenTest {};

TEST_F(GameOverTest, TotalsPastThirtyTwoBitsAreShownInFull) {
  SGame* game = NewGame();
  // The list holds plain pointers, so the records are deleted one by one before clear() drops
  // them. The totals below then come from the 300 made here alone.
  for (SFinanceRecord* record : game->financeRecords) delete record;
  game->financeRecords.clear();
  for (int week = 0; week < 300; ++week) {
    auto* record = new SFinanceRecord();
    // One week's copies still fit in a signed 32-bit integer, but two weeks, 4,000,000,000, do
    // not. Over 300 weeks that makes 600,000,000,000 copies, and at a price of 10 a revenue of
    // 6,000,000,000,000.
    record->copiesSold = 2000000000;
    record->coverPrice = 10.0f;
    game->financeRecords.push_back(record);
  }
  // A week is six turns, so this turn number has to come out as 300 weeks played.
  game->turn = 300 * 6;
  auto* screen = new SGameOverScreen(0);
  Show(screen);
  EXPECT_EQ(screen->papersSold, 600000000000LL);
  EXPECT_EQ(screen->totalRevenue, 6000000000000LL);
  EXPECT_TRUE(FrameShows("600,000,000,000"));
  EXPECT_TRUE(FrameShows("$6,000,000,000,000.00"));
  EXPECT_EQ(screen->weeksPlayed, 300);
}

TEST_F(GameOverTest, ATutorialLostByDebtEndsWithoutItsModeObjectAndOkEndsTheGame) {
  SGame* game = NewGame(3, 1);
  game->turn = 18;
  // The screen is built while the tutorial still has its mode object and is shown only once that
  // is gone. Its start therefore has to manage with a null modeObject.
  auto* screen = new SGameOverScreen(0);
  // What the game selection does while the week closes: the lesson is left before this screen starts.
  LeaveTutorial();
  ASSERT_EQ(game->modeObject, nullptr);
  Show(screen);
  // Turn 18 is three weeks, the same case as the tutorial row in the rank table.
  EXPECT_EQ(screen->rank, 0);
  EXPECT_FALSE(screen->outcome.weekEndsFolded) << "a tutorial's week ends fold no costs";
  EXPECT_TRUE(FrameShows("Typing Monkey - Abysmal"));
  ClickRect(SGameOverScreen::kOkRect);
  Frame();
  EXPECT_EQ(gGame, nullptr) << "the game ends with the screen";
  EXPECT_EQ(gGameMode, static_cast<uint32_t>(kModeFreePlay));
}

}  // namespace
