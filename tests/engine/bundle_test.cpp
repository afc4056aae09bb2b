// Reading bundle archives: well-formed bundles from the writer, and short, corrupt and hostile files.
#include "engine/bundle.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/bitmap_wrapper.h"
#include "engine/type_registry.h"
#include "media/pictures/bundle_writer.h"
#include "tests/support/hostile_files.h"

namespace {
// Builds small bundle archives in memory, damages chosen bytes and checks what SBundle still reads
// from the file. SBundleWriter produces the bytes, the offset helpers find the fields to change,
// and the fixture's Open writes the result to a temporary path and loads it. The layout assumed
// here is a 15-byte header with the entry count at byte 11, then 9-byte directory rows whose
// offset starts at their second byte, then the entries. Entries are read through the type
// registry, which the fixture rebuilds for each test.
std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("rv_bundle_test_" + std::to_string(::getpid()) + "_" + name)).string();
}

// Truncates first, so a shorter damaged bundle never keeps the tail of the one written before it
// to the same path.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// Only the top byte needs the cast: the others fit in an int after shifting, but a byte of 0x80 or
// more shifted by 24 would not.
uint32_t GetU32(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

SBundlePicture Picture(const std::string& name, int w, int h, uint16_t fill, bool keyed = false) {
  SBundlePicture p;
  p.name = name;
  p.width = w;
  p.height = h;
  p.keyed = keyed;
  p.key = 0xF81F;
  p.pixels.assign(static_cast<size_t>(w * h), fill);
  return p;
}

// Three bitmaps "first" 4x3, "second" 2x2 (keyed) and "third" 1x1.
std::vector<uint8_t> ThreeBitmaps() {
  SBundleWriter writer;
  writer.Add(Picture("first", 4, 3, 0x1234));
  writer.Add(Picture("second", 2, 2, 0x0F0F, true));
  writer.Add(Picture("third", 1, 1, 0xFFFF));
  return writer.Bytes();
}

size_t EntryOffset(const std::vector<uint8_t>& bytes, int i) { return GetU32(bytes, 15 + 9 * static_cast<size_t>(i) + 1); }
// Position of an entry's bitmap payload (after u8, length, name, type id).
size_t PayloadOffset(const std::vector<uint8_t>& bytes, int i) {
  const size_t at = EntryOffset(bytes, i);
  // The 3 covers the u8, the length byte and the type id. For "first", with 5 name bytes, the
  // payload starts 8 bytes into the entry.
  return at + 3 + bytes[at + 1];
}

class BundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Drops whatever an earlier test registered, so that the ids used by the tests, such as 2 for
    // int, hold.
    DestroyTypeRegistry();
    RegisterBitmapWrapperType();
  }
  void TearDown() override {
    bundle.Close();
    std::remove(path.c_str());
    DestroyTypeRegistry();
  }
  // DamagedBundlesFailEntryByEntry calls this repeatedly with no Close between, so it counts on
  // bundle.Open replacing the directory of the previous file.
  void Open(const std::vector<uint8_t>& bytes) {
    WriteBytes(path, bytes);
    bundle.Open(path.c_str());
  }
  // The names of the entries that yield a bitmap with pixels.
  std::vector<std::string> Readable() {
    std::vector<std::string> names;
    for (int i = 0; i < bundle.entryCount(); ++i) {
      SEntryObjectPtr entry = bundle.ReadEntry(i, 0);
      // The type is compared before the cast, since an entry may hold another type such as an int.
      // The null test covers entries that fail to read.
      if (entry && entry->type() == BitmapWrapperType() && entry->As<SBitmapWrapper>()->pixels)
        names.push_back(bundle.EntryName(i));
    }
    return names;
  }
  std::string path = TempPath("bundle.bld");
  SBundle bundle;
};

