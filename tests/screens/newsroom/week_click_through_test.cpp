// A whole week on the screens, twice: the days pass, the paper is filled and priced, published through the
// confirmation box, the newsstand closes the week and autosaves, the results lead on; the autosave in slot
// 1 then loads back to the same game.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/company.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/save_slots.h"
#include "screens/newsroom/newsstand_screen.h"
#include "screens/newsroom/paper_assembly_screen.h"
#include "screens/newsroom/publishing_results_screen.h"
#include "tests/support/screen_fixture.h"

namespace {

class WeekOnScreens : public ScreenTest {
 protected:
  // The days of the week pass in the model; the office and the day results are screens of their own.
  void PassTheDays() {
    SGame* game = GetGame();
    while (!game->publishingDue) game->AdvanceTurn();
  }
};

TEST_F(WeekOnScreens, FromTheDaysThroughThePaperToTheNextWeekWithTheAutosaveLoadingBack) {
  SGame* game = NewGame(1, 6);  // a scenario: its weeks are autosaved
  std::remove(FormatSlotPath(kAutosaveSlot).c_str());
  for (int week = 0; week < 2; ++week) {
    SCOPED_TRACE(week);
    PassTheDays();
    for (SLead* lead : game->player->leads) lead->ratingA = lead->ratingB = 3;
    auto* assembly = new SPaperAssemblyScreen;
    Show(assembly);
    ClickRect(SPaperAssemblyScreen::Layout::kAuto);
    for (int slot = 0; slot < game->player->currentIssue->UsedSlots(); ++slot)
      ASSERT_NE(game->player->currentIssue->stories[slot], nullptr);
    const float price = game->player->price;
    ClickRect(SPaperAssemblyScreen::Layout::kPriceUp);
    EXPECT_NEAR(game->player->price, price + 0.1f, 1e-4);
    ClickRect(SPaperAssemblyScreen::Layout::kPublish);
    ASSERT_EQ(assembly->publishBoxOpen, 1);
    ClickRect(SPaperAssemblyScreen::Layout::kBoxYes);
    Frame();
    ASSERT_NE(HeadAs<SNewsstandScreen>(), nullptr);
    EXPECT_FALSE(game->publishingDue);
    EXPECT_GT(game->player->currentIssue->sales, 0);

    const size_t archived = game->archive.size();
    ClickRect(SNewsstandScreen::Layout::kContinue);
    Frame();
    ASSERT_NE(HeadAs<SPublishTurnResultsScreen>(), nullptr);
    EXPECT_EQ(game->archive.size(), archived + 1);
    ClickRect(SPublishTurnResultsScreen::Layout::kOk);
    Frame();
    EXPECT_EQ(HeadAs<SPublishTurnResultsScreen>(), nullptr);
    if (HasScreenMaker(SDestination::Office)) EXPECT_EQ(Head()->screenId, 0) << "back in the office";
  }

  // The autosave holds the game as it stood at the end of the second week.
  const uint32_t turn = game->turn;
  const float money = game->player->money;
  const std::string name = game->player->name;
  const size_t archived = game->archive.size();
  const size_t leads = game->player->leads.size();
  game->player->money += 1000;  // a change after the autosave, which the load undoes
  ASSERT_EQ(LoadSlotFile(FormatSlotPath(kAutosaveSlot)), SSlotResult::kDone);
  SGame* loaded = GetGame();
  ASSERT_NE(loaded, game);
  EXPECT_EQ(loaded->turn, turn);
  EXPECT_EQ(loaded->player->money, money);
  EXPECT_EQ(loaded->player->name, name);
  EXPECT_EQ(loaded->archive.size(), archived);
  EXPECT_EQ(loaded->player->leads.size(), leads);
  ASSERT_NE(loaded->modeObject, nullptr);
}

}  // namespace
