// The reference of the screen benchmarks: a memcpy of one 800 x 600 16-bit frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/screen_bench.h"

namespace {
void BM_MemcpyOfOneScreen(benchmark::State& state) {
  std::vector<uint8_t> from(kScreenFrameBytes, 1), to(kScreenFrameBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kScreenFrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kScreenFrameBytes));
}
BENCHMARK(BM_MemcpyOfOneScreen)->Unit(benchmark::kMicrosecond);
}  // namespace
