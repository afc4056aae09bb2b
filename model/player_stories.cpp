// Reads player-written stories from the user-content file and keeps them for the leads that use them.
#include "model/player_stories.h"

#include <algorithm>
#include <cstring>

#include "engine/options.h"
#include "engine/sprite.h"
#include "platform/core/files.h"

namespace {

// Turns the fixed-size records of a story file into texts and photo sprites, kept in one store
// that the whole program shares. Bytes from a file or from memory are parsed into stories first,
// and Take then replaces the store's content and builds the sprites. The store is made and loaded
// on first use, swapped for a fresh one by ReloadUserContent and dropped by ReleaseUserContent.
// Texts and sprites handed out belong to the store, so they must not be kept across any of these
// replacements.
std::string gUserContentPath;
// Kept apart from the path itself, so that an empty path can be set on purpose: it overrides the
// options and gives an empty store.
bool gUserContentPathSet = false;
SUserContent* gUserContent = nullptr;

// Text of a fixed field: up to its first zero, or the whole field less one byte when it has none, so a
// headline is at most 255 and a body at most 1023 characters.
std::string FieldText(const uint8_t* field, size_t size) {
  const void* zero = std::memchr(field, 0, size);
  size_t n = zero ? size_t(static_cast<const uint8_t*>(zero) - field) : size - 1;
  return std::string(reinterpret_cast<const char*>(field), n);
}

void ReadPixels(const uint8_t* at, size_t count, std::vector<uint16_t>& out) {
  // Reads 2 * count bytes, low byte first, whatever the machine's byte order: bytes 1F F8 become
  // 0xF81F.
  out.resize(count);
  for (size_t i = 0; i < count; ++i) out[i] = uint16_t(at[2 * i] | at[2 * i + 1] << 8);
}

}  // namespace

// One record's story.
static SPlayerStory ReadStoryRecord(const uint8_t* record) {
  // Needs a full kStoryRecordSize bytes at record: the large photo's pixels end at 6322 + 2 *
  // 21780 = 49882, just inside it.
  SPlayerStory story;
  story.headline = FieldText(record, kStoryHeadlineSize);
  story.body = FieldText(record + kStoryHeadlineSize, kStoryBodySize);
  ReadPixels(record + kStorySmallPhotoOffset, kStorySmallPixels, story.smallPixels);
  story.hasPhoto = false;
  // A single pixel that is not white is enough for a photo; when there is none, the large picture
  // is not even read.
  for (uint16_t p : story.smallPixels)
    if (p != kStoryNoPhotoPixel) {
      story.hasPhoto = true;
      break;
    }
  if (story.hasPhoto) {
    ReadPixels(record + kStoryLargePhotoOffset, kStoryLargePixels, story.largePixels);
  } else {
    story.smallPixels.clear();
  }
  return story;
}

std::vector<SPlayerStory> ReadStoryRecords(const uint8_t* data, size_t size) {
  std::vector<SPlayerStory> stories;
  if (!data) return stories;
  // The division drops a partial tail: 100000 bytes give 2 records, and the last 232 bytes are
  // ignored.
  const size_t n = std::min(size / kStoryRecordSize, kMaxPlayerStories);
  stories.reserve(n);
  for (size_t k = 0; k < n; ++k) stories.push_back(ReadStoryRecord(data + k * kStoryRecordSize));
  return stories;
}

// Record by record, so a large shared file never sits in memory twice.
std::vector<SPlayerStory> ReadStoryFile(const std::string& path) {
  std::vector<SPlayerStory> stories;
  if (path.empty()) return stories;
  // A shorter tail, or a read error, ends the list.
  ReadFileRecords(path, kStoryRecordSize, kMaxPlayerStories, [&](const uint8_t* record) {
    stories.push_back(ReadStoryRecord(record));
    return true;
  });
  return stories;
}

// ---- SUserContent ----

SUserContent::SUserContent() = default;

SUserContent::~SUserContent() { ReleasePhotos(); }

void SUserContent::ReleasePhotos() {
  for (SSprite*& sprite : largePhotos_) FreeSprite(sprite);
  for (SSprite*& sprite : smallPhotos_) FreeSprite(sprite);
  largePhotos_.clear();
  smallPhotos_.clear();
}

void SUserContent::Take(std::vector<SPlayerStory> stories) {
  // The old sprites go first, because the assign calls below overwrite the store's only pointers
  // to them.
  ReleasePhotos();
  stories_ = std::move(stories);
  count = int32_t(stories_.size());
  enabled = count > 0 ? 1 : 0;
  // Both lists get one entry per story, null where it has no photo, so one index serves all three
  // vectors.
  largePhotos_.assign(stories_.size(), nullptr);
  smallPhotos_.assign(stories_.size(), nullptr);
  for (size_t i = 0; i < stories_.size(); ++i) {
    if (!stories_[i].hasPhoto) continue;
    largePhotos_[i] = CreateSpriteFromPixels(stories_[i].largePixels.data(), kStoryLargeWidth, kStoryLargeHeight);
    smallPhotos_[i] = CreateSpriteFromPixels(stories_[i].smallPixels.data(), kStorySmallWidth, kStorySmallHeight);
  }
}

void SUserContent::Load() { LoadFile(gUserContentPathSet ? gUserContentPath : GetOptions()->userContentPath); }

void SUserContent::LoadFile(const std::string& path) { Take(ReadStoryFile(path)); }

void SUserContent::LoadFromBytes(const uint8_t* data, size_t size) { Take(ReadStoryRecords(data, size)); }

const SPlayerStory* SUserContent::Story(int i) const {
  // Trusts count to equal stories_.size(), which Take sets up; the pointer holds only until the
  // next Take.
  return i >= 0 && i < count ? &stories_[size_t(i)] : nullptr;
}

const char* SUserContent::Headline(int i) const {
  const SPlayerStory* s = Story(i);
  return s ? s->headline.c_str() : nullptr;
}

const char* SUserContent::Body(int i) const {
  const SPlayerStory* s = Story(i);
  return s ? s->body.c_str() : nullptr;
}

bool SUserContent::HasOwnPhoto(int i) const {
  const SPlayerStory* s = Story(i);
  return s && s->hasPhoto;
}

SSprite* SUserContent::LargePhoto(int i) {
  // Also covers the range check, so the index below is within the list.
  if (!HasOwnPhoto(i)) return nullptr;
  return largePhotos_[size_t(i)];
}

SSprite* SUserContent::SmallPhoto(int i) {
  if (!HasOwnPhoto(i)) return nullptr;
  return smallPhotos_[size_t(i)];
}

// ---- the current store ----

SUserContent& GetUserContent() {
  if (!gUserContent) {
    gUserContent = new SUserContent;
    gUserContent->Load();
  }
  return *gUserContent;
}

void ReloadUserContent() {
  // The new store is loaded in full before the old one is deleted, so gUserContent stays usable
  // during the load.
  auto* fresh = new SUserContent;
  fresh->Load();
  delete gUserContent;
  gUserContent = fresh;
}

void ReleaseUserContent() {
  delete gUserContent;
  // Back to null, so that a later GetUserContent builds and loads a new store instead of using the
  // freed one.
  gUserContent = nullptr;
}

void SetUserContentPath(const std::string& path) {
  // Takes effect at the next Load; a store that already exists keeps its stories until then.
  gUserContentPath = path;
  gUserContentPathSet = true;
}

std::string UserContentPath() { return gUserContentPathSet ? gUserContentPath : GetOptions()->userContentPath; }
