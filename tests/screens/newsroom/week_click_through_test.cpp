// A whole week on the screens, twice: from the office through the five days (Next Turn and the day's
// results), the paper filled and priced, published through the confirmation box, the newsstand closing the
// week with its autosave and the results back to the office; the autosave in slot 1 then loads back to the
// same game.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/company.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/save_slots.h"
#include "engine/options.h"
#include "screens/newsroom/leads_turn_results_screen.h"
#include "screens/newsroom/office_screen.h"
#include "screens/newsroom/newsstand_screen.h"
#include "screens/newsroom/paper_assembly_screen.h"
#include "screens/newsroom/publishing_results_screen.h"
#include "tests/support/screen_fixture.h"

namespace {

class WeekOnScreens : public ScreenTest {
 protected:
  // From the office, Next Turn (and Yes to the idle-staff box) and the day's results' OK, day after day,
  // until the results open the paper assembly.
  void PassTheDays() {
    for (int step = 0; step < 40 && !HeadAs<SPaperAssemblyScreen>(); ++step) {
      SScreen* head = Head();
      ASSERT_NE(head, nullptr);
      if (head->screenId == 0) {
        // The office's own boxes first: the scenario briefing, a risk event (answered No) or the week's
        // random event.
        SGame* game = GetGame();
        if (game->scenarioBriefingPending) ClickRect(SOfficeScreen::Layout::kBriefingCloseRect);
        for (int i = 0; i < 3 && (game->eventPending || gModalCapture); ++i) ClickRect(SOfficeScreen::Layout::kEventOkRect);
        ClickRect(SHudLayout::kButtons[kHudNextTurn].rect);
        if (head->hud.unassignedBoxOpen) ClickRect(SConfirmBox::kYesRect);
      } else {
        ClickRect(SLeadsTurnResultsScreen::Layout::kOkRect);
      }
      Frame();
    }
    ASSERT_NE(HeadAs<SPaperAssemblyScreen>(), nullptr);
  }
};

TEST_F(WeekOnScreens, FromTheDaysThroughThePaperToTheNextWeekWithTheAutosaveLoadingBack) {
  SGame* game = NewGame(1, 6);  // a scenario: its weeks are autosaved
  std::remove(FormatSlotPath(kAutosaveSlot).c_str());
  GetOptions()->switches[kSwitchEndTurn] = 0;
  Show(SDestination::Office);
  for (int week = 0; week < 2; ++week) {
    SCOPED_TRACE(week);
    PassTheDays();
    // The built-in researchers are not here: every lead gets some research, so Auto has candidates.
    for (SLead* lead : game->player->leads) lead->ratingA = lead->ratingB = 3;
    auto* assembly = HeadAs<SPaperAssemblyScreen>();
    ASSERT_NE(assembly, nullptr);
    ClickRect(SPaperAssemblyScreen::Layout::kAuto);
    for (int slot = 0; slot < game->player->currentIssue->UsedSlots(); ++slot)
      ASSERT_NE(game->player->currentIssue->stories[slot], nullptr);
    const float price = game->player->price;
    ClickRect(SPaperAssemblyScreen::Layout::kPriceUp);
    EXPECT_NEAR(game->player->price, price + 0.1f, 1e-4);
    ClickRect(SPaperAssemblyScreen::Layout::kPublish);
    ASSERT_TRUE(assembly->PublishBoxOpen());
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
    ASSERT_NE(Head(), nullptr);
    EXPECT_EQ(Head()->screenId, 0) << "back in the office";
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
