// The reports: a week of six records worked by hand (every dollar counted once), the latest-day and
// this-week columns, records that are not finite, graph scaling at the edges, the window of N weeks and
// the three-slot series selection.
#include "screens/management/reports_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/finance_record.h"
#include "model/finance_weeks.h"
#include "tests/support/screen_fixture.h"

namespace {
using Layout = SReportsScreen::Layout;

class ReportsScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game = NewGame();
    for (SFinanceRecord* r : game->financeRecords) delete r;
    game->financeRecords.clear();
  }
  SFinanceRecord* Add() {
    auto* r = new SFinanceRecord();
    game->financeRecords.push_back(r);
    return r;
  }
  // One week as the game files it: five day records, then the publishing record with what the week's end
  // folded into it (outside tutorials). Costs: legal 1,000 on day 2, shop 2,000 on day 3, espionage 300 on
  // day 4, and 500 of legal costs on the publishing turn itself; 150 of wages a working day. The publishing
  // record books a sixth day's wages as older saves did: the publishing turn pays none, so they count 0.
  void AddKnownWeek(int32_t copies, bool folded) {
    for (int day = 0; day < 5; ++day) {
      SFinanceRecord* r = Add();
      r->reporterWages = 100;
      r->photographerWages = 50;
      r->money = 10000 + 1000 * day;
      if (day == 1) r->legalCosts = 1000;
      if (day == 2) r->shopPurchases = 2000;
      if (day == 3) r->espionageCosts = 300;
    }
    SFinanceRecord* w = Add();
    w->reporterWages = 100;
    w->photographerWages = 50;
    w->legalCosts = 500 + (folded ? 1300 : 0);
    w->shopPurchases = folded ? 2000 : 0;
    w->copiesSold = copies;
    w->coverPrice = 2;
    w->subscribers = 100;
    w->subscriptionPrice = 1;
    w->issueQuality = 40;
    w->publishingWeek = 1;
  }
  SReportsScreen* Open() { return static_cast<SReportsScreen*>(Show(SDestination::Reports)); }
  SGame* game = nullptr;
};

TEST_F(ReportsScreenTest, AKnownWeekCountsEveryDollarOnce) {
  for (bool tutorial : {true, false}) {
    SCOPED_TRACE(tutorial);
    for (SFinanceRecord* r : game->financeRecords) delete r;
    game->financeRecords.clear();
    gGameMode = tutorial ? kModeTutorial : kModeFreePlay;
    AddKnownWeek(1000, !tutorial);
    const SBudgetColumns columns = ComputeBudgetColumns(game->financeRecords, WeekEndsFolded());
    const SFinanceSums& last = columns.lastWeek;
    EXPECT_DOUBLE_EQ(last.Wages(), 750);  // five days of 150
    EXPECT_DOUBLE_EQ(last.LegalAndSubversion(), 1800);
    EXPECT_DOUBLE_EQ(last.Purchases(), 2000);
    EXPECT_DOUBLE_EQ(last.TotalExpenses(), 4550);
    EXPECT_DOUBLE_EQ(last.NewsstandRevenue() + last.SubscriptionRevenue(), 3200);
    // The newest record ends the week: the latest day is the Friday before it, the new week is empty.
    ASSERT_TRUE(columns.hasLatestDay);
    EXPECT_DOUBLE_EQ(columns.latestDay.Wages(), 150);
    EXPECT_DOUBLE_EQ(columns.thisWeek.TotalExpenses(), 0);
    double values[kWeeklySeries];
    WeeklySeriesValues(last, values);
    EXPECT_DOUBLE_EQ(values[0], 2000);
    EXPECT_DOUBLE_EQ(values[1], 1800);
    EXPECT_DOUBLE_EQ(values[2], 3200 - 4550);
    EXPECT_DOUBLE_EQ(values[5], 0.2 * (10000 + 11000 + 12000 + 13000 + 14000));
    EXPECT_DOUBLE_EQ(values[7], 1200);
  }
  gGameMode = kModeFreePlay;
  // Two days into the next week: this week holds them, last week is the whole previous one.
  Add()->reporterWages = 70;
  Add()->reporterWages = 80;
  SReportsScreen* screen = Open();
  EXPECT_DOUBLE_EQ(screen->Budget().latestDay.reporterWages, 80);
  EXPECT_DOUBLE_EQ(screen->Budget().thisWeek.reporterWages, 150);
  EXPECT_DOUBLE_EQ(screen->Budget().lastWeek.TotalExpenses(), 4550);
  EXPECT_TRUE(FrameShows("$-1,350.00"));  // last week's profit
}

