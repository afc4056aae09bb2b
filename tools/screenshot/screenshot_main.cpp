// rv_screenshot: builds a seeded game, plays some weeks with the built-in player, shows one screen of the
// destination table on the headless backend, runs frames with optional hovers and clicks, and writes the
// last frame as a PNG. The per-user folder is a fresh temporary one unless HOME is kept (--keep-home).
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/options.h"
#include "engine/shell.h"
#include "engine/splash_screen.h"
#include "frontend/game_hooks.h"
#include "model/autoplay.h"
#include "model/save_slots.h"
#include "model/game.h"
#include "model/publishing.h"
#include "platform/core/program_folder.h"
#include "platform/headless/headless_platform.h"
#include "screens/newsroom/destinations.h"
#include "screens/newsroom/screen.h"

namespace {

struct SStep {
  enum Kind { Hover, Click, Frames } kind;
  int x = 0;
  int y = 0;
};

void Usage() {
  std::fprintf(stderr,
               "usage: rv_screenshot --screen NAME --out FILE.png [--arg N] [--mode free|scenario|enterprise|tutorial]\n"
               "       [--variant N] [--difficulty 1-3] [--seed N] [--weeks N] [--days N] [--publish] [--frames N]\n"
               "       [--slot FILE] [--hover X,Y] [--click X,Y] [--wait N] [--keep-home] [--list]\n"
               "Steps (--hover, --click, --wait) run in the order given, after the screen has started.\n");
}

bool ParsePoint(const char* text, int& x, int& y) { return std::sscanf(text, "%d,%d", &x, &y) == 2; }

}  // namespace

int main(int argc, char** argv) {
  std::string screenName;
  std::string out;
  int argument = 0;
  SGameChoice choice;
  choice.seed = 7;
  int weeks = 0;
  int days = 0;
  bool publish = false;
  int frames = 30;
  bool keepHome = false;
  std::string slotFile;
  std::vector<SStep> steps;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    auto next = [&]() -> const char* {
      ++i;
      return value;
    };
    if (flag == "--list") {
      for (int d = 0; d < kDestinationCount; ++d) std::printf("%s\n", DestinationName(static_cast<SDestination>(d)));
      return 0;
    } else if (flag == "--keep-home") {
      keepHome = true;
    } else if (!value) {
      Usage();
      return 2;
    } else if (flag == "--screen") {
      screenName = next();
    } else if (flag == "--out") {
      out = next();
    } else if (flag == "--arg") {
      argument = std::atoi(next());
    } else if (flag == "--mode") {
      const std::string mode = next();
      choice.mode = mode == "scenario" ? 1 : mode == "enterprise" ? 2 : mode == "tutorial" ? 3 : 0;
    } else if (flag == "--variant") {
      choice.variant = std::atoi(next());
    } else if (flag == "--difficulty") {
      choice.difficulty = std::atoi(next());
    } else if (flag == "--seed") {
      choice.seed = static_cast<uint32_t>(std::strtoul(next(), nullptr, 10));
    } else if (flag == "--weeks") {
      weeks = std::atoi(next());
    } else if (flag == "--days") {
      days = std::atoi(next());
    } else if (flag == "--slot") {
      slotFile = next();
    } else if (flag == "--publish") {
      publish = true;
    } else if (flag == "--frames") {
      frames = std::atoi(next());
    } else if (flag == "--hover" || flag == "--click") {
      SStep step{flag == "--hover" ? SStep::Hover : SStep::Click};
      if (!ParsePoint(next(), step.x, step.y)) {
        Usage();
        return 2;
      }
      steps.push_back(step);
    } else if (flag == "--wait") {
      SStep step{SStep::Frames};
      step.x = std::atoi(next());
      steps.push_back(step);
    } else {
      Usage();
      return 2;
    }
  }
  SDestination destination;
  if (out.empty() || !FindDestination(screenName.c_str(), &destination)) {
    Usage();
    return 2;
  }

  std::string home;
  if (!keepHome) {
    char pattern[] = "/tmp/rv-screenshot-XXXXXX";
    if (const char* made = mkdtemp(pattern)) {
      home = made;
      setenv("HOME", made, 1);
      unsetenv("XDG_DOCUMENTS_DIR");
    }
  }

  // The program folder is the build folder this tool sits in, where the media folder is.
  SetProgramFolderForTests(std::filesystem::path(argv[0]).parent_path().string().c_str());
  SHeadlessPlatform backend;
  if (!StartGame(backend.platform, MakeGameShellHooks())) return 1;
  // The splash screens' bundles are loaded at once, so the game's photos find their pictures.
  SkipSplashScreensForTests(gScreenQueue);
  auto frame = [&]() {
    backend.clock.Advance(1.0 / 60.0);
    return PumpMessages();
  };
  StartChosenGame(choice);
  // A saved game in place of the seeded one, loaded as the load screen loads it.
  if (!slotFile.empty() && LoadSlotFile(slotFile) != SSlotResult::kDone) {
    std::fprintf(stderr, "rv_screenshot: %s is no slot file the game can load\n", slotFile.c_str());
    Shutdown();
    return 1;
  }
  SAutoPlayer player;
  for (int week = 0; week < weeks; ++week) player.PlayWeek(*GetGame());
  // Days after the weeks (5 reach the publishing step), then the publishing commit when asked.
  for (int day = 0; day < days; ++day) GetGame()->AdvanceTurn();
  if (publish) CommitPublish(*GetGame());

  SScreen* screen = MakeScreen(destination, argument);
  if (!screen) {
    std::fprintf(stderr, "rv_screenshot: the screen \"%s\" is not built\n", screenName.c_str());
    Shutdown();
    return 1;
  }
  for (SNode* node = gScreenQueue->firstChild; node; node = node->next)
    if (!node->Has(Dead)) node->End();
  gScreenQueue->AddChild(screen);
  backend.input.MoveMouseTo(799, 0);
  for (int i = 0; i < 2; ++i) frame();
  for (const SStep& step : steps) {
    if (step.kind == SStep::Frames) {
      for (int i = 0; i < step.x; ++i) frame();
      continue;
    }
    backend.input.MoveMouseTo(step.x, step.y);
    if (step.kind == SStep::Click) {
      backend.input.SetButton(0, true);
      frame();
      backend.input.SetButton(0, false);
    }
    frame();
  }
  for (int i = 0; i < frames; ++i) frame();
  const bool saved = backend.display.SaveFrontPng(out);
  Shutdown();
  if (!home.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
  }
  if (!saved) {
    std::fprintf(stderr, "rv_screenshot: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
