// Fuzzes the story text's saved form: whatever a save file holds, loading fails or yields a text that saves
// and loads again.
#include <cstdint>

#include "model/story_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SStoryText story;
  SSaveReader r(data, size);
  story.Load(r, -1);
  if (!r.Ok()) return 0;
  SSaveWriter w;
  story.Save(w, -1);
  SStoryText again;
  SSaveReader r2(w.Data());
  again.Load(r2, -1);
  if (!r2.Ok()) __builtin_trap();
  return 0;
}
