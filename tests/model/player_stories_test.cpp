// The player-story store: whole records only, bounded texts, and the white-thumbnail rule for own photos.
#include "model/player_stories.h"

#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "platform/core/surface.h"
#include "tests/support/hostile_files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

void PutPixel(std::vector<uint8_t>& file, size_t record, size_t fieldOffset, size_t pixel, uint16_t value) {
  size_t at = record * kStoryRecordSize + fieldOffset + 2 * pixel;
  file[at] = uint8_t(value);
  file[at + 1] = uint8_t(value >> 8);
}

// n records, each with its headline and body, both photos white (left to the game).
std::vector<uint8_t> Records(size_t n, size_t extra = 0) {
  std::vector<uint8_t> file(n * kStoryRecordSize + extra, 0);
  for (size_t k = 0; k < n; ++k) {
    std::string h = "Headline " + std::to_string(k), b = "Line one\r\nLine two " + std::to_string(k);
    std::memcpy(&file[k * kStoryRecordSize], h.data(), h.size());
    std::memcpy(&file[k * kStoryRecordSize + 256], b.data(), b.size());
    for (size_t p = 0; p < kStorySmallPixels; ++p) PutPixel(file, k, kStorySmallPhotoOffset, p, 0xFFFF);
    for (size_t p = 0; p < kStoryLargePixels; ++p) PutPixel(file, k, kStoryLargePhotoOffset, p, 0xFFFF);
  }
  return file;
}

// Unique per process: ctest runs the test programs side by side.
std::string TempPath(const char* name) {
  return std::string(testing::TempDir()) + "rv_stories_" + std::to_string(getpid()) + "_" + name;
}

}  // namespace

TEST(PlayerStories, WholeRecordsOnlyAndUnreadableFilesAreEmpty) {
  struct Case {
    size_t records, extra, expected;
  } cases[] = {{0, 0, 0}, {0, 100, 0}, {1, 0, 1}, {3, 100, 3}, {2, kStoryRecordSize - 1, 2}};
  for (auto& c : cases) {
    auto file = Records(c.records, c.extra);
    SUserContent store;
    store.LoadFromBytes(file.data(), file.size());
    EXPECT_EQ(store.count, int(c.expected));
    EXPECT_EQ(store.enabled, c.expected > 0 ? 1 : 0);
  }
  SUserContent missing;
  missing.LoadFile(TempPath("no-such-userdata.rv"));
  EXPECT_EQ(missing.count, 0);
  EXPECT_EQ(missing.enabled, 0);
  EXPECT_FALSE(missing.Names(0));
  EXPECT_EQ(missing.Headline(0), nullptr);

  // Read from a real file, through the current store.
  auto file = Records(3, 100);
  std::string path = TempPath("userdata.rv");
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), long(file.size()));
  SetUserContentPath(path);
  ReloadUserContent();
  EXPECT_EQ(GetUserContent().count, 3);
  EXPECT_STREQ(GetUserContent().Headline(2), "Headline 2");
  EXPECT_STREQ(GetUserContent().Body(1), "Line one\r\nLine two 1");
  EXPECT_TRUE(GetUserContent().Names(2));
  EXPECT_FALSE(GetUserContent().Names(3));
  std::remove(path.c_str());
  SetUserContentPath("");
  ReloadUserContent();
  EXPECT_EQ(GetUserContent().count, 0);
}

