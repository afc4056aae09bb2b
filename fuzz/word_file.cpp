// Fuzzes the word file reader and everything that walks the file afterwards: story generation, refills,
// forced redraws and the story text's saved form.
#include <cstdint>
#include <vector>

#include "model/story_text.h"
#include "model/word_file.h"
#include "platform/core/random.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!OpenWordFileFromBytes(std::vector<uint8_t>(data, data + size))) return 0;
  SRand(uint32_t(size));
  for (int n = 0; n < 4; ++n) {
    SStoryText story;
    story.Generate();
    story.FillRandomly();
    story.FillFromChoices();
    for (int i = 0; i < story.pictureWords.count; ++i) {
      SWordList scratch;
      char word[64];
      int32_t length = 0;
      PickRandomWord(&scratch, nullptr, story.pictureWords[i].categoryKey, story.pictureWords[i].wordKey, word,
                     &length, true);
    }
    SSaveWriter w;
    story.Save(w, -1);
    SStoryText loaded;
    SSaveReader r(w.Data());
    loaded.Load(r, -1);
    if (!r.Ok()) __builtin_trap();  // our own save must always load
  }
  CloseWordFile();
  return 0;
}
