// The screen base and the HUD bar on a plain HUD screen: leaving timing, tooltips, the end-of-turn boxes
// with their option switch, and the HUD's navigation.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/options.h"
#include "model/company.h"
#include "model/staff_member.h"
#include "tests/support/screen_fixture.h"

namespace {

// Counts the runs in which a screen was leaving but had not ended. It is a global, so a test that
// reads it sets it to 0 first.
int gRunsAfterLeaving = 0;
// The tooltip starts at x 700, so the long text would run past the right limit and has to be moved
// left.
constexpr SRect kRightEdgeTooltipRect{700, 100, 760, 112};
constexpr const char* kLongTooltip = " A tooltip far too long to fit ";

// The smallest screen with a HUD. The base Run comes first because it ends a screen that is
// leaving, and nothing may be drawn or clicked after that. The boxes come after the HUD input, so
// a box opened by a click is already handled in the same run.
class STestHudScreen : public SHudScreen {
 public:
  void Run(double dt) override {
    SScreen::Run(dt);
    if (leaving) {
      if (HasEnded()) return;
      ++gRunsAfterLeaving;
    }
    DrawHudStatus();
    DrawHudRollovers();
    HandleHudInput();
    ShowTooltip(kRightEdgeTooltipRect, 0, kLongTooltip);
    if (hud.endTurnBoxOpen) HandleEndTurnDialog();
    // This is tested separately and not as an else: Yes in the end-of-turn box can open this
    // second box, which is then handled in the same run.
    if (hud.unassignedBoxOpen) HandleUnassignedDialog();
  }
};

class ScreenBaseTest : public ScreenTest {
 protected:
  STestHudScreen* ShowHud() {
    auto* screen = new STestHudScreen;
    Show(screen);
    return screen;
  }
  void SetSwitch(int which, int value) { GetOptions()->switches[which] = static_cast<uint8_t>(value); }
};

TEST_F(ScreenBaseTest, TooltipShowsAfterTheCursorRestsAndKeepsInsideTheScreen) {
  NewGame();
  ShowHud();
  const SRect freelance = SHudLayout::kButtons[kHudFreelance].rect;
  MoveMouse(CentreX(freelance), CentreY(freelance));
  // Two frames stay under the wait and the 75 that follow pass it.
  Frames(2);
  EXPECT_FALSE(FrameShows("Freelance Reporter"));  // under 1.25 s
  Frames(75);
  std::vector<SDrawnText> texts = DrawnTexts();
  bool shown = false;
  for (const SDrawnText& text : texts) {
    // The drawn text has a blank at each end, so an exact match needs them too.
    if (text.text != " Freelance Reporter ") continue;
    shown = true;
    EXPECT_EQ(text.rect.left, freelance.left);
    EXPECT_EQ(text.background, 5);
  }
  EXPECT_TRUE(shown);
  // Moving into another tooltip restarts the wait; a box that would pass x 795 is moved left to end there.
  MoveMouse(CentreX(kRightEdgeTooltipRect), CentreY(kRightEdgeTooltipRect));
  Frames(2);
  EXPECT_FALSE(FrameShows("too long"));
  Frames(80);
  shown = false;
  for (const SDrawnText& text : DrawnTexts()) {
    if (text.text != kLongTooltip) continue;
    shown = true;
    EXPECT_EQ(text.rect.right, SScreen::kTooltipRightLimit);
  }
  EXPECT_TRUE(shown);
}

TEST_F(ScreenBaseTest, ReadoutsShowMoneyWholeAndTheWeekOfTheTurn) {
  SGame* game = NewGame();
  // The fraction tells rounding from cutting off: rounding gives 1,234,568, cutting would give
  // 1,234,567.
  game->player->money = 1234567.8f;
  game->turn = 13;
  ShowHud();
  bool money = false;
  bool week = false;
  for (const SDrawnText& text : DrawnTexts()) {
    // The text is found by its place on the HUD, so the same figure drawn elsewhere would not
    // pass.
    if (text.rect == SHudLayout::kMoneyRect) money = text.text == "1,234,568";
    if (text.rect == SHudLayout::kWeekRect) week = text.text == "3";
  }
  EXPECT_TRUE(money);
  EXPECT_TRUE(week);
}

TEST_F(ScreenBaseTest, EndTurnBoxesFollowTheSwitchAndIdleStaff) {
  struct Case {
    int mode;           // 0 free play, 3 tutorial
    int endTurnSwitch;  // options switch 9
    bool idleStaff;
    bool expectEndTurnBox;
    bool expectUnassignedBoxAfterYes;
  };
  const Case cases[] = {
      {0, 1, true, true, true},
      {0, 1, false, true, false},
      {0, 0, true, false, false},  // goes to the unassigned box at once
      {3, 0, true, false, false},  // tutorial: the turn ends at once
      {3, 1, true, true, true},    // tutorial: Yes still asks about idle staff
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " switch " << c.endTurnSwitch << " idle " << c.idleStaff);
    SGame* game = NewGame(c.mode, 0);
    SetSwitch(kSwitchEndTurn, c.endTurnSwitch);
    if (!c.idleStaff) {
      // The test marks both reporters and photographers as assigned, so that neither group leaves
      // anyone idle.
      for (SStaffMember* member : game->player->reporters) member->assigned = 1;
      for (SStaffMember* member : game->player->photographers) member->assigned = 1;
    }
    if (c.idleStaff && c.mode == 0 && game->player->reporters.empty()) GTEST_SKIP() << "no staff to be idle";
    // The second box is expected only if somebody really is idle, since a tutorial game may start
    // without such staff.
    const bool idle = IsAnyPlayerStaffIdle();
    const uint32_t turn = game->turn;
    STestHudScreen* screen = ShowHud();
    ClickRect(SHudLayout::kButtons[kHudNextTurn].rect);
    if (c.expectEndTurnBox) {
      EXPECT_TRUE(screen->hud.endTurnBoxOpen);
      EXPECT_TRUE(gModalCapture);
      ClickRect(screen->box.yesRect);
      EXPECT_EQ(screen->hud.unassignedBoxOpen != 0, c.expectUnassignedBoxAfterYes && idle);
      // Both questions share one box object, so yesRect now belongs to the second question.
      if (screen->hud.unassignedBoxOpen) ClickRect(screen->box.yesRect);
    } else if (c.mode == 0 && idle) {
      EXPECT_TRUE(screen->hud.unassignedBoxOpen);
      ClickRect(screen->box.yesRect);
    }
    // Whichever boxes were shown, the turn advances by exactly one; an answer handled twice would
    // show here as two.
    EXPECT_EQ(game->turn, turn + 1);
    EXPECT_EQ(gModalCapture, 0);
  }
}

