// One frame of the archive's issue viewer (an issue of a played game, its stories with their photos) and of
// the newsstand's viewer of the player's issue; compare with BM_MemcpyOfOneScreen in the same run.
#include <benchmark/benchmark.h>

#include "bench/screen_bench.h"

namespace {

void ViewerFrames(benchmark::State& state, SDestination destination, int argument) {
  SScreenBench bench(4);
  if (!bench.Show(destination, argument)) {
    state.SkipWithError("no viewer");
    return;
  }
  bench.MoveMouse(400, 300);
  bench.Frame();
  for (auto _ : state) {
    bench.Frame();
    benchmark::ClobberMemory();
  }
}

void BM_ArchiveIssueViewerFrame(benchmark::State& state) { ViewerFrames(state, SDestination::ArchiveIssueViewer, 0); }
BENCHMARK(BM_ArchiveIssueViewerFrame)->Unit(benchmark::kMicrosecond);

void BM_NewsstandIssueViewerFrame(benchmark::State& state) {
  ViewerFrames(state, SDestination::NewsstandIssueViewer, -1);
}
BENCHMARK(BM_NewsstandIssueViewerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
