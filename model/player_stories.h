// The store of player-written stories, read from the user-content file that the story editor writes.
//
// The file is a headerless run of 49884-byte records: headline (256 bytes), body (1024 bytes), a 56 x 45
// thumbnail (2521 little-endian 16-bit words, the last not a pixel) and a 165 x 132 photo (21781 words,
// the last not a pixel), pixels RGB 5-6-5 row by row from the top. These files are passed between players,
// so every field is bounded: a text without its terminating zero ends at the field's end (255 or 1023
// characters), a partial record at the end is ignored and a file that cannot be read is an empty store.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SSprite;

constexpr size_t kStoryRecordSize = 49884;
constexpr size_t kStoryHeadlineSize = 256;
constexpr size_t kStoryBodySize = 1024;
constexpr size_t kStoryTextSize = kStoryHeadlineSize + kStoryBodySize;  // 1280
constexpr size_t kStorySmallPhotoOffset = 1280;
constexpr size_t kStoryLargePhotoOffset = 6322;
constexpr int kStorySmallWidth = 56, kStorySmallHeight = 45;
constexpr int kStoryLargeWidth = 165, kStoryLargeHeight = 132;
constexpr size_t kStorySmallPixels = 56 * 45;     // 2520
constexpr size_t kStoryLargePixels = 165 * 132;   // 21780
constexpr uint16_t kStoryNoPhotoPixel = 0xFFFF;   // the editor's "photo left to the game"
// The editor writes at most this many records; the records after them are not read.
constexpr size_t kMaxPlayerStories = 2000;

// One story as read from a record.
struct SPlayerStory {
  std::string headline;  // at most 255 characters
  std::string body;      // at most 1023 characters, lines separated by CR LF
  bool hasPhoto = false;  // false exactly when every thumbnail pixel is white (0xFFFF)
  std::vector<uint16_t> smallPixels;  // 2520 pixels when hasPhoto, else empty
  std::vector<uint16_t> largePixels;  // 21780 pixels when hasPhoto, else empty
};

// Reads the whole records of a story file held in memory, at most kMaxPlayerStories; a shorter tail is
// ignored.
std::vector<SPlayerStory> ReadStoryRecords(const uint8_t* data, size_t size);
// Reads a story file, at most kMaxPlayerStories records; a missing or unreadable file, or anything but a
// regular file, gives no stories.
std::vector<SPlayerStory> ReadStoryFile(const std::string& path);

class SUserContent {
 public:
  SUserContent();
  ~SUserContent();
  SUserContent(const SUserContent&) = delete;
  SUserContent& operator=(const SUserContent&) = delete;

  // Reads the user-content file named by the options (or by SetUserContentPath).
  void Load();
  void LoadFile(const std::string& path);
  void LoadFromBytes(const uint8_t* data, size_t size);

  // The texts of story i: null when i is outside the store.
  const char* Headline(int i) const;
  const char* Body(int i) const;
  // A story's own photo sprites, or null when it has none (or i is outside the store). Each sprite owns
  // its surface; the store deletes them when it is replaced.
  SSprite* LargePhoto(int i);
  SSprite* SmallPhoto(int i);
  bool HasOwnPhoto(int i) const;
  const SPlayerStory* Story(int i) const;
  // True when the index names a story of an enabled store.
  bool Names(int i) const { return enabled && i >= 0 && i < count; }

  int32_t count = 0;
  uint8_t enabled = 0;  // 1 when the file held at least one whole record

 private:
  void Take(std::vector<SPlayerStory> stories);
  void ReleasePhotos();

  std::vector<SPlayerStory> stories_;
  std::vector<SSprite*> largePhotos_;
  std::vector<SSprite*> smallPhotos_;
};

// The current store: created and loaded on first use.
SUserContent& GetUserContent();
// Replaces the current store by a freshly loaded one (each default or free-play game).
void ReloadUserContent();
// Frees the store and its photos (at shutdown, before the bitmap cache goes).
void ReleaseUserContent();
// Where Load() looks; the options' user-content path until a path is set here.
void SetUserContentPath(const std::string& path);
std::string UserContentPath();