TEST_F(ScreenBaseTest, CheckMarkFlipsTheSwitchAndWritesTheOptionsEachTime) {
  NewGame();
  SetSwitch(kSwitchEndTurn, 1);
  STestHudScreen* screen = ShowHud();
  ClickRect(SHudLayout::kButtons[kHudNextTurn].rect);
  ASSERT_TRUE(screen->hud.endTurnBoxOpen);
  // The path is copied before the clicks, so the file can be deleted between them to prove that
  // the second click writes it anew.
  const std::string path = GetOptions()->optionsPath;
  ClickRect(screen->box.dontAskRect);
  EXPECT_EQ(GetOptions()->switches[kSwitchEndTurn], 0);
  ASSERT_TRUE(std::ifstream(path).good());
  std::filesystem::remove(path);
  ClickRect(screen->box.dontAskRect);
  EXPECT_EQ(GetOptions()->switches[kSwitchEndTurn], 1);
  EXPECT_TRUE(std::ifstream(path).good());
  ClickRect(screen->box.noRect);
  EXPECT_FALSE(screen->hud.endTurnBoxOpen);
  EXPECT_EQ(gModalCapture, 0);
}

TEST_F(ScreenBaseTest, CheatDialogOpenSilencesTheHud) {
  NewGame();
  STestHudScreen* screen = ShowHud();
  gCheatDialogOpen = 1;
  ClickRect(SHudLayout::kButtons[kHudNextTurn].rect);
  EXPECT_FALSE(screen->hud.endTurnBoxOpen);
  EXPECT_FALSE(screen->leaving);
  // The flag is global and would silence the HUD of later screens if it stayed set.
  gCheatDialogOpen = 0;
}

TEST_F(ScreenBaseTest, LeavingScreenEndsInTheSameRunAndItsSuccessorStartsNextFrame) {
  NewGame();
  gRunsAfterLeaving = 0;
  STestHudScreen* first = ShowHud();
  auto* second = new STestHudScreen;
  // GoTo only marks the screen as leaving and queues its successor; the screen ends during its
  // next run, inside the following frame.
  first->GoTo(second);
  Frame();
  // The count stays 0 because the base Run has already ended the screen, so the test screen
  // returns before counting or drawing.
  EXPECT_EQ(gRunsAfterLeaving, 0);
  EXPECT_TRUE(first->HasEnded());
  EXPECT_FALSE(second->Has(Started));
  Frame();
  EXPECT_EQ(HeadNode(), second);
  EXPECT_TRUE(second->Has(Started));
}

// A tutorial box that only marks where it was queued.
class STestTutorialBox : public SScreen {};

TEST_F(ScreenBaseTest, AScreenOnItsWayOutQueuesNoTutorialBox) {
  NewGame(3, 0);  // lesson 0 opens with a step that waits for the office's screen id, 0
  // The marker takes the place of the real box, so the test can find it in the queue by its type.
  SetScreenMaker(SDestination::TutorialBox, [](int) -> SScreen* { return new STestTutorialBox; });
  STestHudScreen* screen = ShowHud();
  // The open step waits for id 0, so a screen with id 99 must get no box.
  screen->screenId = 99;
  Frame();
  EXPECT_EQ(QueuedAs<STestTutorialBox>(), nullptr);
  // Leaving in this frame: the step stays for the next screen that answers it.
  screen->screenId = 0;
  auto* next = new STestHudScreen;
  next->screenId = 99;
  // The screen now has the awaited id but is on its way out; a box queued here would use up the
  // step on a screen that is about to end.
  screen->GoTo(next);
  Frame();
  EXPECT_TRUE(screen->HasEnded());
  EXPECT_EQ(QueuedAs<STestTutorialBox>(), nullptr);
  // A screen that stays gets its box.
  Frame();
  // The successor takes over the awaited id and is staying, so the step that was held back now
  // brings its box.
  next->screenId = 0;
  Frame();
  EXPECT_NE(QueuedAs<STestTutorialBox>(), nullptr);
  SetScreenMaker(SDestination::TutorialBox, nullptr);
  // The makers are shared by all tests, so the real ones are registered again.
  RegisterAllScreens();
}

TEST_F(ScreenBaseTest, GoingWhereNoScreenIsBuiltLeavesThePlayerWhereHeIs) {
  NewGame();
  STestHudScreen* screen = ShowHud();
  if (HasScreenMaker(SDestination::Count)) GTEST_SKIP();
  // The refusal comes back as false, and the screen must not be marked as leaving, or it would end
  // with nothing to follow it.
  EXPECT_FALSE(screen->GoTo(SDestination::Count));
  EXPECT_FALSE(screen->leaving);
}

}  // namespace
