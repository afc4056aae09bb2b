// The cost of standing still: the real game on the SDL backend at the main menu with no button under the
// mouse, whose picture does not change from frame to frame. Reports the process's CPU time per second of wall time (1.0 is one core
// kept busy). Needs a display: run it under a virtual X server (xvfb-run -a build/rv_bench
// --benchmark_filter=Idle); without one it says so and reports nothing.
#include <benchmark/benchmark.h>

#include <time.h>

#include "engine/shell.h"
#include "engine/splash_screen.h"
#include "frontend/game_hooks.h"
#include "platform/core/program_folder.h"
#include "platform/sdl/sdl_platform.h"

namespace {

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void BM_IdleStaticScreen(benchmark::State& state) {
  SetProgramFolderForTests(RV_BUILD_DIR);
  SSdlPlatform backend;
  const SShellHooks hooks = MakeGameShellHooks();
  if (!StartGame(backend.platform, hooks)) {
    state.SkipWithError("the game cannot start here (no display?)");
    ResetShellForTests();
    SetProgramFolderForTests("");
    return;
  }
  SkipSplashScreensForTests(gScreenQueue);
  for (int i = 0; i < 30; ++i) PumpMessages();  // the menu is up and its first frames are shown

  double cpu = 0.0, wall = 0.0;
  for (auto _ : state) {
    const double cpuStart = Seconds(CLOCK_PROCESS_CPUTIME_ID), wallStart = Seconds(CLOCK_MONOTONIC);
    while (Seconds(CLOCK_MONOTONIC) - wallStart < 1.0) PumpMessages();
    cpu += Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    wall += Seconds(CLOCK_MONOTONIC) - wallStart;
  }
  state.counters["cpu_per_wall"] = wall > 0.0 ? cpu / wall : 0.0;
  ResetShellForTests();
  SetProgramFolderForTests("");
}
BENCHMARK(BM_IdleStaticScreen)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
