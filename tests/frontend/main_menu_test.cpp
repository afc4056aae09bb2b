// The main menu and the credits: where each button leads, the exit box, and the hover animations, which
// must not outlive the menu.
#include <gtest/gtest.h>

#include "engine/frame_animation.h"
#include "engine/sound.h"
#include "engine/sound_names.h"
#include "frontend/credits_screen.h"
#include "frontend/game_select_screen.h"
#include "frontend/main_menu_screen.h"
#include "tests/support/screen_fixture.h"

namespace {

using Layout = SMainMenuScreen::Layout;

class MainMenuTest : public ScreenTest {
 protected:
  SMainMenuScreen* ShowMenu() {
    MoveMouse(799, 0);
    return static_cast<SMainMenuScreen*>(Show(SDestination::MainMenu));
  }
  void Hover(int button) {
    const SRect& rect = Layout::kButtons[button];
    MoveMouse(CentreX(rect), CentreY(rect));
    Frame();
  }
};

TEST_F(MainMenuTest, EachButtonLeadsOnAndLeavesNoAnimationOrFrameBehind) {
  struct Case {
    int button;
    SDestination destination;
  };
  const Case cases[] = {{SMainMenuScreen::kNewGame, SDestination::GameSelect},
                        {SMainMenuScreen::kLoadGame, SDestination::LoadGame},
                        {SMainMenuScreen::kOptions, SDestination::Options},
                        {SMainMenuScreen::kCredits, SDestination::Credits}};
  for (const Case& c : cases) {
    SCOPED_TRACE(DestinationName(c.destination));
    ClearQueue();
    Frames(2);
    const long references = BitmapReferences();
    SMainMenuScreen* menu = ShowMenu();
    Hover(c.button);
    ASSERT_NE(menu->HoverAnimation(), nullptr);
    ClickRect(Layout::kButtons[c.button]);
    Frame();
    if (HasScreenMaker(c.destination)) {
      EXPECT_EQ(HeadAs<SMainMenuScreen>(), nullptr) << "the menu stayed";
      ASSERT_NE(Head(), nullptr);
    } else {
      // Not built yet: the player stays on the menu.
      EXPECT_EQ(HeadAs<SMainMenuScreen>(), menu);
    }
    ClearQueue();
    Frames(2);
    EXPECT_EQ(BitmapReferences(), references) << "frames or pictures still held";
  }
}

TEST_F(MainMenuTest, NewGameOpensTheFirstTabAndCreditsReturnToANewMenu) {
  ShowMenu();
  ClickRect(Layout::kButtons[SMainMenuScreen::kNewGame]);
  Frame();
  ASSERT_NE(HeadAs<SGameSelectScreen>(), nullptr);
  EXPECT_EQ(HeadAs<SGameSelectScreen>()->CurrentTab(), SGameSelectScreen::kTabEnterprise);

  ShowMenu();
  ClickRect(Layout::kButtons[SMainMenuScreen::kCredits]);
  Frame();
  ASSERT_NE(HeadAs<SCreditsScreen>(), nullptr);

  // The return area answers only a click made wholly inside it.
  const SRect& back = SCreditsScreen::Layout::kReturn;
  Click(back.left - 1, CentreY(back));
  shell_->backend.input.MoveMouseTo(CentreX(back), back.top - 2);
  shell_->backend.input.SetButton(0, true);
  Frame();
  shell_->backend.input.MoveMouseTo(CentreX(back), CentreY(back));
  shell_->backend.input.SetButton(0, false);
  Frames(2);
  ASSERT_NE(HeadAs<SCreditsScreen>(), nullptr);
  // Pressed outside, dragged onto the area with the button held, released there: still no click.
  shell_->backend.input.MoveMouseTo(CentreX(back), back.top - 2);
  shell_->backend.input.SetButton(0, true);
  Frame();
  shell_->backend.input.MoveMouseTo(CentreX(back), CentreY(back));
  Frames(2);
  shell_->backend.input.SetButton(0, false);
  Frames(2);
  ASSERT_NE(HeadAs<SCreditsScreen>(), nullptr);
  Click(back.right, back.bottom);
  Frame();
  EXPECT_NE(HeadAs<SMainMenuScreen>(), nullptr);
}

TEST_F(MainMenuTest, TheOpeningMusicStartsOverAnotherTrackAndRunsOnAcrossMenus) {
  PlayMusic(kMusicAmbientCues);  // as the in-game menu's quit leaves it
  ShowMenu();
  EXPECT_EQ(gMusicName, kMusicOpening);
  const AudioStream opening = gMusicStream;
  EXPECT_NE(opening, 0u);
  // Credits and back: the new menu's Start leaves the playing track alone.
  ClickRect(Layout::kButtons[SMainMenuScreen::kCredits]);
  Frame();
  ASSERT_NE(HeadAs<SCreditsScreen>(), nullptr);
  ClickRect(SCreditsScreen::Layout::kReturn);
  Frame();
  ASSERT_NE(HeadAs<SMainMenuScreen>(), nullptr);
  EXPECT_EQ(gMusicName, kMusicOpening);
  EXPECT_EQ(gMusicStream, opening) << "the opening music started over";
}

TEST_F(MainMenuTest, ExitAsksAndOnlyYesQuits) {
  SMainMenuScreen* menu = ShowMenu();
  ClickRect(Layout::kButtons[SMainMenuScreen::kExit]);
  ASSERT_EQ(menu->State(), SMainMenuScreen::kStateExitBox);
  const long withBox = BitmapReferences();

  // While the box is open the buttons neither answer nor animate.
  const SFrameAnimation* exitAnimation = menu->HoverAnimation();
  const double exitTime = exitAnimation ? exitAnimation->elapsed : 0;
  Hover(SMainMenuScreen::kNewGame);
  Frames(10);
  EXPECT_EQ(menu->HoveredButton(), SMainMenuScreen::kExit);
  EXPECT_EQ(menu->HoverAnimation(), exitAnimation);
  if (exitAnimation) {
    EXPECT_EQ(exitAnimation->elapsed, exitTime);
  }
  ClickRect(Layout::kButtons[SMainMenuScreen::kNewGame]);
  Frame();
  EXPECT_EQ(HeadAs<SMainMenuScreen>(), menu);

  ClickRect(SConfirmBox::kNoRect);
  EXPECT_EQ(menu->State(), SMainMenuScreen::kStateButtons);
  EXPECT_EQ(gQuitRequested, 0);
  // Opened again, the box picture replaces the first rather than piling up.
  ClickRect(Layout::kButtons[SMainMenuScreen::kExit]);
  EXPECT_EQ(menu->State(), SMainMenuScreen::kStateExitBox);
  MoveMouse(CentreX(SConfirmBox::kNoRect), CentreY(SConfirmBox::kNoRect));
  Frame();
  EXPECT_EQ(BitmapReferences(), withBox);

  ClickRect(SConfirmBox::kYesRect);
  EXPECT_EQ(gQuitRequested, 1);
  EXPECT_FALSE(Frame()) << "the program goes on after Yes";
}

TEST_F(MainMenuTest, HoverAnimationFollowsTheMouseAndLoops) {
  SMainMenuScreen* menu = ShowMenu();
  Hover(SMainMenuScreen::kNewGame);
  EXPECT_EQ(menu->HoveredButton(), SMainMenuScreen::kNewGame);
  Frames(9);  // 10 frames of 1/60 s: past the second frame's end at 0.166 s
  ASSERT_NE(menu->HoverAnimation(), nullptr);
  EXPECT_EQ(menu->HoverAnimation()->frameIndex, 2);

  // Straight onto the next button: its own animation, from its first frame.
  Hover(SMainMenuScreen::kLoadGame);
  EXPECT_EQ(menu->HoveredButton(), SMainMenuScreen::kLoadGame);
  ASSERT_NE(menu->HoverAnimation(), nullptr);
  EXPECT_EQ(menu->HoverAnimation()->frameIndex, 0);
  // 45 frames are 0.75 s: the loop of 0.664 s has started over and is in its second frame.
  Frames(44);
  EXPECT_EQ(menu->HoverAnimation()->frameIndex, 1);

  MoveMouse(100, 100);
  Frame();
  EXPECT_EQ(menu->HoveredButton(), -1);
  EXPECT_EQ(menu->HoverAnimation(), nullptr);
}

}  // namespace
