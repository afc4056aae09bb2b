// The harness of the screen benchmarks: the whole shell on the headless backend with every screen
// registered and the real bundles, a seeded game, and one screen shown; each benchmark compares a frame of
// its screen with BM_MemcpyOfOneScreen (a memcpy of one 800 x 600 16-bit frame) in the same run.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/input.h"
#include "engine/options.h"
#include "engine/shell.h"
#include "frontend/game_hooks.h"
#include "model/autoplay.h"
#include "model/game.h"
#include "screens/newsroom/destinations.h"
#include "screens/newsroom/screen.h"
#include "tests/support/headless_game.h"

constexpr size_t kScreenFrameBytes = static_cast<size_t>(800) * 600 * 2;

class SScreenBench {
 public:
  // A seeded game of the mode (0 free play, 1 scenario, 2 Enterprise, 3 tutorial), played for weeks.
  explicit SScreenBench(int weeks = 2, int mode = 0, int variant = 0) {
    char pattern[] = "/tmp/rv-bench-XXXXXX";
    if (const char* made = mkdtemp(pattern)) {
      home_ = made;
      setenv("HOME", made, 1);
      unsetenv("XDG_DOCUMENTS_DIR");
    }
    ResetOptionsForTests();
    shell = std::make_unique<SHeadlessGame>(MakeGameShellHooks());
    SGameChoice choice;
    choice.mode = mode;
    choice.variant = variant;
    choice.seed = 7;
    StartChosenGame(choice);
    SAutoPlayer player;
    for (int i = 0; i < weeks; ++i) player.PlayWeek(*GetGame());
  }
  ~SScreenBench() {
    shell.reset();
    DeleteGame();
    ResetOptionsForTests();
    std::error_code ignored;
    if (!home_.empty()) std::filesystem::remove_all(home_, ignored);
  }

  // Ends the queued screens and shows screen alone (it starts in the next frame, which runs).
  SScreen* Show(SScreen* screen) {
    for (SNode* node = gScreenQueue->firstChild; node; node = node->next)
      if (!node->Has(Dead)) node->End();
    gModalCapture = 0;
    if (screen) gScreenQueue->AddChild(screen);
    shell->Frame();
    return screen;
  }
  SScreen* Show(SDestination destination, int argument = 0) { return Show(MakeScreen(destination, argument)); }
  bool Frame() { return shell->Frame(); }
  void MoveMouse(int x, int y) { shell->backend.input.MoveMouseTo(x, y); }

  std::unique_ptr<SHeadlessGame> shell;

 private:
  std::string home_;
};
