// Text-field conversions of the story record.
#include "editor/core/story_record.h"

#include <algorithm>
#include <cstring>

namespace inkforge {

void StringToCharArray(const std::string& text, char* field, int limit) {
  std::memset(field, 0, static_cast<size_t>(limit) + 1);
  // At most limit bytes are copied into limit + 1 zeroed ones, so a 300-byte headline fills bytes
  // 0 to 254 and byte 255 stays the NUL.
  size_t n = std::min(text.size(), static_cast<size_t>(limit));
  std::memcpy(field, text.data(), n);
}

std::string CharArrayToString(const char* field, int limit) {
  size_t size = static_cast<size_t>(limit) + 1;
  const void* nul = std::memchr(field, 0, size);
  size_t n = nul ? static_cast<size_t>(static_cast<const char*>(nul) - field) : size;
  return std::string(field, n);
}

bool HasOwnPhoto(const TStoryRecord& record) {
  // Compares 56 * 45 = 2520 pixels and leaves out the unused last word.
  for (int i = 0; i < kSmallPhotoWidth * kSmallPhotoHeight; ++i)
    if (record.SmallPhoto[i] != kWhite565) return true;
  return false;
}

}  // namespace inkforge
