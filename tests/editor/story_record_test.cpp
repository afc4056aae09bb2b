// The story record's layout, its reader rules and the picture reduction to 5-6-5.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "editor/core/picture.h"
#include "editor/core/story.h"
#include "editor/core/story_file.h"
#include "tests/editor/temp_folder.h"

using namespace inkforge;

namespace {

// Joins the bytes low first whatever the host's order. The casts to uint8_t matter where char is
// signed: 0xF8 would otherwise turn into -8 and spoil the result.
uint16_t WordAt(const std::string& bytes, size_t offset) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[offset]) | (static_cast<uint8_t>(bytes[offset + 1]) << 8));
}

// Lays out a record by hand, so the reader is tested without relying on the writer. Text longer
// than its field is cut, and no NUL is added: a 256-character headline fills its field to the end.
std::string RawRecord(const std::string& headline, const std::string& story, uint16_t pixel = 0x1234) {
  std::string r(kStoryRecordSize, '\0');
  std::memcpy(r.data(), headline.data(), std::min<size_t>(headline.size(), 256));
  std::memcpy(r.data() + 256, story.data(), std::min<size_t>(story.size(), 1024));
  // The photos start at 256 + 1024 = 1280. Every word up to the end gets the pixel value, the two
  // unused ones included, so a test can see whether the reader clears them.
  for (size_t i = 1280; i + 1 < kStoryRecordSize; i += 2) {
    r[i] = static_cast<char>(pixel & 0xFF);
    r[i + 1] = static_cast<char>(pixel >> 8);
  }
  return r;
}

}  // namespace