TEST_F(ReportsScreenTest, AnEmptyListAndAWeekInProgress) {
  SReportsScreen* screen = Open();
  EXPECT_FALSE(screen->Budget().hasLatestDay);
  EXPECT_TRUE(FrameShows("No Data Yet"));
  EXPECT_EQ(screen->PointsToDraw(), 0);
  Add()->reporterWages = 100;
  screen = Open();
  EXPECT_EQ(screen->PointsToDraw(), 1);  // no week has ended: the origin alone
  EXPECT_DOUBLE_EQ(screen->Budget().lastWeek.TotalExpenses(), 0);
}

TEST_F(ReportsScreenTest, RecordsThatAreNotFiniteCountAsZero) {
  AddKnownWeek(1000, true);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  game->financeRecords[0]->legalCosts = nan;
  game->financeRecords[1]->money = inf;
  game->financeRecords[5]->issueQuality = -inf;
  game->financeRecords[5]->coverPrice = nan;
  const SBudgetColumns columns = ComputeBudgetColumns(game->financeRecords, true);
  double values[kWeeklySeries];
  WeeklySeriesValues(columns.lastWeek, values);
  for (double v : values) EXPECT_TRUE(std::isfinite(v));
  SReportsScreen* screen = Open();
  ClickRect(Layout::kGraphsTab);
  EXPECT_EQ(screen->PointsToDraw(), 2);
  EXPECT_EQ(screen->Points(4)[1].y, Layout::kPlotBottom);  // the rating counted as 0
  Frames(3);
}

TEST_F(ReportsScreenTest, GraphPointsStayInsideThePlot) {
  struct Case {
    double value, min, max;
    int week, weeks;
    int x, y;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {0, 0, 500000, 0, 10, 178, 385},          {-5, 0, 100, 3, 10, 307, 385},
      {1e30, 0, 100, 10, 10, 608, 105},         {0, -100000, 900000, 1, 10, 221, 357},
      {-5e6, -1000000, 9000000, 50, 50, 608, 385}, {nan, 0, 100, 100, 100, 608, 385},
      {50, 0, 100, 1, 100, 182, 245},           {std::numeric_limits<double>::infinity(), 0, 100, 1, 50, 186, 385},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " " << c.week << "/" << c.weeks);
    const SPoint p = SReportsScreen::MapGraphPoint(c.value, c.min, c.max, c.week, c.weeks);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
  }
}

TEST_F(ReportsScreenTest, OnlyTheLastNWeeksArePlottedNewestAtTheRightEdge) {
  for (int week = 1; week <= 12; ++week) AddKnownWeek(10000 * week, true);
  SReportsScreen* screen = Open();
  ClickRect(Layout::kGraphsTab);
  EXPECT_EQ(screen->screenId, 12);
  ASSERT_EQ(screen->PointsToDraw(), 11);
  EXPECT_EQ(screen->Points(3)[10].x, 608);
  // The first plotted week is week 3 (30,000 copies of a 500,000 range).
  EXPECT_EQ(screen->Points(3)[1].y, int(385 - 30000.0 / 500000 * 280));
  ClickRect(Layout::kRangeButtons[1]);
  EXPECT_EQ(screen->Range(), 50);
  EXPECT_EQ(screen->PointsToDraw(), 13);
  EXPECT_TRUE(FrameShows("50"));
}

TEST_F(ReportsScreenTest, AFourthSeriesPushesOutTheOldest) {
  SReportsScreen* screen = Open();
  ClickRect(Layout::kGraphsTab);
  EXPECT_EQ(screen->Slot(0), 3);  // copies sold, selected on opening
  ClickRect(Layout::SeriesBox(0));
  ClickRect(Layout::SeriesBox(5));
  ClickRect(Layout::SeriesBox(8));
  EXPECT_FALSE(screen->IsSelected(3));
  EXPECT_EQ(screen->Slot(0), 0);
  EXPECT_EQ(screen->Slot(1), 5);
  EXPECT_EQ(screen->Slot(2), 8);
  ClickRect(Layout::SeriesBox(5));
  EXPECT_EQ(screen->Slot(1), 8);
  EXPECT_EQ(screen->Slot(2), -1);
  // Below the tabs: the click sound and nothing else.
  ClickRect(Layout::kSpareTab);
  EXPECT_EQ(screen->PageShown(), 1);
}

}  // namespace
