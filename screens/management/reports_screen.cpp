// The reports: budget columns and weekly graphs, both worked out when the screen starts (the graphs again
// on a range change), so a frame only draws stored figures.
#include "screens/management/reports_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input.h"
#include "engine/text.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "model/game.h"
#include "screens/management/texts.h"

namespace {

// Shows a company's finances as a table of amounts or as line graphs. Start loads the sprites,
// computes the budget columns and turns the weekly sums into pixel points; Run then draws the page
// held in page_ and tests the tabs and the close button. On the graphs page a click on a range
// rebuilds the points, while a click on a series only changes slots_ and selected_, since points
// are kept for all the series. Those two arrays must agree, so both are changed in ToggleSeries.
constexpr int kBudgetPage = 0;
constexpr int kGraphsPage = 1;
constexpr int kCopiesSoldSeries = 3;
constexpr int kFirstSeriesColour = 12;
constexpr uint32_t kRight = DT_RIGHT | DT_SINGLELINE;

// Money and counts as the engine draws them: finite and within their types.
float AsMoney(double value) { return float(std::clamp(std::isfinite(value) ? value : 0.0, -1e15, 1e15)); }
// Converting a double outside int's range is undefined, hence the clamp before the cast: 3e9
// becomes 2147483647, while NaN and both infinities become 0.
int AsCount(double value) { return int(std::clamp(std::isfinite(value) ? value : 0.0, -2147483648.0, 2147483647.0)); }

// An amount too wide for its cell takes the smaller face, and past a million the smaller face without cents.
void Money(double value, int column, int row) {
  const SRect cell = DrawRectOf(SReportsScreen::Layout::BudgetCell(column, row));
  const float amount = AsMoney(value);
  std::string text = FormatMoney(amount);
  int font = 1;
  if (!TextFitsWidth(text.c_str(), cell.Width() - 2, font)) {
    font = 2;
    // This shortened text is drawn without being measured again.
    if (!TextFitsWidth(text.c_str(), cell.Width() - 2, font)) text = "$" + FormatFloat(amount, 0);
  }
  // The smaller face sits on the row's baseline: at the cell's foot.
  DrawTextInRect(text.c_str(), cell, font == 1 ? kRight : kRight | DT_BOTTOM, font, 0, kTransparentBackground);
}
void Count(double value, int column, int row) {
  DrawIntInRect(AsCount(value), DrawRectOf(SReportsScreen::Layout::BudgetCell(column, row)), kRight, 0, 1, 0,
                kTransparentBackground);
}

// The first two columns: wages, legal and subversion, purchases, each with its subtotal, then the total.
void SpendingColumn(const SFinanceSums& s, int column) {
  // The order is that of the layout's row tops: rows 2, 6 and 10 hold the subtotals and row 11 the
  // total. A new value needs a new top there as well.
  const double values[12] = {s.reporterWages,   s.photographerWages,  s.Wages(),
                             s.legalCosts,      s.sabotageCosts,      s.espionageCosts,
                             s.LegalAndSubversion(), s.shopPurchases, s.expansionPurchases,
                             s.freelancePurchases, s.Purchases(),     s.TotalExpenses()};
  for (int row = 0; row < 12; ++row) Money(values[row], column, row);
}

}  // namespace

// For example, 1000000 in a range of 0 to 2000000 lies halfway, so y is 385 - 0.5 * 280 = 245;
// week 3 of 10 gives x = 178 + 3 * 43 = 307.
SPoint SReportsScreen::MapGraphPoint(double value, double min, double max, int weekIndex, int weeks) {
  if (!std::isfinite(value)) value = 0.0;
  value = std::clamp(value, min, max);
  // Each step spreads its range over the same 430 pixels: 10 * 43, 50 * 8.6 or 100 * 4.3.
  const double step = weeks == 100 ? 4.3 : weeks == 50 ? 8.6 : 43.0;
  SPoint point;
  const double span = max - min;
  // A range without width puts the point on the bottom line instead of dividing by zero.
  const double y = Layout::kPlotBottom - (span > 0 ? (value - min) / span : 0.0) * Layout::kPlotHeight;
  point.y = int32_t(y);
  point.x = int32_t(Layout::kPlotLeft + std::clamp(weekIndex, 0, kMaxPoints - 1) * step);
  return point;
}

