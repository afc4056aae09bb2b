// Game model benchmarks: one working day and one whole week of a default game, and lead generation.
#include <benchmark/benchmark.h>

#include "model/company.h"
#include "model/game.h"
#include "model/lead.h"
#include "model/word_file.h"
#include "platform/core/random.h"

namespace {

// Story texts come from the word file when the build has made one; without it leads still get photos.
void OpenWords() {
  static bool tried = false;
  if (tried) return;
  tried = true;
  OpenWordFile("media\\final.wrd", RV_BUILD_DIR);
}

void BM_DayTurn(benchmark::State& state) {
  OpenWords();
  gDifficulty = 2;
  new SGame();
  SRand(99);
  for (auto _ : state) {
    if (gGame->publishingDue) {
      state.PauseTiming();
      gGame->AdvanceTurn();  // the end of the week is measured by the week benchmark
      state.ResumeTiming();
    }
    gGame->AdvanceTurn();
  }
  DeleteGame();
}
BENCHMARK(BM_DayTurn);

void BM_Week(benchmark::State& state) {
  OpenWords();
  gDifficulty = 2;
  new SGame();
  SRand(99);
  for (auto _ : state) {
    for (int day = 0; day < 5; ++day) gGame->AdvanceTurn();
    gGame->AdvanceTurn();
    gGame->ComputeWeeklySales();
    gGame->ComputeSubscribers();
    gGame->RankPapersBySales();
  }
  DeleteGame();
}
BENCHMARK(BM_Week)->Unit(benchmark::kMicrosecond);

void BM_Generate1000Leads(benchmark::State& state) {
  OpenWords();
  gDifficulty = 2;
  new SGame();
  SRand(7);
  for (auto _ : state) {
    std::vector<SLead*> leads;
    leads.reserve(1000);
    for (int i = 0; i < 1000; ++i) {
      auto* lead = new SLead();
      lead->Generate(kPlayerIndex);
      leads.push_back(lead);
    }
    benchmark::DoNotOptimize(leads.data());
    for (SLead* lead : leads) delete lead;
  }
  DeleteGame();
}
BENCHMARK(BM_Generate1000Leads)->Unit(benchmark::kMillisecond);

}  // namespace
