// A game saved and loaded again through the screens as the player clicks them: a week played, the office's
// HUD options button, Save into slot 5 with a typed description, quit to the main menu, its Load Game, slot
// 5, and the game read back is the game that was saved.
#include <gtest/gtest.h>

#include <cstring>

#include "frontend/in_game_menu.h"
#include "frontend/load_screens.h"
#include "frontend/main_menu_screen.h"
#include "frontend/save_screen.h"
#include "model/company.h"
#include "model/save_game.h"
#include "model/save_slots.h"
#include "model/serializable.h"
#include "tests/support/screen_fixture.h"

namespace {

// An in-game screen with the HUD bar, for when the office is not built.
class SHudStandIn : public SHudScreen {
 public:
  void Run(double dt) override {
    SScreen::Run(dt);
    if (leaving || HasEnded()) return;
    DrawHudStatus();
    DrawHudRollovers();
    HandleHudInput();
  }
};

std::vector<uint8_t> BodyOfCurrentGame() {
  SSaveWriter writer;
  WriteSavedGame(*GetGame(), writer);
  return writer.Data();
}

class SaveLoadClickThroughTest : public ScreenTest {};

TEST_F(SaveLoadClickThroughTest, SaveInSlotFiveQuitAndLoadItBack) {
  NewGame(0, 0, 2, 11);
  PlayWeeks(1);
  const uint32_t turn = gGame->turn;
  const float money = gGame->player->money;
  const std::string paper = gGame->player->name;

  if (HasScreenMaker(SDestination::Office)) Show(SDestination::Office);
  else Show(new SHudStandIn);
  ClickRect(SHudLayout::kButtons[kHudOptions].rect);
  Frame();
  ASSERT_NE(HeadAs<SInGameMenuScreen>(), nullptr);

  ClickRect(SInGameMenuScreen::Layout::kButtons[SInGameMenuScreen::kSave]);
  Frame();
  auto* save = HeadAs<SSaveGameScreen>();
  ASSERT_NE(save, nullptr);
  ClickRect(SSlotListLayout::Row(4));  // page 1, row 5: slot 5
  Type("Week one scoop");
  Key(kScanEnter);
  const SSlotLabel label = ReadSlotLabel(FormatSlotPath(5));
  ASSERT_EQ(label.state, SSlotResult::kDone);
  EXPECT_EQ(std::strncmp(label.text, "Week one scoop - ", 17), 0) << label.text;
  EXPECT_TRUE(FrameShows("Week one scoop - "));
  const std::vector<uint8_t> saved = BodyOfCurrentGame();

  ClickRect(SSlotListLayout::kBackRect);
  Frame();
  auto* menu = HeadAs<SInGameMenuScreen>();
  ASSERT_NE(menu, nullptr);
  ClickRect(SInGameMenuScreen::Layout::kButtons[SInGameMenuScreen::kQuit]);
  ClickRect(SConfirmBox::kYesRect);
  Frame();
  EXPECT_EQ(gGame, nullptr);
  ASSERT_NE(HeadNode(), nullptr);
  ASSERT_NE(HeadAs<SMainMenuScreen>(), nullptr) << "the main menu follows";

  ClickRect(SMainMenuScreen::Layout::kButtons[SMainMenuScreen::kLoadGame]);
  Frame();
  auto* load = HeadAs<SLoadGameScreen>();
  ASSERT_NE(load, nullptr);
  EXPECT_TRUE(FrameShows("Week one scoop - "));
  ClickRect(SSlotListLayout::Row(4));
  EXPECT_EQ(gGame, nullptr) << "the load screen builds no game only to replace it";
  ClickRect(SSlotListLayout::kSelectRect);
  ASSERT_NE(gGame, nullptr);
  EXPECT_EQ(gGame->turn, turn);
  EXPECT_EQ(gGame->player->money, money);
  EXPECT_EQ(std::string(gGame->player->name), paper);
  EXPECT_EQ(BodyOfCurrentGame(), saved) << "the game read back is the game saved";
  if (HasScreenMaker(SDestination::Office)) EXPECT_TRUE(load->leaving);
}

}  // namespace