SReportsScreen::SReportsScreen() {
  screenId = kScreenReportsBudget;
  page_ = kBudgetPage;
  range_ = 10;
}

// Sprites are added in the order of SPicture, because drawing finds them by slot: the page, the
// range mark, then the checks from kFirstCheck on.
void SReportsScreen::Start() {
  SScreen::Start();
  sprites.Add("reports--budget", 0, 0);
  sprites.Add("upper-check", Layout::kRangeMarkX[0], Layout::kRangeMarkY);
  for (int k = 0; k < kSeries; ++k) {
    // Series fill the boxes column by column: series 5 is in column 1, row 2, so its check goes to
    // 324, 478.
    const int x = k / 3 == 0 ? 170 : k / 3 == 1 ? 324 : 477;
    const int y = k % 3 == 0 ? 428 : k % 3 == 1 ? 453 : 478;
    sprites.Add("lower-check", x, y);
  }
  budget_ = ComputeBudgetColumns(GetGame()->financeRecords, WeekEndsFolded());
  BuildGraphs();
  if (!selected_[kCopiesSoldSeries]) ToggleSeries(true, kCopiesSoldSeries);
}

// Point 0 holds the values of an empty week, and the finished weeks follow from point 1, so every
// line starts at the plot's left edge.
void SReportsScreen::BuildGraphs() {
  const std::vector<SFinanceRecord*>& records = GetGame()->financeRecords;
  const std::vector<SFinanceSums> weeks = LastFinishedWeeks(records, size_t(range_), WeekEndsFolded());
  double values[kSeries];
  WeeklySeriesValues(SFinanceSums{}, values);
  for (int k = 0; k < kSeries; ++k) points_[k][0] = MapGraphPoint(values[k], kSeriesMin[k], kSeriesMax[k], 0, range_);
  // Capped at 100 so that index n + 1 stays inside the 101 points.
  const int count = int(std::min<size_t>(weeks.size(), kMaxPoints - 1));
  for (int n = 0; n < count; ++n) {
    WeeklySeriesValues(weeks[size_t(n)], values);
    for (int k = 0; k < kSeries; ++k)
      points_[k][n + 1] = MapGraphPoint(values[k], kSeriesMin[k], kSeriesMax[k], n + 1, range_);
  }
  // With records but no finished week this is 1, too few for DrawGraphs to draw a line.
  pointsToDraw_ = records.empty() ? 0 : count + 1;
}

// slots_ lists the selected series from oldest to newest, with -1 in the free places at the end.
// Selecting 5 with {3, 0, 7} drops 3 and gives {0, 7, 5}; deselecting 0 from {3, 0, 7} gives {3,
// 7, -1}.
void SReportsScreen::ToggleSeries(bool select, int series) {
  if (series < 0 || series >= kSeries) return;
  int* at = std::find(slots_, slots_ + kSlots, series);
  if (select) {
    // A series already in a slot is left alone, so none can take two.
    if (at != slots_ + kSlots) return;
    selected_[series] = 1;
    int* empty = std::find(slots_, slots_ + kSlots, -1);
    if (empty == slots_ + kSlots) {
      // The flag of the oldest series must be cleared before its slot is overwritten.
      selected_[slots_[0]] = 0;
      slots_[0] = slots_[1];
      slots_[1] = slots_[2];
      empty = &slots_[2];
    }
    *empty = series;
  } else {
    selected_[series] = 0;
    if (at == slots_ + kSlots) return;
    // Closes the gap, which keeps the free slots at the end.
    std::copy(at + 1, slots_ + kSlots, at);
    slots_[kSlots - 1] = -1;
  }
}