TEST_F(BundleTest, WhatIsNoRegularFileOpensAsAnEmptyBundleAtOnce) {
  for (hostile::Kind kind : hostile::AllKinds()) {
    SCOPED_TRACE(hostile::KindName(kind));
    ASSERT_TRUE(hostile::Make(kind, path));
    // A FIFO opened for reading blocks until a writer comes, hence the time limit. Only that kind
    // passes its path to the helper.
    EXPECT_TRUE(hostile::RunsWithinASecond([&] { bundle.Open(path.c_str()); },
                                           kind == hostile::Kind::kFifo ? path : std::string()));
    EXPECT_EQ(bundle.entryCount(), 0);
    EXPECT_EQ(bundle.ReadEntry(0, 0), nullptr);
    bundle.Close();
  }
  std::filesystem::remove_all(path);
}

TEST_F(BundleTest, TypeRegistryIdsFollowTheGamesRegistrationOrder) {
  // An entry stores its type as one of these ids, so the position in this list is part of the file
  // format: 2 has to stay int.
  const char* expected[] = {"SBitmapWrapper", "char", "int", "short", "float", "double", "long", "string"};
  for (int id = 0; id < 8; ++id) {
    const STypeDescriptor* type = GetTypeRegistry()->FindById(id);
    ASSERT_NE(type, nullptr) << id;
    EXPECT_EQ(type->name, expected[id]);
  }
  EXPECT_EQ(GetTypeRegistry()->FindById(8), nullptr);
  // The bitmap type comes last in the list although its id is 0.
  EXPECT_EQ(GetTypeRegistry()->At(GetTypeRegistry()->Count() - 1)->name, "SBitmapWrapper");
  EXPECT_EQ(RegisterBitmapWrapperType(), GetTypeRegistry()->FindById(0));  // not registered twice
}

TEST_F(BundleTest, ReadsWhatTheWriterWrote) {
  Open(ThreeBitmaps());
  ASSERT_EQ(bundle.entryCount(), 3);
  EXPECT_EQ(bundle.directoryEnd(), 15 + 9 * 3);
  EXPECT_EQ(bundle.FindEntry("second"), 1);
  EXPECT_EQ(bundle.FindEntry("Second"), -1);
  SEntryObjectPtr entry = bundle.ReadEntryByName("first", 0);
  ASSERT_TRUE(entry);
  const SBitmapWrapper* first = entry->As<SBitmapWrapper>();
  EXPECT_EQ(first->width, 4);
  EXPECT_EQ(first->height, 3);
  EXPECT_EQ(first->byteSize, 24);
  // The pitch follows from the byte size over the height, 24 / 3 = 8 bytes a row.
  EXPECT_EQ(first->pitch, 8);
  EXPECT_EQ(first->keyEnable, 0);
  ASSERT_NE(first->pixels, nullptr);
  EXPECT_EQ(first->pixels[0], 0x34);
  // Pixels are little-endian 16-bit values, so 0x1234 is stored as 0x34, 0x12 and byte 23 is the
  // high half of the twelfth pixel.
  EXPECT_EQ(first->pixels[23], 0x12);
  SEntryObjectPtr keyed = bundle.ReadEntry(1, 0);
  ASSERT_TRUE(keyed);
  EXPECT_EQ(keyed->As<SBitmapWrapper>()->keyEnable, 1);
  EXPECT_EQ(keyed->As<SBitmapWrapper>()->ColourKey(), 0xF81Fu);  // key bytes read signed, packed unsigned
  // Header only: the size without the pixels.
  SEntryObjectPtr header = bundle.ReadEntry(0, kReadHeaderOnly);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->As<SBitmapWrapper>()->pixels, nullptr);
  EXPECT_EQ(header->As<SBitmapWrapper>()->byteSize, 24);
  // Entry sizes run to the next larger offset; the last is the largest int.
  const std::vector<uint8_t> bytes = ThreeBitmaps();
  EXPECT_EQ(bundle.EntrySize(0), static_cast<int>(EntryOffset(bytes, 1) - EntryOffset(bytes, 0)));
  EXPECT_EQ(bundle.EntrySize(2), INT_MAX);
}