TEST(PlayerStories, HostileFilesGiveNoStoriesOrTheBoundAtOnce) {
  const std::string path = TempPath("hostile-userdata.rv");
  for (hostile::Kind kind : hostile::AllKinds()) {
    SCOPED_TRACE(hostile::KindName(kind));
    ASSERT_TRUE(hostile::Make(kind, path));
    SUserContent store;
    EXPECT_TRUE(hostile::RunsWithinASecond([&] { store.LoadFile(path); },
                                           kind == hostile::Kind::kFifo ? path : std::string()));
    EXPECT_EQ(store.count, 0);
    EXPECT_EQ(store.enabled, 0);
  }
  std::filesystem::remove_all(path);
  // A file of more records than the editor writes (sparse, so it costs no disk): only the first 2,000.
  ASSERT_TRUE(hostile::MakeSparse(path, off_t(kStoryRecordSize) * 2500 + 7));
  SUserContent store;
  store.LoadFile(path);
  EXPECT_EQ(store.count, int(kMaxPlayerStories));
  std::remove(path.c_str());
  const auto file = Records(2001);
  store.LoadFromBytes(file.data(), file.size());
  EXPECT_EQ(store.count, int(kMaxPlayerStories));
  EXPECT_STREQ(store.Headline(1999), "Headline 1999");
}

TEST(PlayerStories, TextsWithoutTerminatorAreCutAtTheirFields) {
  auto file = Records(1);
  std::memset(&file[0], 'H', 256);
  std::memset(&file[256], 'B', 1024);
  auto stories = ReadStoryRecords(file.data(), file.size());
  ASSERT_EQ(stories.size(), 1u);
  EXPECT_EQ(stories[0].headline, std::string(255, 'H'));
  EXPECT_EQ(stories[0].body, std::string(1023, 'B'));
  file[10] = 0;
  EXPECT_EQ(ReadStoryRecords(file.data(), file.size())[0].headline, std::string(10, 'H'));
}

TEST(PlayerStories, OwnPhotoExactlyWhenTheThumbnailIsNotAllWhite) {
  auto file = Records(3);
  // Story 0: white thumbnail, coloured photo -> no own photo.
  PutPixel(file, 0, kStoryLargePhotoOffset, 500, 0x1234);
  // Story 1: one non-white thumbnail pixel at the very end -> own photo.
  PutPixel(file, 1, kStorySmallPhotoOffset, kStorySmallPixels - 1, 0xF800);
  PutPixel(file, 1, kStoryLargePhotoOffset, 0, 0x07E0);
  // Story 2: only the unused word after the thumbnail differs -> still no own photo.
  PutPixel(file, 2, kStorySmallPhotoOffset, kStorySmallPixels, 0x0000);
  auto stories = ReadStoryRecords(file.data(), file.size());
  ASSERT_EQ(stories.size(), 3u);
  EXPECT_FALSE(stories[0].hasPhoto);
  EXPECT_TRUE(stories[0].largePixels.empty());
  EXPECT_TRUE(stories[1].hasPhoto);
  ASSERT_EQ(stories[1].smallPixels.size(), kStorySmallPixels);
  ASSERT_EQ(stories[1].largePixels.size(), kStoryLargePixels);
  EXPECT_EQ(stories[1].smallPixels.back(), 0xF800);
  EXPECT_EQ(stories[1].largePixels[0], 0x07E0);
  EXPECT_FALSE(stories[2].hasPhoto);
  SUserContent store;
  store.LoadFromBytes(file.data(), file.size());
  EXPECT_FALSE(store.HasOwnPhoto(0));
  EXPECT_TRUE(store.HasOwnPhoto(1));
  EXPECT_EQ(store.LargePhoto(0), nullptr);
  EXPECT_EQ(store.SmallPhoto(7), nullptr);
  // The own photo is a sprite showing a surface of its own with the record's pixels, top row first.
  SSprite* large = store.LargePhoto(1);
  SSprite* small = store.SmallPhoto(1);
  ASSERT_NE(large, nullptr);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large->ownSurface, nullptr);
  EXPECT_EQ(large->ownSurface->Width(), 165);
  EXPECT_EQ(large->ownSurface->PixelAt(0, 0), 0x07E0);
  EXPECT_EQ(large->ownSurface->PixelAt(1, 0), 0xFFFF);
  EXPECT_EQ(small->ownSurface->PixelAt(55, 44), 0xF800);
  EXPECT_EQ(large->keyEnable, 0);
}
