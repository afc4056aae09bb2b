// The cost of standing still: the real game on the SDL backend at the main menu, with the pointer away from
// the buttons (argument 0: the picture does not change from frame to frame) or resting on New Game
// (argument 1: its rollover animation plays). Reports the process's CPU time per second of wall time (1.0 is one core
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
  if (SDL_Window* window = backend.window.Handle()) {
    if (state.range(0) == 0) SDL_WarpMouseInWindow(window, 790, 590);
    else SDL_WarpMouseInWindow(window, 408, 310);
  }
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
BENCHMARK(BM_IdleStaticScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Start-up on the SDL backend: the window, sound, display, input and the game up to the first splash
// frame presented (the first frame the loop runs). Without a window manager (a bare virtual X server) this
// must not wait for one.
void BM_StartUpToFirstSplashFrame(benchmark::State& state) {
  SetProgramFolderForTests(RV_BUILD_DIR);
  const SShellHooks hooks = MakeGameShellHooks();
  for (auto _ : state) {
    SSdlPlatform backend;
    if (!StartGame(backend.platform, hooks)) {
      state.SkipWithError("the game cannot start here (no display?)");
      break;
    }
    PumpMessages();
    state.PauseTiming();
    ResetShellForTests();
    state.ResumeTiming();
  }
  ResetShellForTests();
  SetProgramFolderForTests("");
}
BENCHMARK(BM_StartUpToFirstSplashFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