TEST(StoryRecord, WriterPutsFieldsAtTheirOffsetsLittleEndian) {
  TempFolder dir;
  auto story = TStory::Create();
  // The bytes 0x92 and 0x96 are single Windows-1252 characters and must reach the file unchanged.
  StringToCharArray("Mayor \x92s dog \x96 gone", story->Record().Headline, kHeadlineLimit);
  StringToCharArray("Line one\r\nLine two", story->Record().Story, kStoryLimit);
  // Fills the 2520 pixels but not the word behind them, which is checked for zero below.
  for (int i = 0; i < 2520; ++i) story->Record().SmallPhoto[i] = 0xF800;
  for (int i = 0; i < 21780; ++i) story->Record().LargePhoto[i] = 0x07E0;
  ASSERT_EQ(WriteStoryFile(dir.File("a.rv"), {story.get()}), "");
  std::string bytes = dir.Read("a.rv");
  // 256 + 1024 + 2 * 2521 + 2 * 21781 = 49884, each photo counted with its unused word.
  ASSERT_EQ(bytes.size(), 49884u);
  // This string ends at the first NUL, so the comparison also proves that the field is terminated.
  EXPECT_EQ(std::string(bytes.data()), "Mayor \x92s dog \x96 gone");
  EXPECT_EQ(std::string(bytes.data() + 256), "Line one\r\nLine two");
  EXPECT_EQ(WordAt(bytes, 1280), 0xF800);
  EXPECT_EQ(static_cast<uint8_t>(bytes[1280]), 0x00);  // low byte first
  EXPECT_EQ(WordAt(bytes, 1280 + 2 * 2519), 0xF800);
  EXPECT_EQ(WordAt(bytes, 1280 + 2 * 2520), 0);  // the unused word
  // The large photo follows the small one's unused word: 1280 + 2 * 2521 = 6322.
  EXPECT_EQ(WordAt(bytes, 6322), 0x07E0);
  EXPECT_EQ(WordAt(bytes, 6322 + 2 * 21779), 0x07E0);
  // This word sits at 49882, the last two bytes of the record.
  EXPECT_EQ(WordAt(bytes, 6322 + 2 * 21780), 0);
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(StoryRecord, StoringAShorterTextLeavesNoStaleBytes) {
  auto story = TStory::Create();
  StringToCharArray("A much longer old headline", story->Record().Headline, kHeadlineLimit);
  StringToCharArray("New", story->Record().Headline, kHeadlineLimit);
  // "New" takes indexes 0 to 2, so everything from 3 on must have been zeroed, not just the
  // terminator.
  for (int i = 3; i < 256; ++i) EXPECT_EQ(story->Record().Headline[i], 0) << i;
  StringToCharArray("", story->Record().Headline, kHeadlineLimit);
  EXPECT_EQ(story->Record().Headline[0], 0);
  EXPECT_EQ(story->Record().Headline[1], 0);
}

// One input file and what reading it must give. The three texts are compared only when stories is
// not 0.
struct ReaderCase {
  const char* name;
  std::string bytes;
  size_t stories;
  std::string listText;   // of the first story
  std::string headline;   // stored in the first story's record
  std::string body;
};

TEST(StoryFile, ReaderRules) {
  // 255 and 1023 characters are the longest that leave room for the NUL; 256 and 1024 fill their
  // fields completely.
  std::string h255(255, 'H'), s1023(1023, 'S'), h256(256, 'x'), s1024(1024, 'y');
  // The lengths are given because the literals contain a NUL; without them the strings would end
  // at "Hi" and "Body".
  std::string stale = RawRecord(std::string("Hi\0old words", 12), std::string("Body\0stale", 10));
  std::string three = RawRecord("One", "1") + RawRecord("Two", "2") + RawRecord("Three", "3");
  // In the case without a NUL the list text keeps all 256 characters, while the stored headline is
  // cut to 255 to make room for the terminator.
  std::vector<ReaderCase> cases = {
      {"exact limits", RawRecord(h255, s1023), 1, h255, h255, s1023},
      {"fields without a NUL", RawRecord(h256, s1024), 1, h256, h256.substr(0, 255), s1024.substr(0, 1023)},
      {"bytes behind the NUL", stale, 1, "Hi", "Hi", "Body"},
      {"three records and 100 bytes", three + std::string(100, 'z'), 3, "One", "One", "1"},
      {"one byte short", RawRecord("A", "B").substr(0, kStoryRecordSize - 1), 0, "", "", ""},
      {"empty file", "", 0, "", "", ""},
  };
  TempFolder dir;
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write("set.rv", c.bytes);
    TStoryFileResult r = ReadStoryFile(dir.File("set.rv"));
    // An incomplete record at the end is dropped silently: neither the 100 extra bytes, the short
    // record nor the empty file counts as an error.
    EXPECT_EQ(r.error, "");
    EXPECT_FALSE(r.capped);
    // Has to stop the test on a mismatch, since items[0] is used below.
    ASSERT_EQ(r.items.size(), c.stories);
    if (c.stories == 0) continue;
    EXPECT_EQ(r.items[0].text, c.listText);
    const TStoryRecord& rec = r.items[0].story->Record();
    EXPECT_EQ(CharArrayToString(rec.Headline, kHeadlineLimit), c.headline);
    EXPECT_EQ(CharArrayToString(rec.Story, kStoryLimit), c.body);
    // Normalised: NUL-ended, zero behind it, pixels kept, unused words zero.
    for (size_t i = c.headline.size(); i < 256; ++i) ASSERT_EQ(rec.Headline[i], 0) << i;
    for (size_t i = c.body.size(); i < 1024; ++i) ASSERT_EQ(rec.Story[i], 0) << i;
    EXPECT_EQ(rec.SmallPhoto[0], 0x1234);
    EXPECT_EQ(rec.LargePhoto[21779], 0x1234);
    // RawRecord put 0x1234 here as well, so a zero shows that the reader cleared the word.
    EXPECT_EQ(rec.SmallPhoto[2520], 0);
    EXPECT_EQ(rec.LargePhoto[21780], 0);
    // The third headline shows that the reader advances by exactly one record each time.
    if (c.stories == 3) {
      EXPECT_EQ(r.items[2].text, "Three");
    }
  }
}

TEST(StoryFile, WhiteThumbnailMeansGameSuppliedPhoto) {
  TStoryRecord rec{};
  // Without a graphic the photo is filled with white, 0xFFFF, which is what HasOwnPhoto looks for
  // in the thumbnail.
  GraphicToPixels(nullptr, kSmallPhotoWidth, kSmallPhotoHeight, rec.SmallPhoto);
  GraphicToPixels(nullptr, kLargePhotoWidth, kLargePhotoHeight, rec.LargePhoto);
  EXPECT_FALSE(HasOwnPhoto(rec));
  EXPECT_EQ(rec.SmallPhoto[2520], 0);  // the unused words are never written
  EXPECT_EQ(rec.LargePhoto[21780], 0);
  rec.LargePhoto[100] = 0;  // the large photo does not decide
  EXPECT_FALSE(HasOwnPhoto(rec));
  // One bit off white in the very last pixel is enough, so the check must cover the thumbnail to
  // its end.
  rec.SmallPhoto[2519] = 0xFFFE;
  EXPECT_TRUE(HasOwnPhoto(rec));
}

