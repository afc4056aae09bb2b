// The tutorial box and the lessons it walks: every lesson stepped through with the screen id each step
// waits for (the real screen where one is built, a plain screen with that id elsewhere), the box's text,
// back, next and close, and what the box keeps from the screen under it: clicks, typing and its own box.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/input.h"
#include "engine/text.h"
#include "engine/text_entry.h"
#include "frontend/game_select_screen.h"
#include "frontend/in_game_menu.h"
#include "frontend/load_screens.h"
#include "frontend/save_screen.h"
#include "model/tutorial.h"
#include "screens/newsroom/tutorial_box.h"
#include "tests/support/screen_fixture.h"

namespace {

using Box = STutorialBox::Layout;

// A screen that only reports its id to the tutorial.
class SIdScreen : public SScreen {
 public:
  explicit SIdScreen(int id) { screenId = id; }
  void Run(double dt) override { SScreen::Run(dt); }
};

// The screens of the steps' ids that need no argument, tried before a plain stand-in.
SDestination DestinationOfId(int id, bool* found) {
  *found = true;
  switch (id) {
    case 0: return SDestination::Office;
    case 3: case 4: return SDestination::Staff;
    case 6: case 7: return SDestination::Investigation;
    case 8: return SDestination::Archive;
    case 11: case 12: return SDestination::Reports;
    case 13: return SDestination::Freelance;
    case 14: return SDestination::Legal;
    case 17: return SDestination::PublicRelations;
    case 19: return SDestination::Shop;
    case 20: return SDestination::Expansion;
    case 22: return SDestination::LeadDetails;
    case 27: return SDestination::Newsstand;
    case 28: return SDestination::InGameMenu;
    case 30: return SDestination::ArchiveIssueViewer;
    case 33: return SDestination::PaperAssembly;
    case 34: return SDestination::LeadsTurnResults;
    case 35: return SDestination::PublishingResults;
    default: *found = false; return SDestination::Count;
  }
}

class TutorialBoxTest : public ScreenTest {
 protected:
  // Shows the screen that reports id: the built one when its id matches, else a stand-in.
  SScreen* ShowScreenOfId(int id) {
    bool found = false;
    const SDestination destination = DestinationOfId(id, &found);
    if (found && HasScreenMaker(destination)) {
      SScreen* screen = MakeScreen(destination, 0);
      if (screen && screen->screenId == id) return Show(screen);
      if (screen) screen->Destroy(true);
    }
    return Show(new SIdScreen(id));
  }
  STutorialBox* OpenBox() {
    Frame();
    return QueuedAs<STutorialBox>();
  }
  // Closes the open box with next when it offers next, else with close.
  void CloseBox(STutorialBox* box) {
    ClickRect(box->nextAllowed ? Box::kNextRect : Box::kCloseRect);
    Frame();
  }
};

TEST_F(TutorialBoxTest, EveryLessonWalksThroughItsStepsOnTheirScreens) {
  for (int lesson = 0; lesson < kTutorialLessonCount; ++lesson) {
    NewGame(3, lesson);
    ASSERT_NE(FindTutorial(), nullptr);
    gTutorialStep = 0;
    int owner = -1;
    for (int step = 0; step < kTutorialStepsPerLesson; ++step) {
      const int kind = gTutorialStepKinds[lesson][step];
      if (kind == kStepEnd) {
        // The screen under the closed box has seen the lesson end in its own check: the lesson is left
        // and the game selection offers the next one.
        const auto* select = QueuedAs<SGameSelectScreen>();
        ASSERT_NE(select, nullptr) << "lesson " << lesson;
        EXPECT_EQ(select->CurrentTab(), SGameSelectScreen::kTabTutorials);
        EXPECT_EQ(select->SelectedTutorial(), (lesson + 1) % kTutorialLessonCount);
        EXPECT_EQ(gTutorial, nullptr);
        break;
      }
      if (kind == kStepWaitScreen) {
        const int id = static_cast<int>(gTutorialStepScreens[lesson][step]);
        if (id != owner || !QueuedAs<STutorialBox>()) {
          ShowScreenOfId(id);
          owner = id;
        }
        ASSERT_NE(Head(), nullptr);
        EXPECT_EQ(Head()->screenId, id);
      } else {
        ASSERT_EQ(QueuedAs<STutorialBox>(), nullptr) << "lesson " << lesson << " step " << step;
        for (int flag = 0; flag < kTutorialActionCount; ++flag) ReportTutorialAction(lesson, step, flag);
      }
      STutorialBox* box = OpenBox();
      ASSERT_NE(box, nullptr) << "lesson " << lesson << " step " << step;
      EXPECT_EQ(box->ownerScreenId, owner);
      EXPECT_STREQ(box->text, gTutorialTexts[lesson][step]) << "lesson " << lesson << " step " << step;
      EXPECT_EQ(gTutorialStep, step + 1);
      EXPECT_EQ(gTutorialBoxOpen, 1);
      EXPECT_EQ(box->backAllowed, step > 0 && kind == kStepWaitScreen &&
                                      static_cast<int>(gTutorialStepScreens[lesson][step - 1]) == owner);
      const bool next = box->nextAllowed;
      CloseBox(box);
      // Next opens the following step on the same screen at once; close leaves it for its screen or action.
      EXPECT_EQ(QueuedAs<STutorialBox>() != nullptr, next) << "lesson " << lesson << " step " << step;
      EXPECT_EQ(gTutorialBoxOpen, next ? 1 : 0);
    }
    ClearQueue();
    Frame();
  }
}

TEST_F(TutorialBoxTest, EveryStepTextFitsTheBoxAboveItsButtons) {
  int longer = 0;
  for (int lesson = 0; lesson < kTutorialLessonCount; ++lesson) {
    for (int step = 0; step < kTutorialStepsPerLesson; ++step) {
      const char* text = gTutorialTexts[lesson][step];
      if (!text || !*text) continue;
      const SRect rect = DrawRectOf(STutorialBox::TextRectFor(text));
      const SRect needed = MeasureTextInRect(text, rect, DT_WORDBREAK, 1);
      EXPECT_LE(needed.bottom - needed.top, rect.bottom - rect.top) << "lesson " << lesson << " step " << step;
      EXPECT_LT(rect.bottom, Box::kNextRect.top) << "lesson " << lesson << " step " << step;
      if (rect.bottom != DrawRectOf(Box::kTextRect).bottom) ++longer;
    }
  }
  EXPECT_GT(longer, 0) << "the longest text (the word game's) needs the lines below the text rectangle";
}

TEST_F(TutorialBoxTest, BackShowsThePreviousStepAndNextReturns) {
  NewGame(3, 0);
  gTutorialStep = 0;
  ShowScreenOfId(0);
  STutorialBox* box = OpenBox();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->backAllowed) << "no back on a lesson's first step";
  EXPECT_TRUE(box->nextAllowed);
  CloseBox(box);
  box = QueuedAs<STutorialBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_STREQ(box->text, gTutorialTexts[0][1]);
  ASSERT_TRUE(box->backAllowed);
  ClickRect(Box::kBackRect);
  Frame();
  box = QueuedAs<STutorialBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_STREQ(box->text, gTutorialTexts[0][0]);
  CloseBox(box);
  box = QueuedAs<STutorialBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_STREQ(box->text, gTutorialTexts[0][1]);
}

