// Scenarios, Enterprise and tutorials: settings, goals at their limits, failure, levels and the step test.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/award.h"
#include "model/company.h"
#include "model/enterprise.h"
#include "model/issue.h"
#include "model/purchases.h"
#include "model/scenario.h"
#include "model/shop_item.h"
#include "model/tutorial.h"
#include "model_fixture.h"

// Checks the three special game modes: scenarios, Enterprise levels and tutorial lessons. Creating
// a mode's object also switches the global gGameMode, to 1, 2 or 3. The goal tests then set up the
// player's company, the turn or the issue archive and ask the object whether its goal is met or
// failed, usually just below and just at the limit. Tutorial tests drive a global step number and
// report actions to the one current tutorial, which has to be released through DeleteTutorial.
TEST_F(GameTest, ScenarioTableAndTypes) {
  struct Row {
    int index;
    uint32_t type, deadline;
    uint32_t photographers, leads, size;
    int perception;
    const char* goal;
  };
  // The index is the place in the table and differs from the type: index 0 has type 1. Together
  // the rows cover types 0 to 7 once each, so both ways of creating a scenario are tried in full.
  const Row rows[] = {
      {0, 1, 20, 1, 6, 1, -20, "Bring your public perception out of the negative."},
      {1, 7, 20, 4, 6, 1, 0, "Win four awards."},
      {2, 4, 30, 15, 30, 5, 0, "Buy a private jet."},
      {3, 5, 30, 9, 15, 3, 0, "Format three of your competitors computers."},
      {4, 0, 30, 1, 6, 1, 0, "Win the Grombalven award."},
      {5, 3, 50, 15, 20, 5, 0, "Create the perfect issue."},
      {6, 2, 100, 1, 6, 1, 0, "Earn 10 million dollars."},
      {7, 6, 200, 4, 6, 1, 0, "Obtain one million subscribers."},
  };
  for (const Row& row : rows) {
    // Reset for each row, so that a mode left over from the last one cannot pass the check.
    gGameMode = 0;
    SScenario* s = CreateScenario(row.index);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(gGameMode, 1u);
    EXPECT_EQ(s->type, row.type);
    EXPECT_EQ(s->deadline, row.deadline);
    EXPECT_EQ(s->goalText, row.goal);
    EXPECT_EQ(s->playerSettings.photographers, row.photographers);
    EXPECT_EQ(s->playerSettings.leads, row.leads);
    EXPECT_EQ(s->playerSettings.sizeLevel, row.size);
    EXPECT_EQ(s->playerSettings.perception, row.perception);
    EXPECT_EQ(s->playerSettings.price, 2.0f);
    EXPECT_EQ(s->competitorSettings.price, 1.0f);
    EXPECT_EQ(s->competitorCount, 4u);
    SScenario* byType = CreateScenarioOfType(row.type);
    EXPECT_EQ(byType->goalText, row.goal);
    delete byType;
    delete s;
  }
  EXPECT_EQ(CreateScenario(8), nullptr);
  SScenario* intro = CreateScenario(3);
  // The intro text has a Windows-1252 apostrophe here, byte 92, where the goal text has none.
  EXPECT_NE(intro->introText.find("competitors\x92 computers."), std::string::npos);
  delete intro;
}

TEST_F(GameTest, ScenarioGoalsAtTheirLimits) {
  SCompany& p = *game->player;
  STenMillionScenario money;
  // The goal needs more than ten million. A float still holds both whole numbers exactly at this
  // size, so one dollar makes the difference.
  p.money = 10000000.0f;
  EXPECT_FALSE(money.IsGoalMet());
  p.money = 10000001.0f;
  EXPECT_TRUE(money.IsGoalMet());

  SPerceptionScenario perception;
  p.perception = 0;
  EXPECT_FALSE(perception.IsGoalMet());
  p.perception = 1;
  EXPECT_TRUE(perception.IsGoalMet());

  SFourAwardsScenario four;
  for (int i = 0; i < 3; ++i) p.awards[i]->level = 1;
  EXPECT_FALSE(four.IsGoalMet());
  p.awards[7]->level = 2;
  EXPECT_TRUE(four.IsGoalMet());

  SPrivateJetScenario jet;
  EXPECT_FALSE(jet.IsGoalMet());
  // Size and money are raised so that the purchase goes through; the goal looks for the jet.
  p.sizeLevel = 5;
  p.money = 10000000;
  ASSERT_EQ(BuyItem(*game, kPrivateJetItem), SActionResult::kDone);
  EXPECT_TRUE(jet.IsGoalMet());

  SFormatComputersScenario format;
  p.sabotageActionSuccesses[5] = 2;
  EXPECT_FALSE(format.IsGoalMet());
  p.sabotageActionSuccesses[5] = 3;
  EXPECT_TRUE(format.IsGoalMet());

  SMillionSubscribersScenario subscribers;
  auto* issue = new SIssue(0, 2, 1.0f);
  issue->subscribers = 999999;
  // The archive keeps the pointer, so the change to the subscribers below is seen through it.
  game->archive.push_back(issue);
  EXPECT_FALSE(subscribers.IsGoalMet());
  issue->subscribers = 1000000;
  EXPECT_TRUE(subscribers.IsGoalMet());

  SPerfectIssueScenario perfect;
  EXPECT_FALSE(perfect.IsGoalMet());  // no current issue
}