TEST(StoryFile, MissingFileIsAnErrorAndReadOnlyFileReads) {
  TempFolder dir;
  EXPECT_NE(ReadStoryFile(dir.File("none.rv")).error, "");
  dir.Write("friend.rv", RawRecord("Friend", "Text"));
  // With write permission gone, the reader must open the file for reading only.
  std::filesystem::permissions(dir.File("friend.rv"), std::filesystem::perms::owner_read);
  TStoryFileResult r = ReadStoryFile(dir.File("friend.rv"));
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.items.size(), 1u);
}

TEST(StoryFile, RecordsPastTheCapAreNotReadAndTheCapIsReported) {
  TempFolder dir;
  {
    // Creates the empty file that resize_file needs; the unnamed stream closes it at the end of
    // the statement.
    std::ofstream(dir.File("big.rv"), std::ios::binary);
  }
  // One record more than the cap. The added bytes read as zeros, which make valid records with
  // empty texts.
  std::filesystem::resize_file(dir.File("big.rv"), (kMaxStoriesPerFile + 1) * kStoryRecordSize);
  TStoryFileResult r = ReadStoryFile(dir.File("big.rv"));
  EXPECT_TRUE(r.capped);
  // Reaching the cap still delivers the records before it.
  EXPECT_EQ(r.items.size(), kMaxStoriesPerFile);
}

TEST(StoryFile, FailedWriteKeepsTheOldFile) {
  TempFolder dir;
  // The parent folder does not exist, so this fails even with no stories to write.
  EXPECT_NE(WriteStoryFile(dir.File("no/such/folder.rv"), {}), "");
  // The rename target is a folder: the write fails and the folder's content is untouched.
  std::filesystem::create_directory(dir.File("taken.rv"));
  // A file inside makes the folder non-empty and shows whether the failed write disturbed it.
  dir.Write("taken.rv/keep", "x");
  auto story = TStory::Create();
  EXPECT_NE(WriteStoryFile(dir.File("taken.rv"), {story.get()}), "");
  EXPECT_EQ(dir.Read("taken.rv/keep"), "x");
  // Only taken.rv may be left: the listing does not descend into it, and a leftover temporary file
  // would make the count 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(StoryFile, ExportImportRoundTripKeepsEveryByte) {
  TempFolder dir;
  std::vector<std::unique_ptr<TStory>> stories;
  for (int i = 0; i < 3; ++i) {
    auto s = TStory::Create();
    StringToCharArray("Headline " + std::to_string(i), s->Record().Headline, kHeadlineLimit);
    // 1023 characters fill the story up to its terminator, with a different letter for each
    // record.
    StringToCharArray(std::string(1023, static_cast<char>('a' + i)), s->Record().Story, kStoryLimit);
    // Neighbouring pixels and the three stories differ, so shifted or swapped data shows. The
    // large photo's products pass 65535 and wrap in the cast: 21779 * 13 = 283127 becomes 20983.
    for (int p = 0; p < 2520; ++p) s->Record().SmallPhoto[p] = static_cast<uint16_t>(p * 7 + i);
    for (int p = 0; p < 21780; ++p) s->Record().LargePhoto[p] = static_cast<uint16_t>(p * 13 + i);
    stories.push_back(std::move(s));
  }
  // These pointers only borrow; stories owns the records and must outlive the write.
  std::vector<const TStory*> all = {stories[0].get(), stories[1].get(), stories[2].get()};
  ASSERT_EQ(WriteStoryFile(dir.File("set.rv"), all), "");
  TStoryFileResult r = ReadStoryFile(dir.File("set.rv"));
  ASSERT_EQ(r.items.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.items[i].text, "Headline " + std::to_string(i));
    // Compares the whole record, including the zeros behind the texts and the unused words.
    EXPECT_EQ(std::memcmp(&r.items[i].story->Record(), &stories[i]->Record(), kStoryRecordSize), 0) << i;
  }
  // An empty list is a valid set and gives a file of 0 bytes, which the reader accepts as no
  // stories.
  ASSERT_EQ(WriteStoryFile(dir.File("empty.rv"), {}), "");
  EXPECT_EQ(std::filesystem::file_size(dir.File("empty.rv")), 0u);
}

