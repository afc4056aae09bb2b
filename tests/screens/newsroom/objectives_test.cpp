// The objectives screen in each mode: its lines, the marks over reached goals, a mode global that no longer
// matches the game, and a HUD bar that only lights up.
#include <gtest/gtest.h>

#include "engine/display.h"
#include "model/company.h"
#include "model/enterprise.h"
#include "model/tutorial.h"
#include "platform/core/surface.h"
#include "screens/newsroom/objectives_screen.h"
#include "screens/newsroom/texts.h"
#include "tests/support/screen_fixture.h"

namespace {

using Layout = SObjectivesScreen::Layout;

// The tests judge a goal's mark by raw pixels: MarkPixels is called once before the model changes
// and once after, on the same screen, and the two pictures are compared. It draws its own frames
// first, so a change made just before the call is already in the picture.
class ObjectivesTest : public ScreenTest {
 protected:
  // The pixels where row i's mark goes, from a steady frame.
  std::vector<uint16_t> MarkPixels(int row) {
    Frames(2);
    const SSurface* back = GetBackBuffer();
    std::vector<uint16_t> pixels;
    // The area is 30 by 44 pixels, read row by row into 1320 values, so two pictures are equal
    // only if each pixel is.
    for (int y = Layout::OverlayY(row); y < Layout::OverlayY(row) + 44; ++y)
      for (int x = Layout::OverlayX; x < Layout::OverlayX + 30; ++x) pixels.push_back(back->PixelAt(x, y));
    return pixels;
  }
};

TEST_F(ObjectivesTest, FreePlayShowsItsRuleAndAStaleModeGlobalChangesNothing) {
  NewGame();
  Show(SDestination::Objectives);
  EXPECT_TRUE(FrameShows("HAVE FUN!!!"));
  gGameMode = kModeTutorial;  // a mode left behind without its tutorial
  Show(SDestination::Objectives);
  EXPECT_TRUE(FrameShows("HAVE FUN!!!"));
  EXPECT_EQ(gTutorial, nullptr);
  // The mode global outlives the screen, so it is put back by hand.
  gGameMode = kModeFreePlay;
}

TEST_F(ObjectivesTest, AScenarioShowsItsGoalAndMarksItOnceMet) {
  NewGame(1, 0);  // the perception scenario
  ASSERT_NE(GetGame()->modeObject, nullptr);
  // The goal is unmet at -3 and met at 4. The screen stays open in between, so the mark has to
  // follow the player's figures while drawing, not only when the screen opens.
  GetGame()->player->perception = -3;
  Show(SDestination::Objectives);
  EXPECT_TRUE(FrameShows(tutorial_texts::kScenarioGoals[GetGame()->modeObject->type]));
  const std::vector<uint16_t> unmet = MarkPixels(0);
  GetGame()->player->perception = 4;
  EXPECT_NE(MarkPixels(0), unmet);
}

TEST_F(ObjectivesTest, EnterpriseShowsSixGoalsOfItsLevelAndMarksEachAsItIsReached) {
  NewGame(2, 1);
  auto* enterprise = dynamic_cast<SEnterprise*>(GetGame()->modeObject);
  ASSERT_NE(enterprise, nullptr);
  // So little money leaves the cash goal open; had it been reached already, the later comparison
  // of row 1 would find no change.
  GetGame()->player->money = 10;
  auto* screen = static_cast<SObjectivesScreen*>(Show(SDestination::Objectives));
  EXPECT_EQ(screen->rowCount, 6);
  std::vector<SDrawnText> texts = DrawnTexts();
  for (int i = 0; i < 6; ++i) {
    bool shown = false;
    // The goal table counts levels from 0, so level 1 reads entry 0.
    for (const SDrawnText& text : texts) shown |= text.text == tutorial_texts::kEnterpriseGoals[0][i];
    EXPECT_TRUE(shown) << "goal " << i;
  }
  const std::vector<uint16_t> cashBefore = MarkPixels(1);
  // Row 3 is the control: money alone must not mark it, which shows that each of these two rows
  // follows its own goal.
  const std::vector<uint16_t> jetBefore = MarkPixels(3);
  GetGame()->player->money = 150000;
  EXPECT_NE(MarkPixels(1), cashBefore);
  EXPECT_EQ(MarkPixels(3), jetBefore);
  EXPECT_EQ(enterprise->level, 1u) << "the screen raises no level";
}

TEST_F(ObjectivesTest, ATutorialShowsTheStepShownLastAndTheHudOnlyLightsUp) {
  NewGame(3, 3);
  gTutorialStep = 3;
  auto* screen = static_cast<SObjectivesScreen*>(Show(SDestination::Objectives));
  EXPECT_EQ(screen->rowRects[0].bottom, Layout::kTutorialRowRect.bottom);
  std::string shown;
  for (const SDrawnText& text : DrawnTexts())
    if (text.rect.top == Layout::kTutorialRowRect.top) shown = text.text;
  // The step counter stands one past the step shown last, so step 3 of lesson 3 shows text 2.
  EXPECT_EQ(shown, gTutorialTexts[3][2]);
  ClickRect(SHudLayout::kButtons[kHudStaff].rect);
  EXPECT_FALSE(screen->leaving);
  ClickRect(Layout::kCloseRect);
  if (HasScreenMaker(SDestination::Office)) EXPECT_TRUE(screen->HasEnded());
}

}  // namespace
