// The load screen listing 24 full slots: building the screen (it reads the six labels of its page), its
// start (pictures) and one frame with its rows, against a memcpy of one 800 x 600 16-bit frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/options.h"
#include "frontend/game_hooks.h"
#include "frontend/load_screens.h"
#include "model/autoplay.h"
#include "model/game.h"
#include "model/save_slots.h"
#include "tests/support/headless_game.h"

namespace {

constexpr size_t kOneFrameBytes = size_t(800) * 600 * 2;

void BM_LoadScreenWith24Slots(benchmark::State& state) {
  char pattern[] = "/tmp/rv-load-bench-XXXXXX";
  const char* home = mkdtemp(pattern);
  if (!home) {
    state.SkipWithError("no temporary folder");
    return;
  }
  setenv("HOME", home, 1);
  unsetenv("XDG_DOCUMENTS_DIR");
  ResetOptionsForTests();
  {
    SHeadlessGame shell(MakeGameShellHooks());
    SGameChoice choice;
    choice.seed = 5;
    StartChosenGame(choice);
    SAutoPlayer player;
    player.PlayWeek(*GetGame());
    for (int slot = 1; slot <= kSlotCount; ++slot)
      WriteSlotFile(FormatSlotPath(slot), "A full slot of the benchmark " + std::to_string(slot));
    for (SNode* node = gScreenQueue->firstChild; node; node = node->next)
      if (!node->Has(Dead)) node->End();
    shell.Frame();

    if (state.range(0) == 0) {
      for (auto _ : state) {
        auto* screen = new SLoadGameScreen;
        gScreenQueue->AddChild(screen);
        shell.Frame();  // start and the first frame
        screen->End();
        shell.Frame();  // the empty queue lets it go
      }
    } else {
      auto* screen = new SLoadGameScreen;
      gScreenQueue->AddChild(screen);
      shell.Frame();
      for (auto _ : state) shell.Frame();  // a steady frame of the listed page
      screen->End();
      shell.Frame();
    }
    DeleteGame();
  }
  ResetOptionsForTests();
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
}
// Argument 0: building, starting and one frame; 1: a steady frame of the running screen.
BENCHMARK(BM_LoadScreenWith24Slots)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// An empty frame of the shell, to subtract from the one above.
void BM_LoadScreenEmptyShellFrame(benchmark::State& state) {
  char pattern[] = "/tmp/rv-load-bench-XXXXXX";
  const char* home = mkdtemp(pattern);
  if (!home) {
    state.SkipWithError("no temporary folder");
    return;
  }
  setenv("HOME", home, 1);
  ResetOptionsForTests();
  {
    SHeadlessGame shell(MakeGameShellHooks());
    for (SNode* node = gScreenQueue->firstChild; node; node = node->next)
      if (!node->Has(Dead)) node->End();
    for (auto _ : state) shell.Frame();
  }
  ResetOptionsForTests();
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
}
BENCHMARK(BM_LoadScreenEmptyShellFrame)->Unit(benchmark::kMicrosecond);

void BM_MemcpyOf800x600Frame(benchmark::State& state) {
  std::vector<uint8_t> from(kOneFrameBytes, 1), to(kOneFrameBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kOneFrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kOneFrameBytes));
}
BENCHMARK(BM_MemcpyOf800x600Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
