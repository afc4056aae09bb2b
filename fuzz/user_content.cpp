// Fuzzes the reader of player-story files shared between players.
#include <cstdint>

#include "model/player_stories.h"

// Feeds one input to both readers, expecting one record per whole kStoryRecordSize bytes, then
// queries the store from index -1 through count, one step beyond each end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto stories = ReadStoryRecords(data, size);
  if (stories.size() != size / kStoryRecordSize) __builtin_trap();
  for (auto& s : stories)
    if (s.headline.size() > 255 || s.body.size() > 1023) __builtin_trap();
  SUserContent store;
  store.LoadFromBytes(data, size);
  for (int i = -1; i <= store.count; ++i) {
    store.Headline(i);
    store.Body(i);
    store.HasOwnPhoto(i);
  }
  return 0;
}
