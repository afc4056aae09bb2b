// One office frame on the headless shell (the background with its HUD bar, the HUD readouts and
// rollover, a room's rollover animation holding, a room tooltip, and the present) against a memcpy of one
// 16-bit 800 x 600 frame, timed in the same run; the counter "ratio" is how many memcpys one frame costs.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/game_hooks.h"
#include "model/autoplay.h"
#include "model/game.h"
#include "screens/newsroom/office_screen.h"
#include "tests/support/headless_game.h"

namespace {

constexpr size_t kOneFrameBytes = size_t(800) * 600 * 2;

// Seconds per memcpy of one frame, averaged over enough copies to be steady.
double MemcpySeconds() {
  std::vector<uint8_t> from(kOneFrameBytes, 1), to(kOneFrameBytes);
  constexpr int kCopies = 400;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kCopies; ++i) {
    std::memcpy(to.data(), from.data(), kOneFrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kCopies;
}

void BM_OfficeFrame(benchmark::State& state) {
  char pattern[] = "/tmp/rv-office-bench-XXXXXX";
  const char* home = mkdtemp(pattern);
  if (!home) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const char* oldHome = getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  setenv("HOME", home, 1);
  {
    SHeadlessGame shell(MakeGameShellHooks());
    if (!shell.started) {
      state.SkipWithError("the shell did not start");
    } else {
      SGameChoice choice;
      choice.seed = 7;
      SGame* game = StartChosenGame(choice);
      game->eventPending = 0;
      for (SNode* node = gScreenQueue->firstChild; node; node = node->next)
        if (!node->Has(Dead)) node->End();
      gScreenQueue->AddChild(new SOfficeScreen);
      // Rest on the staff room: its enter animation runs, then its hold frame loops and the tooltip shows.
      const SRect& room = SOfficeScreen::Layout::kRoomRects[kRoomStaff];
      shell.backend.input.MoveMouseTo(CentreX(room), CentreY(room));
      shell.Frames(120);
      const double memcpySeconds = MemcpySeconds();
      double frameSeconds = 0;
      for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        shell.Frame();
        frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      }
      const double perFrame = state.iterations() ? frameSeconds / double(state.iterations()) : 0;
      state.counters["memcpy_us"] = memcpySeconds * 1e6;
      state.counters["ratio"] = memcpySeconds > 0 ? perFrame / memcpySeconds : 0;
      for (SNode* node = gScreenQueue->firstChild; node; node = node->next)
        if (!node->Has(Dead)) node->End();
      shell.Frame();
    }
  }
  DeleteGame();
  if (!savedHome.empty()) setenv("HOME", savedHome.c_str(), 1);
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
}
BENCHMARK(BM_OfficeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
