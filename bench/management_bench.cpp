// One frame of the staff screen with a full page of applicants (seven portraits, the selected one large),
// and one frame of the reports' graphs page with three series over 100 weeks; compare each with
// BM_MemcpyOfOneScreen in the same run.
#include <benchmark/benchmark.h>

#include "bench/screen_bench.h"
#include "model/staff_member.h"
#include "screens/management/reports_screen.h"
#include "screens/management/staff_screen.h"

namespace {

void BM_StaffScreenFullPage(benchmark::State& state) {
  SScreenBench bench(1);
  SGame* game = GetGame();
  while (game->applicants.size() < 7) game->applicants.push_back(new SStaffMember(int32_t(game->applicants.size() % 2)));
  bench.Show(SDestination::Staff);
  bench.MoveMouse(300, 200);
  bench.Frame();
  for (auto _ : state) {
    bench.Frame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StaffScreenFullPage)->Unit(benchmark::kMicrosecond);

void BM_ReportsGraphs(benchmark::State& state) {
  SScreenBench bench(12);
  auto* reports = static_cast<SReportsScreen*>(bench.Show(SDestination::Reports));
  // The graphs page, 100 weeks, three series.
  bench.MoveMouse(CentreX(SReportsScreen::Layout::kGraphsTab), CentreY(SReportsScreen::Layout::kGraphsTab));
  bench.shell->Click(CentreX(SReportsScreen::Layout::kGraphsTab), CentreY(SReportsScreen::Layout::kGraphsTab));
  const SRect& hundred = SReportsScreen::Layout::kRangeButtons[2];
  bench.shell->Click(CentreX(hundred), CentreY(hundred));
  for (int k : {2, 5}) {
    const SRect box = SReportsScreen::Layout::SeriesBox(k);
    bench.shell->Click(CentreX(box), CentreY(box));
  }
  if (!reports || reports->PageShown() != 1 || reports->Range() != 100) state.SkipWithError("graphs page not shown");
  bench.MoveMouse(400, 250);
  for (auto _ : state) {
    bench.Frame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReportsGraphs)->Unit(benchmark::kMicrosecond);

}  // namespace
