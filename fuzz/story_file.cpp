// Fuzz target: the story-file reader over any bytes, and the normalisation of every record it yields.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "editor/core/story_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  inkforge::TStoryFileResult result = inkforge::ParseStoryBytes(data, size);
  for (const inkforge::TStoryItem& item : result.items) {
    const inkforge::TStoryRecord& r = item.story->Record();
    // Every text is NUL-ended inside its field and the unused words are zero.
    if (item.text.size() > 256 || std::memchr(r.Headline, 0, 256) == nullptr ||
        std::memchr(r.Story, 0, 1024) == nullptr || r.SmallPhoto[2520] != 0 || r.LargePhoto[21780] != 0)
      __builtin_trap();
    (void)inkforge::HasOwnPhoto(r);
  }
  return 0;
}