TEST(GraphicToPixels, StretchesToExactlyWxHWithExactColours) {
  // 0x5555 marks words not yet written; the buffer has one word more than the 21780 pixels.
  std::vector<uint16_t> px(kLargePhotoWords, 0x5555);
  GraphicToPixels(nullptr, kLargePhotoWidth, kLargePhotoHeight, px.data());
  EXPECT_EQ(std::count(px.begin(), px.end() - 1, 0xFFFF), 21780);
  EXPECT_EQ(px.back(), 0x5555);  // the unused word is never written

  TPicture empty;
  // Clears the white left by the first call, which would otherwise let the next checks pass by
  // themselves.
  std::fill(px.begin(), px.end(), 0);
  GraphicToPixels(&empty, kLargePhotoWidth, kLargePhotoHeight, px.data());
  EXPECT_EQ(px[0], 0xFFFF);
  EXPECT_EQ(px[21779], 0xFFFF);

  // 2 x 2 with known colours stretched to 4 x 4: each pixel repeated into a 2 x 2 block.
  TPicture four{2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0x123456}};
  uint16_t out[16];
  GraphicToPixels(&four, 4, 4, out);
  // The top 5, 6 and 5 bits of 0x12, 0x34 and 0x56 are 2, 13 and 10, and (2 << 11) | (13 << 5) |
  // 10 = 0x11AA. Target columns 0 to 3 take source columns 0, 0, 1, 1, since x * 2 / 4 rounds
  // down.
  const uint16_t expected[16] = {0xF800, 0xF800, 0x07E0, 0x07E0, 0xF800, 0xF800, 0x07E0, 0x07E0,
                                 0x001F, 0x001F, 0x11AA, 0x11AA, 0x001F, 0x001F, 0x11AA, 0x11AA};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(out[i], expected[i]) << i;

  // 1600 x 100, each column coloured by its index: no proportions kept, columns dropped evenly.
  TPicture wide{1600, 100, std::vector<uint32_t>(160000)};
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 1600; ++x) wide.pixels[y * 1600 + x] = (x < 800) ? 0xFFFFFF : 0x000000;
  wide.pixels[99 * 1600 + 1599] = 0xFF0000;  // bottom-right corner survives the stretch
  // Reuses the larger buffer; the small photo needs only its first 56 * 45 = 2520 words.
  GraphicToPixels(&wide, kSmallPhotoWidth, kSmallPhotoHeight, px.data());
  EXPECT_EQ(px[0], 0xFFFF);
  EXPECT_EQ(px[27], 0xFFFF);  // 27 * 1600 / 56 = 771
  EXPECT_EQ(px[28], 0x0000);  // 28 * 1600 / 56 = 800
  EXPECT_EQ(px[44 * 56 + 55], 0x0000);  // (1571, 97): not the corner
  std::vector<uint16_t> same(160000);
  GraphicToPixels(&wide, 1600, 100, same.data());  // same size: unchanged
  EXPECT_EQ(same[99 * 1600 + 1599], 0xF800);
}

TEST(GraphicToPixels, RoundTripThroughABitmapKeepsEveryPixel) {
  // 256 x 256 pixels hold each 16-bit value exactly once, so every 5-6-5 colour is tried.
  std::vector<uint16_t> in(65536), out(65536);
  for (int i = 0; i < 65536; ++i) in[i] = static_cast<uint16_t>(i);
  TPicture bmp;
  PixelsToBitmap(bmp, 256, 256, in.data());
  // At equal size nothing is stretched, so only the colour conversion is tested: widening a field
  // to 8 bits and reducing it again must give the same field.
  GraphicToPixels(&bmp, 256, 256, out.data());
  EXPECT_EQ(in, out);
}
