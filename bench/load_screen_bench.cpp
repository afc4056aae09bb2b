// The load screen listing 24 full slots, against BM_MemcpyOfOneScreen: building the screen (it reads the
// six labels of its page), its start (its pictures) and its first frame; and a steady frame of the list.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/screen_bench.h"
#include "frontend/load_screens.h"
#include "model/save_slots.h"

namespace {

void WriteAllSlots() {
  for (int slot = 1; slot <= kSlotCount; ++slot)
    WriteSlotFile(FormatSlotPath(slot), "A full slot of the benchmark " + std::to_string(slot));
}

void BM_LoadScreenStartWith24Slots(benchmark::State& state) {
  SScreenBench bench(1);
  WriteAllSlots();
  bench.Show(nullptr);
  for (auto _ : state) {
    auto* screen = new SLoadGameScreen;
    gScreenQueue->AddChild(screen);
    bench.Frame();  // its start and first frame
    screen->End();
    bench.Frame();  // the queue lets it go
  }
}
BENCHMARK(BM_LoadScreenStartWith24Slots)->Unit(benchmark::kMicrosecond);

void BM_LoadScreenFrameWith24Slots(benchmark::State& state) {
  SScreenBench bench(1);
  WriteAllSlots();
  bench.Show(SDestination::LoadGame);
  bench.MoveMouse(568, 457);  // over Select: its rollover shows
  for (auto _ : state) bench.Frame();
}
BENCHMARK(BM_LoadScreenFrameWith24Slots)->Unit(benchmark::kMicrosecond);

}  // namespace