TEST_F(BundleTest, ValueTypesAndUnknownTypes) {
  SBundleWriter writer;
  writer.AddRaw("answer", 2, {42, 0, 0, 0});
  writer.AddRaw("mystery", 99, {1, 2, 3});
  writer.AddRaw("", 1, {'x'});           // the empty name
  writer.AddRaw("short int", 2, {42});   // an int cut short by the end of the file
  Open(writer.Bytes());
  ASSERT_EQ(bundle.entryCount(), 4);
  SEntryObjectPtr answer = bundle.ReadEntry(0, 0);
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer->As<int32_t>(), 42);
  EXPECT_FALSE(bundle.ReadEntry(1, 0));
  EXPECT_EQ(bundle.FindEntry(""), 2);
  ASSERT_TRUE(bundle.ReadEntry(2, 0));
  EXPECT_FALSE(bundle.ReadEntry(3, 0));
  EXPECT_FALSE(bundle.ReadEntry(-1, 0));
  EXPECT_FALSE(bundle.ReadEntry(4, 0));
}

// Each case damages the three-bitmap bundle; the entries that must still read are listed.
struct SDamage {
  const char* what;
  std::function<void(std::vector<uint8_t>&)> damage;
  int entries;                      // entries in the directory afterwards; -1: any number
  std::vector<std::string> usable;  // entries that still give their pixels
};

TEST_F(BundleTest, DamagedBundlesFailEntryByEntry) {
  // Each damage edits a fresh copy. Truncating to 15 + 9 + 4 bytes leaves one whole row, so one
  // entry is counted, but its data is gone and nothing is usable.
  const std::vector<SDamage> cases = {
      {"offset 0 ends the directory", [](auto& b) { PutU32(b, 15 + 9 + 1, 0); }, 1, {"first"}},
      {"truncated in the last pixels", [](auto& b) { b.resize(b.size() - 1); }, 3, {"first", "second"}},
      {"truncated inside the directory", [](auto& b) { b.resize(15 + 9 + 4); }, 1, {}},
      {"truncated inside the header", [](auto& b) { b.resize(12); }, 0, {}},
      {"empty file", [](auto& b) { b.clear(); }, 0, {}},
      {"offset past the end", [](auto& b) { PutU32(b, 15 + 1, static_cast<uint32_t>(b.size() + 100)); }, 3,
       {"second", "third"}},
      {"offset at the very end", [](auto& b) { PutU32(b, 15 + 9 + 1, static_cast<uint32_t>(b.size() - 1)); }, 3,
       {"first", "third"}},
      {"negative name length", [](auto& b) { b[EntryOffset(b, 1) + 1] = 0xF0; }, 3, {"first", "third"}},
      {"name length past the end",
       [](auto& b) {
         // The last entry has fewer than 127 bytes after its length, so the name would run past
         // the file; the earlier entries stay readable.
         b[EntryOffset(b, 2) + 1] = 127;
       },
       3, {"first", "second"}},
      {"height 0", [](auto& b) { PutU32(b, PayloadOffset(b, 0) + 4, 0); }, 3, {"second", "third"}},
      {"width 0", [](auto& b) { PutU32(b, PayloadOffset(b, 0), 0); }, 3, {"second", "third"}},
      {"byte size not width x 2 x height", [](auto& b) { PutU32(b, PayloadOffset(b, 0) + 8, 12); }, 3,
       {"second", "third"}},
      {"padded rows: 8 bytes a row for 3 pixels", [](auto& b) { PutU32(b, PayloadOffset(b, 0), 3); }, 3,
       {"first", "second", "third"}},
      {"rows shorter than their pixels",
       [](auto& b) {
         // Four pixels need 8 bytes a row, but 12 bytes over 2 rows give only 6.
         PutU32(b, PayloadOffset(b, 0), 4);
         PutU32(b, PayloadOffset(b, 0) + 4, 2);
         PutU32(b, PayloadOffset(b, 0) + 8, 12);
       },
       3, {"second", "third"}},
      {"huge sizes that multiply past 32 bits",
       [](auto& b) {
         // 0x80000000 x 2 x 2 is 2 to the power 33, whose low 32 bits are 0 and match the stored
         // byte size. Only wider arithmetic, or a check that rejects the width itself, sees the
         // mismatch.
         PutU32(b, PayloadOffset(b, 0), 0x80000000u);
         PutU32(b, PayloadOffset(b, 0) + 4, 2);
         PutU32(b, PayloadOffset(b, 0) + 8, 0);
       },
       3, {"second", "third"}},
      {"byte size beyond the file",
       [](auto& b) {
         // These sizes agree with each other, 4000 x 2 x 4000 = 32000000 bytes, so it takes a
         // comparison with the file's length to reject the entry.
         PutU32(b, PayloadOffset(b, 0), 4000);
         PutU32(b, PayloadOffset(b, 0) + 4, 4000);
         PutU32(b, PayloadOffset(b, 0) + 8, 4000u * 2 * 4000);
       },
       3, {"second", "third"}},
      {"entry count far beyond the file", [](auto& b) { PutU32(b, 11, 0xFFFFFFFFu); }, -1,
       {"first", "second", "third"}},
      {"unregistered type id", [](auto& b) { b[PayloadOffset(b, 1) - 1] = 0x55; }, 3, {"first", "third"}},
  };
  for (const SDamage& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes = ThreeBitmaps();
    c.damage(bytes);
    Open(bytes);
    if (c.entries >= 0) {
      EXPECT_EQ(bundle.entryCount(), c.entries);
    }
    std::vector<std::string> readable = Readable();
    // With the count overwritten, later rows are read out of entry data and their number is not
    // fixed, so only the leading names are compared.
    if (c.entries < 0 && readable.size() > c.usable.size()) readable.resize(c.usable.size());
    EXPECT_EQ(readable, c.usable);
    // The header read agrees with the full read: a bitmap that registers can always be brought in.
    for (int i = 0; i < bundle.entryCount(); ++i) {
      const bool header = static_cast<bool>(bundle.ReadEntry(i, kReadHeaderOnly));
      const bool full = static_cast<bool>(bundle.ReadEntry(i, 0));
      EXPECT_EQ(header, full) << i;
    }
  }
}

