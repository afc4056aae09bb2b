// Benchmarks of the model without screens: a simulated run, saving and loading a long game, one HTML export.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "model/autoplay.h"
#include "model/company.h"
#include "model/game.h"
#include "model/html_export.h"
#include "model/issue.h"
#include "model/save_game.h"
#include "model/word_file.h"

namespace {

void EnsureWords() {
  static bool opened = OpenWordFile("final.wrd", RV_BUILD_DIR "/media");
  (void)opened;
}

// Plays weeks of a game of the choice (kept out of debt), starting a new one (next seed) whenever a game ends.
void PlayWeeks(SGameChoice choice, int weeks) {
  StartChosenGame(choice);
  SAutoPlayer player;
  player.keepSolvent = true;
  for (int week = 0; week < weeks; ++week) {
    if (player.PlayWeek(*gGame).gameOver) {
      ++choice.seed;
      StartChosenGame(choice);
    }
    player.published.clear();
  }
}

// Free play: no deadline, so one game runs the whole time.
SGameChoice FreePlay() {
  SGameChoice choice;
  choice.mode = 0;
  choice.difficulty = 2;
  choice.seed = 42;
  return choice;
}

void BM_Simulate1000Weeks(benchmark::State& state) {
  EnsureWords();
  for (auto _ : state) PlayWeeks(FreePlay(), 1000);
  DeleteGame();
}
BENCHMARK(BM_Simulate1000Weeks)->Unit(benchmark::kMillisecond)->Iterations(3);

// 2,000 weeks of one mode (0 free play, 1 scenario, 2 Enterprise, 3 tutorial) with the built-in player, kept
// solvent, a game that ends followed by the next: weeks per second, and the cost of the last 100 weeks as a
// multiple of the first 100 (last_over_first: the weekly cost should stay flat as the game grows).
void BM_TwoThousandWeeks(benchmark::State& state) {
  EnsureWords();
  constexpr int kWeeks = 2000, kSpan = 100;
  double first = 0, last = 0, total = 0;
  for (auto _ : state) {
    SGameChoice choice = FreePlay();
    choice.mode = int(state.range(0));
    choice.variant = choice.mode == 2 ? 1 : 0;
    StartChosenGame(choice);
    SAutoPlayer player;
    player.keepSolvent = true;
    for (int week = 0; week < kWeeks; ++week) {
      const auto start = std::chrono::steady_clock::now();
      const bool over = player.PlayWeek(*gGame).gameOver;
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      total += seconds;
      if (week < kSpan) first += seconds;
      if (week >= kWeeks - kSpan) last += seconds;
      if (over) {
        ++choice.seed;
        StartChosenGame(choice);
      }
    }
  }
  state.counters["weeks_per_second"] = total > 0 ? kWeeks * double(state.iterations()) / total : 0;
  state.counters["last_over_first"] = first > 0 ? last / first : 0;
  DeleteGame();
}
BENCHMARK(BM_TwoThousandWeeks)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SaveAndLoadAfter500Weeks(benchmark::State& state) {
  EnsureWords();
  PlayWeeks(FreePlay(), 500);
  size_t bytes = 0;
  for (auto _ : state) {
    SSaveWriter writer;
    WriteSavedGame(*gGame, writer);
    bytes = writer.Size();
    SSaveReader reader(writer.Data());
    if (!ReadSavedGame(reader)) state.SkipWithError("the saved game did not read back");
  }
  state.counters["save_bytes"] = double(bytes);
  state.counters["archived_issues"] = double(gGame->archive.size());
  DeleteGame();
}
BENCHMARK(BM_SaveAndLoadAfter500Weeks)->Unit(benchmark::kMillisecond);

// Flat stand-ins of the sizes the page lays out, so the benchmark measures the export itself.
class SFlatPictures : public SPictureSource {
 public:
  bool GetPicture(const std::string& name, SPixelImage& out) override {
    out.width = 165;
    out.height = 132;
    out.pixels.assign(size_t(out.width) * size_t(out.height), uint16_t(0x7BEF + name.size()));
    return true;
  }
};

void BM_ExportIssueAsHtml(benchmark::State& state) {
  EnsureWords();
  SGameChoice choice = FreePlay();
  StartChosenGame(choice);
  SAutoPlayer player;
  for (int week = 0; week < 3; ++week) player.PlayWeek(*gGame);
  const std::string folder = std::string(RV_BUILD_DIR) + "/bench-html";
  SFlatPictures pictures;
  for (auto _ : state) {
    SHtmlExportResult r = ExportIssueAsHtml(folder, gGame->player->name, *gGame->archive.back(), pictures, 0);
    benchmark::DoNotOptimize(r.pageWritten);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  DeleteGame();
}
BENCHMARK(BM_ExportIssueAsHtml)->Unit(benchmark::kMillisecond);

}  // namespace
