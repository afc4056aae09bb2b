// A week's books as the reports read them: its profit is the change in money over it, with the wages of
// its five paid days, its purchases, and the fine of an action that was caught.
#include <gtest/gtest.h>

#include <cmath>

#include "model/company.h"
#include "model/competitor.h"
#include "model/finance_record.h"
#include "model/finance_weeks.h"
#include "model/publishing.h"
#include "model/purchases.h"
#include "model/shop_item.h"
#include "model/staff_member.h"
#include "model/subversive_action.h"
#include "model_fixture.h"

namespace {

TEST_F(GameTest, AWeeksProfitIsTheChangeInMoney) {
  SCompany& p = *game->player;
  ASSERT_FALSE(p.reporters.empty());
  p.money = 200000.0f;
  // Three weeks: a plain one, one with a purchase and a caught sabotage (its fine is paid at the week's
  // end), one with a caught espionage action. Nobody answers the events, so none moves money.
  struct Week {
    int shopItem;              // the first buyable item from this one is bought on Tuesday; -1 for none
    uint32_t actionKind;       // started on Wednesday
    int actionIndex;           // -1 for none
  };
  const Week weeks[] = {{-1, kEspionage, -1}, {0, kSabotage, 0}, {-1, kEspionage, 0}};
  for (const Week& w : weeks) {
    SCOPED_TRACE(w.actionIndex);
    const double before = p.money;
    SSubversiveAction* action = nullptr;
    for (int day = 0; !game->publishingDue; ++day) {
      if (day == 1 && w.shopItem >= 0) {
        int item = w.shopItem;
        while (item < kShopItemCount && !Succeeded(CanBuyItem(*game, item))) ++item;
        ASSERT_TRUE(Succeeded(BuyItem(*game, item)));
      }
      if (day == 2 && w.actionIndex >= 0) {
        p.subversionBanWeeks = 0;
        action = w.actionKind == kEspionage ? p.espionageActions[w.actionIndex] : p.sabotageActions[w.actionIndex];
        action->risk = 100;  // caught but for the 5% every action keeps
        ASSERT_TRUE(Succeeded(action->Start(game->competitors[0])));
      }
      game->AdvanceTurn();
    }
    ASSERT_TRUE(CommitPublish(*game));
    CloseWeek(*game);
    if (action) ASSERT_GT(p.subversionBanWeeks + (action->running ? 0 : 1), 0u);
    const std::vector<SFinanceSums> last = LastFinishedWeeks(game->financeRecords, 1, WeekEndsFolded());
    ASSERT_EQ(last.size(), 1u);
    double values[kWeeklySeries];
    WeeklySeriesValues(last[0], values);
    EXPECT_NEAR(values[2], p.money - before, 0.05);
    double weeklyPay = 0;
    for (const auto* list : {&p.reporters, &p.photographers})
      for (const SStaffMember* m : *list) weeklyPay += m->pay;
    EXPECT_NEAR(values[8], weeklyPay, 0.05) << "five days of a fifth of the weekly pay";
  }
}

}  // namespace
