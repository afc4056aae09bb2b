// Story texts: opening and checking the word file at start-up, one story generated, one word-game list.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "model/story_text.h"
#include "model/word_file.h"
#include "platform/core/random.h"

namespace {

// Times opening the word file, generating a story and picking word-game candidates. The benchmarks
// get the file's bytes here before their timed loops start, so reading from disk is not part of
// the measured time. Those that generate stories first open the word file and seed the random
// generator, and each benchmark closes the word file once its loop is over.
std::vector<uint8_t> WordFileBytes() {
  std::ifstream in(std::string(RV_BUILD_DIR) + "/media/final.wrd", std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void BM_OpenWordFile(benchmark::State& state) {
  const auto bytes = WordFileBytes();
  for (auto _ : state) benchmark::DoNotOptimize(OpenWordFileFromBytes(bytes));
  CloseWordFile();
}
BENCHMARK(BM_OpenWordFile)->Unit(benchmark::kMicrosecond);

void BM_GenerateStoryText(benchmark::State& state) {
  OpenWordFileFromBytes(WordFileBytes());
  // Seeded once, outside the loop, so iterations draw on one continuing random sequence.
  SRand(1);
  for (auto _ : state) {
    SStoryText story;
    story.Generate();
    benchmark::DoNotOptimize(story.body[0]);
  }
  CloseWordFile();
}
BENCHMARK(BM_GenerateStoryText);

// The word game's ten candidates for every plain blank of a story.
void BM_CandidateWords(benchmark::State& state) {
  OpenWordFileFromBytes(WordFileBytes());
  SRand(2);
  SStoryText story;
  story.Generate();
  for (auto _ : state) {
    // One iteration covers the whole story: 8 chosen words would mean 80 picks.
    for (int i = 0; i < story.chosenWords.count; ++i)
      for (int k = 0; k < 10; ++k) {
        char word[64];
        int32_t length = 0;
        PickRandomWord(&story.pictureWords, nullptr, story.chosenWords[i].categoryKey, story.chosenWords[i].wordKey,
                       word, &length, false);
        benchmark::DoNotOptimize(word[0]);
      }
  }
  CloseWordFile();
}
BENCHMARK(BM_CandidateWords);

}  // namespace
