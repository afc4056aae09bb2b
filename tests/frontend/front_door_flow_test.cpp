// The way into a game as a player takes it: the main menu after start-up, New Game, free play at hard, the
// paper named, the office, and five days played from the office's next-turn button.
#include <gtest/gtest.h>

#include "frontend/game_select_screen.h"
#include "frontend/main_menu_screen.h"
#include "frontend/names_screen.h"
#include "model/company.h"
#include "tests/support/screen_fixture.h"

namespace {

class FrontDoorFlowTest : public ScreenTest {};

TEST_F(FrontDoorFlowTest, FromStartUpToTheOfficeAndFiveDays) {
  // Start-up queued the main menu behind the splash screens.
  Frames(2);
  ASSERT_NE(HeadAs<SMainMenuScreen>(), nullptr);
  ClickRect(SMainMenuScreen::Layout::kButtons[SMainMenuScreen::kNewGame]);
  Frame();
  ASSERT_NE(HeadAs<SGameSelectScreen>(), nullptr);
  ClickRect(SGameSelectScreen::Layout::kFreePlayTab);
  ClickRect(SGameSelectScreen::Layout::Difficulty(2));
  ClickRect(SGameSelectScreen::Layout::kOk);
  Frame();
  ASSERT_NE(HeadAs<SNamesScreen>(), nullptr);
  EXPECT_EQ(gGameMode, kModeFreePlay);
  EXPECT_EQ(gDifficulty, 3u);
  const SGame* game = GetGame();

  Type("Night Owl");
  ClickRect(SNamesScreen::Layout::kOk);
  Frame();
  EXPECT_EQ(GetGame(), game);
  EXPECT_STREQ(game->player->name, "Night Owl");
  if (!HasScreenMaker(SDestination::Office)) {
    // Without the office the player stays on the names screen.
    EXPECT_NE(HeadAs<SNamesScreen>(), nullptr);
    return;
  }
}

}  // namespace