TEST_F(GameTest, FailureByDebtOrDeadline) {
  STopAwardScenario s;
  // Six turns make a week: turn 180 is week 30, still in time, and turn 186 is week 31, too late.
  game->turn = 30 * 6;
  game->player->debtWeeks = 3;
  EXPECT_FALSE(s.IsFailed());
  game->player->debtWeeks = 4;
  EXPECT_TRUE(s.IsFailed());
  // The debt is cleared so that only the deadline can cause the failure.
  game->player->debtWeeks = 0;
  game->turn = 31 * 6;
  EXPECT_TRUE(s.IsFailed());
}

TEST_F(GameTest, EnterpriseLevelsGoalsAndDeadline) {
  const uint32_t savedLevel = gEnterpriseLevel;
  gDifficulty = 3;
  // Week 30; the level's deadline of 80 therefore lies 50 weeks ahead.
  game->turn = 180;
  SEnterprise e(2);
  EXPECT_EQ(gGameMode, 2u);
  EXPECT_EQ(e.type, 8u);
  e.StartLevel();
  EXPECT_EQ(e.deadline, 80u);
  // rfind from position 0 tests that the text starts with this word.
  EXPECT_EQ(e.levelText.rfind("Congratulations!", 0), 0u);

  SCompany& p = *game->player;
  // Bought during level 1 still counts.
  const auto size = p.sizeLevel;
  const auto money = p.money;
  // Raised only for the purchase and put back afterwards, so that the later goal checks start from
  // the company's own size and money.
  p.sizeLevel = 5;
  p.money = 10000000;
  ASSERT_EQ(BuyItem(*game, kSuvItem), SActionResult::kDone);
  p.sizeLevel = size;
  p.money = money;
  // Espionage and sabotage count together: 4 + 1 is one short of the 6 needed at level 2.
  p.espionageSuccesses = 4;
  p.sabotageSuccesses = 1;
  e.UpdateGoals();
  EXPECT_TRUE(e.goals[3]);
  EXPECT_FALSE(e.goals[4]);  // three more acts on each level: 6 at level 2
  p.sabotageSuccesses = 2;
  p.money = 1000000;
  p.awards[kHardStoryAward]->level = 2;
  auto* issue = new SIssue(0, 2, 1.0f);
  issue->subscribers = 75000;
  game->archive.push_back(issue);
  e.UpdateGoals();
  EXPECT_TRUE(e.goals[0] && e.goals[1] && e.goals[4] && e.goals[5]);
  p.money = 0;  // a goal once done stays done
  e.UpdateGoals();
  EXPECT_TRUE(e.goals[1]);
  EXPECT_FALSE(e.IsGoalMet());  // the six-page perfect issue is missing

  gEnterpriseLevel = 1;
  for (uint8_t& goal : e.goals) goal = 1;
  SEnterprise first(1);
  for (uint8_t& goal : first.goals) goal = 1;
  // Asking has a side effect: the first yes also moves the global level from 1 to 2.
  EXPECT_TRUE(first.IsGoalMet());
  EXPECT_EQ(gEnterpriseLevel, 2u);
  EXPECT_TRUE(first.IsGoalMet());  // asked again in the same week: still level 2
  EXPECT_EQ(gEnterpriseLevel, 2u);
  // The fixture does not reset the level, so it is restored by hand.
  gEnterpriseLevel = savedLevel;
}

namespace {

// Cleans up after tests that create a tutorial. The tutorial goes first and the game last. Some
// tests have already deleted their tutorial by then, so DeleteTutorial must cope with there being
// none.
class TutorialTest : public GameTest {
 protected:
  void TearDown() override {
    DeleteTutorial();
    gTutorialBoxOpen = 0;
    GameTest::TearDown();
  }
};

}  // namespace

