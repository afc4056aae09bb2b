// The game selection: what OK builds on each tab (mode, difficulty, scenario or lesson, where it leads),
// the tutorial-next form, and Back.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frontend/game_select_screen.h"
#include "frontend/main_menu_screen.h"
#include "frontend/names_screen.h"
#include "model/company.h"
#include "model/competitor.h"
#include "model/enterprise.h"
#include "model/mastheads.h"
#include "model/scenario.h"
#include "model/tutorial.h"
#include "tests/support/screen_fixture.h"

namespace {

using Layout = SGameSelectScreen::Layout;

// A click on the screen: a tab, a difficulty button or a list entry.
struct Step {
  // What index means depends on the kind: a tab constant, a difficulty button or a list row.
  // Buttons and rows count from 0, so difficulty button 2 gives gDifficulty 3 and entry 7 is the
  // eighth scenario or lesson.
  enum Kind { Tab, Difficulty, Entry } kind;
  int index;  // the tab's SRect is chosen by index below
};

// A value that is none of the three named tabs falls to the Enterprise tab, so a wrong index
// clicks there instead of failing.
SRect TabRect(int tab) {
  switch (tab) {
    case SGameSelectScreen::kTabScenarios: return Layout::kScenariosTab;
    case SGameSelectScreen::kTabFreePlay: return Layout::kFreePlayTab;
    case SGameSelectScreen::kTabTutorials: return Layout::kTutorialsTab;
    default: return Layout::kEnterpriseTab;
  }
}

class GameSelectTest : public ScreenTest {
 protected:
  // An Entry click acts on the list of the tab then open, so a Tab step has to come before it:
  // entry 5 picks a scenario on one tab and a lesson on another.
  void Do(const Step& step) {
    switch (step.kind) {
      case Step::Tab: ClickRect(TabRect(step.index)); break;
      case Step::Difficulty: ClickRect(Layout::Difficulty(step.index)); break;
      case Step::Entry: ClickRect(Layout::Entry(step.index)); break;
    }
  }
};

TEST_F(GameSelectTest, OkBuildsTheChosenGame) {
  struct Case {
    const char* name;
    // Put into gDifficulty before the screen opens. Enterprise and the tutorials keep it unless a
    // button is clicked, while a scenario replaces it: scenario 4 starts from 1 and ends at 2,
    // scenario 8 ends at 1 although hard was clicked first.
    uint32_t difficultyBefore;
    std::vector<Step> steps;
    uint32_t mode;
    uint32_t difficulty;
    int scenarioKind;  // -1: no scenario
    int lesson;        // -1: no tutorial
    uint32_t enterpriseLevel;  // 0: no Enterprise game; else the level reached earlier in the run
  };
  const Case cases[] = {
      {"enterprise at hard", 2, {{Step::Difficulty, 2}}, kModeEnterprise, 3, -1, -1, 1},
      {"enterprise as opened, after a third level reached", 1, {}, kModeEnterprise, 1, -1, -1, 3},
      {"free play at easy", 2, {{Step::Tab, SGameSelectScreen::kTabFreePlay}, {Step::Difficulty, 0}}, kModeFreePlay, 1,
       -1, -1, 0},
      {"free play at hard", 2, {{Step::Tab, SGameSelectScreen::kTabFreePlay}, {Step::Difficulty, 2}}, kModeFreePlay, 3,
       -1, -1, 0},
      {"scenario right after opening the tab", 3, {{Step::Tab, SGameSelectScreen::kTabScenarios}}, kModeScenario, 2, 0,
       -1, 0},
      {"scenario 4", 1, {{Step::Tab, SGameSelectScreen::kTabScenarios}, {Step::Entry, 3}}, kModeScenario, 2, 3, -1,
       0},
      {"scenario 8 after hard on enterprise",
       2,
       {{Step::Difficulty, 2}, {Step::Tab, SGameSelectScreen::kTabScenarios}, {Step::Entry, 7}},
       kModeScenario,
       1,
       7,
       -1,
       0},
      {"tutorial right after opening the tab", 2, {{Step::Tab, SGameSelectScreen::kTabTutorials}}, kModeTutorial, 2,
       -1, 0, 0},
      {"tutorial 8 after easy on enterprise",
       2,
       {{Step::Difficulty, 0}, {Step::Tab, SGameSelectScreen::kTabTutorials}, {Step::Entry, 7}},
       kModeTutorial,
       1,
       -1,
       7,
       0},
      {"tutorial 5 (a prepared lesson)", 2, {{Step::Tab, SGameSelectScreen::kTabTutorials}, {Step::Entry, 4}},
       kModeTutorial, 2, -1, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gDifficulty = c.difficultyBefore;
    // Written for each case, so the level 3 of one Enterprise case does not carry over into the
    // next. The 0 that marks a case without Enterprise becomes level 1.
    gEnterpriseLevel = c.enterpriseLevel ? c.enterpriseLevel : 1;
    Show(SDestination::GameSelect, -1);
    for (const Step& step : c.steps) Do(step);
    // Taken after the steps and just before OK, so the difference checked below is the work of OK
    // alone. The pointer is only compared, never followed.
    const SGame* before = gGame;
    ClickRect(Layout::kOk);
    Frame();

    SGame* game = gGame;
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game, before) << "no new game";
    EXPECT_EQ(gGameMode, c.mode);
    EXPECT_EQ(gDifficulty, c.difficulty);
    if (c.scenarioKind >= 0) {
      ASSERT_NE(game->modeObject, nullptr);
      // The table holds the list position, while the game's object carries a type, so a scenario
      // of the same kind is built here to learn the type to expect. The unique_ptr frees it at the
      // end of the block.
      std::unique_ptr<SScenario> expected(CreateScenario(c.scenarioKind));
      EXPECT_EQ(game->modeObject->type, expected->type);
      // The mode that OK set was already checked above, so this assignment cannot hide a wrong
      // one.
      gGameMode = kModeScenario;
    } else if (c.enterpriseLevel) {
      ASSERT_NE(game->modeObject, nullptr);
      // Must stop the test on a mismatch, because the static_cast below does no check of its own.
      ASSERT_EQ(game->modeObject->type, kEnterpriseType);
      EXPECT_EQ(static_cast<const SEnterprise*>(game->modeObject)->level, c.enterpriseLevel);
    } else if (c.lesson < 0) {
      // Only the free play cases get here: no scenario, no Enterprise level and no lesson.
      EXPECT_EQ(game->modeObject, nullptr);
    }

    if (c.lesson >= 0) {
      EXPECT_EQ(gTutorialLesson, c.lesson);
      ASSERT_NE(gTutorial, nullptr);
      EXPECT_EQ(game->modeObject, gTutorial);
      // A lesson names its papers itself and goes to the office, never to the names screen.
      EXPECT_STREQ(game->player->name, "Tutorial Company");
      EXPECT_EQ(game->player->identity, 0);
      // Starts with the player's identity 0, so the size of 5 checked below needs four rivals that
      // differ from each other and from the player. Rivals 1, 2, 2 and 4 would leave only 4.
      std::set<int> identities{0};
      for (const SCompetitor* rival : game->competitors) {
        ASSERT_NE(rival, nullptr);
        // The range is asserted first because identity indexes gNewspaperNames below.
        ASSERT_TRUE(rival->identity >= 1 && rival->identity < kIdentityCount);
        identities.insert(rival->identity);
        EXPECT_STREQ(rival->name, gNewspaperNames[rival->identity]);
      }
      EXPECT_EQ(identities.size(), 5u);
      EXPECT_EQ(QueuedAs<SNamesScreen>(), nullptr);
      if (HasScreenMaker(SDestination::Office)) {
        EXPECT_EQ(HeadAs<SGameSelectScreen>(), nullptr);
      }
    } else {
      EXPECT_NE(HeadAs<SNamesScreen>(), nullptr) << "the names screen did not follow";
    }
  }
  // The level is a global that outlives this test, so it goes back to 1 for those that follow.
  gEnterpriseLevel = 1;
}

TEST_F(GameSelectTest, TheSelectionsSurviveTabSwitchesAndBackReturnsToTheMenu) {
  SGameSelectScreen* screen = static_cast<SGameSelectScreen*>(Show(SDestination::GameSelect, -1));
  EXPECT_EQ(screen->CurrentTab(), SGameSelectScreen::kTabEnterprise);
  EXPECT_EQ(screen->SelectedScenario(), 0);
  EXPECT_EQ(screen->SelectedTutorial(), 0);
  Do({Step::Tab, SGameSelectScreen::kTabScenarios});
  Do({Step::Entry, 5});
  Do({Step::Tab, SGameSelectScreen::kTabTutorials});
  Do({Step::Entry, 2});
  Do({Step::Tab, SGameSelectScreen::kTabScenarios});
  EXPECT_EQ(screen->CurrentTab(), SGameSelectScreen::kTabScenarios);
  EXPECT_EQ(screen->SelectedScenario(), 5);
  EXPECT_EQ(screen->SelectedTutorial(), 2);
  // A click on the row the difficulty buttons share selects the upper one.
  Do({Step::Tab, SGameSelectScreen::kTabFreePlay});
  // Button 0 stands for difficulty 1, so the 1 expected next means its bottom edge still belongs
  // to it.
  Click(200, Layout::Difficulty(0).bottom);
  EXPECT_EQ(gDifficulty, 1u);

  ClickRect(Layout::kBack);
  Frame();
  EXPECT_NE(HeadAs<SMainMenuScreen>(), nullptr);
}

TEST_F(GameSelectTest, AFinishedLessonOpensTheTutorialsTabOnTheNextOne) {
  struct Case {
    int finished;
    int selected;
  };
  // The argument is the lesson just finished, counted from 0, and the next one is selected: 3
  // gives 4. After the last lesson, 7, and for a number beyond the list such as 40, the selection
  // returns to 0.
  for (const Case c : {Case{0, 1}, Case{3, 4}, Case{6, 7}, Case{7, 0}, Case{40, 0}}) {
    SCOPED_TRACE(c.finished);
    auto* screen = static_cast<SGameSelectScreen*>(Show(SDestination::GameSelect, c.finished));
    EXPECT_EQ(screen->CurrentTab(), SGameSelectScreen::kTabTutorials);
    EXPECT_EQ(screen->SelectedTutorial(), c.selected);
    // No entry is clicked first, so OK has to start the lesson the screen selected by itself.
    ClickRect(Layout::kOk);
    Frame();
    EXPECT_EQ(gTutorialLesson, c.selected);
    EXPECT_EQ(gGameMode, kModeTutorial);
  }
}

}  // namespace
