// The way into a game as a player takes it: the main menu after start-up, New Game, free play at hard, the
// paper named, the office, and five days played from the office's next-turn button.
#include <gtest/gtest.h>

#include "frontend/game_select_screen.h"
#include "frontend/main_menu_screen.h"
#include "frontend/names_screen.h"
#include "model/company.h"
#include "model/game.h"
#include "screens/newsroom/leads_turn_results_screen.h"
#include "screens/newsroom/office_screen.h"
#include "tests/support/screen_fixture.h"

namespace {

class FrontDoorFlowTest : public ScreenTest {
 protected:
  // One press of the office's next-turn button, answered as a player would: Yes in the end-of-day boxes,
  // OK on the leads turn results (keeping the photos when the disposal box asks), No or OK in the office's
  // event box. True once the day has advanced and the next screen is up.
  bool PlayOneDay() {
    const uint32_t turn = GetGame()->turn;
    ClickRect(SHudLayout::kButtons[kHudNextTurn].rect);
    for (int step = 0; step < 200; ++step) {
      SGame* game = GetGame();
      if (SOfficeScreen* office = HeadAs<SOfficeScreen>()) {
        if (office->hud.endTurnBoxOpen || office->hud.unassignedBoxOpen) {
          ClickRect(SConfirmBox::kYesRect);
        } else if (game->eventPending) {
          ClickRect(SOfficeScreen::Layout::kEventNoRect);
        } else {
          return game->turn > turn;
        }
      } else if (auto* results = HeadAs<SLeadsTurnResultsScreen>()) {
        ClickRect(results->disposalBoxOpen ? SLeadsTurnResultsScreen::Layout::kNoMoreRect
                                           : SLeadsTurnResultsScreen::Layout::kOkRect);
      } else {
        // The publishing step leads on to paper assembly.
        return game->turn > turn && game->publishingDue && Head() != nullptr;
      }
      Frame();
    }
    ADD_FAILURE() << "turn " << GetGame()->turn << " (from " << turn << "), head id "
                  << (Head() ? Head()->screenId : -99) << ", event " << int(GetGame()->eventPending);
    return false;
  }
};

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
  ASSERT_NE(HeadAs<SOfficeScreen>(), nullptr);

  // Monday to Friday, then the publishing step falls due.
  for (int day = 1; day <= 5; ++day) {
    SCOPED_TRACE(day);
    ASSERT_TRUE(PlayOneDay());
    EXPECT_EQ(GetGame(), game);
    if (day < 5) {
      EXPECT_EQ(game->turn, static_cast<uint32_t>(day));
    }
  }
  EXPECT_EQ(game->publishingDue, 1u);
  EXPECT_EQ(gDifficulty, 3u);
  EXPECT_STREQ(game->player->name, "Night Owl");
}

}  // namespace
