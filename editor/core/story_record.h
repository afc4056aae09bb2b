// The fixed-size story record shared with the game, and the conversions between its text fields and strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace inkforge {

constexpr int kHeadlineLimit = 255;   // characters; the field holds one more byte for the NUL
constexpr int kStoryLimit = 1023;
constexpr int kSmallPhotoWidth = 56;
constexpr int kSmallPhotoHeight = 45;
constexpr int kLargePhotoWidth = 165;
constexpr int kLargePhotoHeight = 132;
constexpr int kSmallPhotoWords = kSmallPhotoWidth * kSmallPhotoHeight + 1;  // the last word is unused
constexpr int kLargePhotoWords = kLargePhotoWidth * kLargePhotoHeight + 1;
constexpr uint16_t kWhite565 = 0xFFFF;

// In memory the pixel words are host order; story files hold them little-endian (see story_file.cpp).
struct TStoryRecord {
  char Headline[kHeadlineLimit + 1];
  char Story[kStoryLimit + 1];
  uint16_t SmallPhoto[kSmallPhotoWords];
  uint16_t LargePhoto[kLargePhotoWords];
};

constexpr size_t kStoryRecordSize = 49884;
static_assert(sizeof(TStoryRecord) == kStoryRecordSize);
static_assert(offsetof(TStoryRecord, Story) == 256);
static_assert(offsetof(TStoryRecord, SmallPhoto) == 1280);
static_assert(offsetof(TStoryRecord, LargePhoto) == 6322);

// Stores text (Windows-1252 bytes) into a text field, cut to limit characters and ended by a NUL. The
// whole field is zeroed first, so no bytes of an older, longer text stay behind the NUL.
void StringToCharArray(const std::string& text, char* field, int limit);

// The text of a field up to its first NUL, never past the field's limit + 1 bytes.
std::string CharArrayToString(const char* field, int limit);

// True when the story has a photo of its own: some thumbnail pixel is not white.
bool HasOwnPhoto(const TStoryRecord& record);

}  // namespace inkforge