TEST_F(TutorialTest, StepChecks) {
  STutorial* t = new STutorial(0);
  EXPECT_EQ(gTutorial, t);
  EXPECT_EQ(gGameMode, 3u);
  struct Case {
    int step, screen, expected;
  };
  // Steps 14 and 15 lie past the 14 texts of lesson 0, and there the answer is 3, the end of the
  // lesson.
  const Case cases[] = {{0, 0, 1}, {0, 4, 0}, {4, 28, 1}, {10, 3, 1}, {9, 0, 0}, {14, 0, 3}, {15, 0, 3}};
  for (const Case& c : cases) {
    gTutorialStep = c.step;
    EXPECT_EQ(t->CheckStep(c.screen), c.expected) << "step " << c.step;
  }
  gTutorialStep = 0;
  // An open box holds the step back: step 0 on screen 0 passed in the table above.
  gTutorialBoxOpen = 1;
  EXPECT_EQ(t->CheckStep(0), 0);
  gTutorialBoxOpen = 0;

  // Step 9 waits for a reporter and a photographer: two reporters are not enough.
  gTutorialStep = 9;
  t->ReportAction(0, 9, 0);
  t->ReportAction(0, 9, 0);
  EXPECT_EQ(t->CheckStep(0), 0);
  t->ReportAction(0, 8, 1);  // reported at another step: ignored
  EXPECT_EQ(t->CheckStep(0), 0);
  t->ReportAction(0, 9, 1);
  EXPECT_EQ(t->CheckStep(0), 1);
  DeleteTutorial();
  EXPECT_EQ(gTutorial, nullptr);
  EXPECT_EQ(gTutorialStep, 0);
}

TEST_F(TutorialTest, RepeatedActionsSetFirstThenSecond) {
  STutorial* t = new STutorial(1);
  gTutorialStep = 6;
  // The same action with the same value counts twice here, unlike step 9 of lesson 0, which needs
  // two different values.
  t->ReportAction(1, 6, 5);
  EXPECT_EQ(t->CheckStep(7), 0);
  t->ReportAction(1, 6, 5);
  EXPECT_EQ(t->CheckStep(7), 1);
}

TEST_F(TutorialTest, TextsAndStepText) {
  // The texts of a lesson end at the first empty one, and the step kind at that same index must be
  // the end mark.
  const int counts[kTutorialLessonCount] = {14, 12, 6, 13, 13, 7, 9, 14};
  int total = 0;
  for (int lesson = 0; lesson < kTutorialLessonCount; ++lesson) {
    int texts = 0;
    while (texts < kTutorialStepsPerLesson && gTutorialTexts[lesson][texts][0]) ++texts;
    EXPECT_EQ(texts, counts[lesson]) << "lesson " << lesson;
    EXPECT_EQ(gTutorialStepKinds[lesson][texts], kStepEnd) << "lesson " << lesson;
    total += texts;
  }
  EXPECT_EQ(total, 88);
  EXPECT_NE(std::strstr(gTutorialTexts[0][2], "\x91NEXT\x92"), nullptr);
  EXPECT_NE(std::strstr(gTutorialTexts[4][1], "\x93Public Relations area,\x94"), nullptr);

  new STutorial(3);
  char text[64];
  gTutorialStep = 0;
  GetTutorialStepText(text, sizeof text);
  // A buffer of 64 holds 63 characters and the terminator, so longer texts are cut.
  EXPECT_EQ(std::string(text), std::string(gTutorialTexts[3][0]).substr(0, 63));
  // Step 3 shows text 2, so a step number cannot be used directly as a text index.
  gTutorialStep = 3;
  GetTutorialStepText(text, sizeof text);
  EXPECT_EQ(std::string(text), std::string(gTutorialTexts[3][2]).substr(0, 63));
}

TEST_F(TutorialTest, LessonSettingsAndOneOwner) {
  STutorial* t = new STutorial(2);
  EXPECT_EQ(t->playerSettings.photographers, 6u);
  EXPECT_EQ(t->playerSettings.reporters, 2u);
  EXPECT_EQ(t->playerSettings.researchDays, 4u);
  EXPECT_EQ(t->playerSettings.money, 500000);
  EXPECT_EQ(t->competitorSettings.money, 300000);
  SGame* lesson = SGame::SGameForMode(t);
  EXPECT_EQ(gGame, lesson);
  EXPECT_EQ(gTutorial, t);
  // Quitting the lesson frees the tutorial once: the game lets go of it, and deleting the game is safe.
  DeleteTutorial();
  EXPECT_EQ(lesson->modeObject, nullptr);
  DeleteGame();
  // The fixture's TearDown deletes a game again, so a new one takes the place of the lesson's.
  new SGame();
  game = gGame;
}
