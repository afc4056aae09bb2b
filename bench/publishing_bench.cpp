// The publishing screens' frames and the autosave's slot file: a paper assembly frame with a full ten-page
// issue and a newsstand frame, each reported as a multiple of a memcpy of one 16-bit frame measured in
// the same run (counter x_memcpy), and writing and reading a slot after 500 weeks of play.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/game_hooks.h"
#include "model/autoplay.h"
#include "model/company.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/issue_assembly.h"
#include "model/lead.h"
#include "model/publishing.h"
#include "model/save_slots.h"
#include "screens/newsroom/newsstand_screen.h"
#include "screens/newsroom/paper_assembly_screen.h"
#include "tests/support/headless_game.h"

namespace {

constexpr size_t kOneFrameBytes = 800 * 600 * 2;

// Seconds of one memcpy of a 16-bit frame, the best of many.
double MemcpySeconds() {
  std::vector<uint8_t> from(kOneFrameBytes, 1), to(kOneFrameBytes);
  double best = 1e9;
  for (int i = 0; i < 200; ++i) {
    const auto start = std::chrono::steady_clock::now();
    std::memcpy(to.data(), from.data(), kOneFrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// A temporary home for the options and saves, given back when the run ends.
struct STempHome {
  STempHome() {
    char pattern[] = "/tmp/rv-bench-XXXXXX";
    if (const char* made = mkdtemp(pattern)) path = made;
    setenv("HOME", path.c_str(), 1);
  }
  ~STempHome() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

// A game at its publishing step with ten pages, every slot filled.
void FullIssueGame() {
  SGameChoice choice;
  choice.seed = 5;
  SGame* game = StartChosenGame(choice);
  game->player->pages = 10;
  while (!game->publishingDue) game->AdvanceTurn();
  while (game->player->leads.size() < 24) {
    SLead* lead = new SLead();
    lead->Generate(-1);
    game->player->leads.push_back(lead);
  }
  for (SLead* lead : game->player->leads) lead->ratingA = lead->ratingC = 4;
  AutoFillIssue(*game->player, *game->player->currentIssue);
}

void RunScreenFrames(benchmark::State& state, SHeadlessGame& shell, SScreen* screen) {
  // The screen alone heads the queue (the menu the shell starts with is ended).
  for (SNode* node = gScreenQueue->firstChild; node; node = node->next)
    if (!node->Has(Dead)) node->End();
  gScreenQueue->AddChild(screen);
  shell.backend.input.MoveMouseTo(400, 300);
  shell.Frames(10);
  if (screen->HasEnded() || gScreenQueue->firstChild != screen) state.SkipWithError("the screen is not running");
  const double memcpySeconds = MemcpySeconds();
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    shell.Frame();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (state.iterations() > 0) state.counters["x_memcpy"] = seconds / double(state.iterations()) / memcpySeconds;
}

void BM_PaperAssemblyFrameFullIssue(benchmark::State& state) {
  STempHome home;
  SHeadlessGame shell(MakeGameShellHooks());
  FullIssueGame();
  RunScreenFrames(state, shell, new SPaperAssemblyScreen);
  DeleteGame();
}
BENCHMARK(BM_PaperAssemblyFrameFullIssue)->Unit(benchmark::kMicrosecond);

void BM_NewsstandFrame(benchmark::State& state) {
  STempHome home;
  SHeadlessGame shell(MakeGameShellHooks());
  FullIssueGame();
  CommitPublish(*GetGame());
  RunScreenFrames(state, shell, new SNewsstandScreen);
  DeleteGame();
}
BENCHMARK(BM_NewsstandFrame)->Unit(benchmark::kMicrosecond);

// A game of 500 weeks (kept solvent so it lasts), for the slot benchmarks.
void LongGame() {
  SGameChoice choice;
  choice.seed = 11;
  StartChosenGame(choice);
  SAutoPlayer player;
  player.keepSolvent = true;
  for (int week = 0; week < 500; ++week) player.PlayWeek(*GetGame());
}

void BM_WriteSlotAfter500Weeks(benchmark::State& state) {
  STempHome home;
  LongGame();
  const std::string path = home.path + "/save2.dat";
  for (auto _ : state) benchmark::DoNotOptimize(WriteSlotFile(path, "bench"));
  state.counters["bytes"] = double(std::filesystem::file_size(path));
  DeleteGame();
}
BENCHMARK(BM_WriteSlotAfter500Weeks)->Unit(benchmark::kMillisecond);

void BM_ReadSlotAfter500Weeks(benchmark::State& state) {
  STempHome home;
  LongGame();
  const std::string path = home.path + "/save2.dat";
  WriteSlotFile(path, "bench");
  for (auto _ : state) {
    if (LoadSlotFile(path) != SSlotResult::kDone) state.SkipWithError("the slot did not load");
  }
  DeleteGame();
}
BENCHMARK(BM_ReadSlotAfter500Weeks)->Unit(benchmark::kMillisecond);

// A slot of a long game: 2,000 weeks kept solvent, read back whole (the file and the game it holds).
void BM_ReadSlotAfter2000Weeks(benchmark::State& state) {
  STempHome home;
  SGameChoice choice;
  choice.seed = 5;
  StartChosenGame(choice);
  SAutoPlayer player;
  player.keepSolvent = true;
  for (int week = 0; week < 2000; ++week) player.PlayWeek(*GetGame());
  const std::string path = home.path + "/save2.dat";
  WriteSlotFile(path, "bench");
  for (auto _ : state) {
    if (LoadSlotFile(path) != SSlotResult::kDone) state.SkipWithError("the slot did not load");
  }
  state.counters["bytes"] = double(std::filesystem::file_size(path));
  DeleteGame();
}
BENCHMARK(BM_ReadSlotAfter2000Weeks)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
