// The reports: the budget page (the latest day, this week and last week from the finance records) and the
// graphs page (up to three of nine weekly series over the last 10, 50 or 100 weeks). It only reads the model.
#pragma once
#include <cstdint>

#include "engine/text.h"
#include "model/finance_weeks.h"
#include "screens/newsroom/screen.h"


class SReportsScreen : public SHudScreen {
 public:
  static constexpr int kSeries = kWeeklySeries;
  static constexpr int kMaxPoints = 101;
  static constexpr int kSlots = 3;

  struct Layout {
    static constexpr SRect kBudgetTab{54, 60, 81, 184};
    static constexpr SRect kGraphsTab{54, 184, 81, 308};
    // Below the two tabs: a click there is answered with the click sound and nothing else.
    static constexpr SRect kSpareTab{54, 308, 81, 432};
    static constexpr SRect kRangeButtons[3] = {{361, 69, 379, 87}, {476, 69, 494, 87}, {591, 69, 609, 87}};
    static constexpr int kRanges[3] = {10, 50, 100};
    static constexpr int kRangeMarkX[3] = {363, 478, 593};
    static constexpr int kRangeMarkY = 63;
    // Budget cells: 79 x 16 at these left edges and tops.
    static constexpr int kColumnLeft[3] = {255, 350, 612};
    static constexpr int kRowTops[12] = {128, 143, 172, 217, 232, 247, 275, 318, 333, 348, 376, 440};
    static constexpr int kThirdRowTops[12] = {113, 128, 153, 178, 193, 217, 275, 318, 333, 348, 376, 440};
    static constexpr SRect BudgetCell(int column, int row) {
      const int top = column == 2 ? kThirdRowTops[row] : kRowTops[row];
      return SRect{kColumnLeft[column], top, kColumnLeft[column] + 78, top + 15};
    }
    static constexpr SRect XAxisLabel(int i) { return SRect{175 + 43 * i, 392, 205 + 43 * i, 412}; }
    static constexpr SRect YAxisLabel(int slot, int i) {
      const int left = 80 + 24 * slot;
      const int top = (slot == 1 ? 107 : 93) + 28 * i;
      return SRect{left, top, left + 44, top + 26};
    }
    static constexpr SRect SeriesBox(int k) {
      const int left = k / 3 == 0 ? 168 : k / 3 == 1 ? 322 : 475;
      const int top = k % 3 == 0 ? 434 : k % 3 == 1 ? 459 : 484;
      return SRect{left, top, left + 17, top + 17};
    }
    static constexpr int kPlotLeft = 178;
    static constexpr int kPlotBottom = 385;
    static constexpr int kPlotHeight = 280;
  };

  // The plotted range of each series.
  static constexpr double kSeriesMin[kSeries] = {0, 0, -100000, 0, 0, -1000000, 0, 0, 0};
  static constexpr double kSeriesMax[kSeries] = {2000000, 200000, 900000, 500000, 100, 9000000, 500000, 500000, 500000};

  // The pixel of one value: clamped to min..max (a value that is not finite counts as 0), y from 385 at min
  // up to 105 at max, x from 178 by 43, 8.6 or 4.3 pixels a week for 10, 50 or 100 weeks.
  static SPoint MapGraphPoint(double value, double min, double max, int weekIndex, int weeks);

  SReportsScreen();
  void Start() override;
  void Run(double dt) override;
  void End() override;

  void BuildGraphs();
  void ToggleSeries(bool select, int series);

  int PageShown() const { return page_; }
  int Range() const { return range_; }
  int PointsToDraw() const { return pointsToDraw_; }
  const SPoint* Points(int series) const { return points_[series]; }
  int Slot(int i) const { return slots_[i]; }
  bool IsSelected(int series) const { return selected_[series] != 0; }
  const SBudgetColumns& Budget() const { return budget_; }

 private:
  void DrawBudget();
  void DrawGraphs();
  void ShowPage(int page);

  // The sprite set: the page, the range mark, then one check mark per series.
  enum SPicture : size_t { kPage, kRangeMark, kFirstCheck };

  int page_ = 0;
  SBudgetColumns budget_;
  int pointsToDraw_ = 0;
  SPoint points_[kSeries][kMaxPoints] = {};
  int slots_[kSlots] = {-1, -1, -1};
  int range_ = 10;
  uint8_t selected_[kSeries] = {};
};