TEST_F(TutorialBoxTest, TheScreenUnderTheBoxTakesNoClicksAndNoTyping) {
  NewGame(3, 0);
  gTutorialStep = 4;  // waits for the in-game menu
  auto* menu = static_cast<SInGameMenuScreen*>(Show(SDestination::InGameMenu));
  STutorialBox* box = OpenBox();
  ASSERT_NE(box, nullptr);
  ClickRect(SInGameMenuScreen::Layout::kButtons[SInGameMenuScreen::kResume]);
  ClickRect(SInGameMenuScreen::Layout::kButtons[SInGameMenuScreen::kQuit]);
  EXPECT_FALSE(menu->leaving);
  EXPECT_EQ(menu->boxState, SInGameMenuScreen::kMenu);

  // A name typed while a box covers the save screen does not reach its entry, nor does Return.
  auto* save = static_cast<SSaveGameScreen*>(Show(SDestination::SaveGame));
  ClickRect(SSlotListLayout::Row(2));
  ASSERT_NE(save->nameEntry, nullptr);
  Type("ab");
  ASSERT_STREQ(save->nameEntry->text, "ab");
  save->Queue(SDestination::TutorialBox, save->screenId);
  box = OpenBox();
  ASSERT_NE(box, nullptr);
  Type("cd");
  Key(kScanBackspace);
  Key(kScanEnter);
  ASSERT_NE(save->nameEntry, nullptr);
  EXPECT_STREQ(save->nameEntry->text, "ab");
  EXPECT_FALSE(std::filesystem::exists(FormatSlotPath(3)));
  ClickRect(Box::kCloseRect);
  Frame();
  Type("e");
  EXPECT_STREQ(save->nameEntry->text, "abe");
}

TEST_F(TutorialBoxTest, ClosingTheBoxGivesBackTheCaptureOfTheScreensOwnBox) {
  NewGame(3, 1);
  auto* load = static_cast<SInGameLoadScreen*>(Show(SDestination::InGameLoad));
  ClickRect(SSlotListLayout::kSelectRect);
  ASSERT_TRUE(load->BoxOpen());
  load->Queue(SDestination::TutorialBox, load->screenId);
  STutorialBox* box = OpenBox();
  ASSERT_NE(box, nullptr);
  ClickRect(Box::kCloseRect);
  Frame();
  EXPECT_EQ(QueuedAs<STutorialBox>(), nullptr);
  EXPECT_EQ(gModalCapture, 1) << "the load question still holds the screen";
  ClickRect(SSlotListLayout::kBackRect);
  EXPECT_FALSE(load->leaving);
}

}  // namespace
