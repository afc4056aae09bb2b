// The public relations room while an act plays (background, HUD, logos, selectors, texts and the animation
// frame), as a ratio to BM_MemcpyOfOneScreen.
#include <benchmark/benchmark.h>

#include "bench/screen_bench.h"
#include "engine/frame_animation.h"
#include "model/company.h"
#include "screens/management/public_relations_screen.h"

namespace {
void BM_PublicRelationsActFrame(benchmark::State& state) {
  SScreenBench bench;
  GetGame()->player->money = 1e9f;
  GetGame()->player->subversionBanWeeks = 0;
  auto* room = static_cast<SPublicRelationsScreen*>(bench.Show(SDestination::PublicRelations));
  bench.MoveMouse(CentreX(SPublicRelationsScreen::Layout::kConfirm), CentreY(SPublicRelationsScreen::Layout::kConfirm));
  bench.shell->backend.input.SetButton(0, true);
  bench.Frame();
  bench.shell->backend.input.SetButton(0, false);
  bench.Frame();
  // Keep the act playing: restart the animation's clock each frame so it never ends.
  for (auto _ : state) {
    if (SNode* animation = room->Animation()) animation->elapsed = 0;
    bench.Frame();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kScreenFrameBytes));
}
BENCHMARK(BM_PublicRelationsActFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