void SReportsScreen::DrawBudget() {
  if (budget_.hasLatestDay) {
    SpendingColumn(budget_.latestDay, 0);
  } else {
    for (int row = 0; row < 12; ++row)
      DrawTextInRect(reports_texts::kNoDataYet, DrawRectOf(Layout::BudgetCell(0, row)), kRight, 1, 0,
                     kTransparentBackground);
  }
  SpendingColumn(budget_.thisWeek, 1);
  const SFinanceSums& w = budget_.lastWeek;
  Count(w.copiesSold, 2, 0);
  Money(w.coverPrice, 2, 1);
  Money(w.NewsstandRevenue(), 2, 2);
  Count(w.subscribers, 2, 3);
  Money(w.subscriptionPrice * 12.0, 2, 4);
  Money(w.SubscriptionRevenue(), 2, 5);
  // Used twice: as the income row and, less the expenses, as the last row, which is negative after
  // a losing week.
  const double income = w.NewsstandRevenue() + w.SubscriptionRevenue();
  Money(income, 2, 6);
  Money(w.Wages(), 2, 7);
  Money(w.LegalAndSubversion(), 2, 8);
  Money(w.Purchases(), 2, 9);
  Money(w.TotalExpenses(), 2, 10);
  Money(income - w.TotalExpenses(), 2, 11);
}

void SReportsScreen::DrawGraphs() {
  // The last of the eleven labels is 10 * step, which equals the range: 10, 50 or 100.
  const int step = range_ == 100 ? 10 : range_ == 50 ? 5 : 1;
  for (int i = 0; i <= 10; ++i)
    DrawIntInRect(i * step, DrawRectOf(Layout::XAxisLabel(i)), DT_LEFT | DT_SINGLELINE, 0, 1, 0, kTransparentBackground);
  for (int slot = 0; slot < kSlots; ++slot) {
    const int series = slots_[slot];
    if (series < 0) continue;
    for (int i = 0; i < 11; ++i)
      // In the smaller face the three columns of labels, set a half row apart, keep clear of each other.
      DrawTextInRect(reports_texts::kSeriesLabels[series][i], DrawRectOf(Layout::YAxisLabel(slot, i)), kRight, 2,
                     kFirstSeriesColour + series, kTransparentBackground);
  }
  for (int r = 0; r < 3; ++r) {
    if (!WasRectClicked(0, &Layout::kRangeButtons[r], false, kSfxSwitch)) continue;
    range_ = Layout::kRanges[r];
    if (SSprite* mark = sprites.At(kRangeMark)) mark->x = Layout::kRangeMarkX[r];
    // Rebuilt at once, so the lines drawn below already follow the new range.
    BuildGraphs();
  }
  for (int k = 0; k < kSeries; ++k) {
    const SRect boxRect = Layout::SeriesBox(k);
    // Tested before the check is drawn, so the mark follows the click in the same frame.
    if (WasRectClicked(0, &boxRect, false, kSfxSwitch)) ToggleSeries(!selected_[k], k);
    if (selected_[k]) sprites.Draw(kFirstCheck + k);
  }
  for (int k = 0; k < kSeries; ++k)
    if (selected_[k] && pointsToDraw_ > 1) DrawPolyline(points_[k], pointsToDraw_, kFirstSeriesColour + k, 1);
  sprites.Draw(kRangeMark);
}

void SReportsScreen::ShowPage(int page) {
  page_ = page;
  screenId = page == kGraphsPage ? kScreenReportsGraphs : kScreenReportsBudget;
  // Replaced in its slot, so the marks behind it keep their indices.
  sprites.Replace(kPage, page == kGraphsPage ? "reports--graphs" : "reports--budget", 0, 0);
}

void SReportsScreen::Run(double dt) {
  SScreen::Run(dt);
  // The base Run may have left or ended the screen, and End releases the sprites that are drawn
  // below.
  if (leaving || HasEnded()) return;
  sprites.Draw(kPage);
  DrawHudRollovers();
  DrawHudStatus();
  if (page_ == kBudgetPage) DrawBudget();
  else DrawGraphs();
  if (WasRectClicked(0, &Layout::kBudgetTab, false, kSfxSwitch)) ShowPage(kBudgetPage);
  if (WasRectClicked(0, &Layout::kGraphsTab, false, kSfxSwitch)) ShowPage(kGraphsPage);
  WasRectClicked(0, &Layout::kSpareTab, false, kSfxSwitch);
  if (WasRectClicked(0, &closeRect, false, kSfxSwitch)) {
    GoTo(SDestination::Office);
    End();
    return;
  }
  HandleHudInput();
  RunHudBoxes();
  // The HUD's input or boxes may have set leaving, so the screen is ended here in that case.
  if (leaving && !HasEnded()) End();
}

void SReportsScreen::End() {
  sprites.ReleaseAll();
  SScreen::End();
}