TEST_F(BundleTest, NamesAreBytesOfUpTo127) {
  SBundleWriter writer;
  const std::string longest(127, 'n');
  EXPECT_TRUE(writer.Add(Picture(longest, 1, 1, 1)));
  // The name holds bytes above 0x7F and must be found byte for byte. The letter and the space
  // after the escapes end them, as neither is a hex digit.
  EXPECT_TRUE(writer.Add(Picture("reporter\x92s desk \x96 roll", 1, 1, 2)));
  std::string error;
  EXPECT_FALSE(writer.Add(Picture(std::string(128, 'n'), 1, 1, 3), &error));  // would read as a negative length
  EXPECT_FALSE(error.empty());
  Open(writer.Bytes());
  EXPECT_EQ(bundle.FindEntry(longest.c_str()), 0);
  EXPECT_EQ(bundle.FindEntry("reporter\x92s desk \x96 roll"), 1);
  EXPECT_EQ(bundle.entryCount(), 2);
}

TEST_F(BundleTest, MissingFileLeavesTheBundleEmpty) {
  bundle.Open(TempPath("no such bundle.bld").c_str());
  EXPECT_FALSE(bundle.IsOpen());
  EXPECT_EQ(bundle.entryCount(), 0);
  // With no entries the directory ends where the 15-byte header does.
  EXPECT_EQ(bundle.directoryEnd(), 15);
  EXPECT_EQ(bundle.FindEntry("first"), -1);
  EXPECT_FALSE(bundle.ReadEntry(0, 0));
}
}  // namespace
