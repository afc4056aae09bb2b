// The file layer: game names to native paths, bounded reads, and writes that never leave a broken file.
#include "platform/core/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/rv_files_XXXXXX";
    path = mkdtemp(pattern);
  }
  ~TempFolder() { fs::remove_all(path); }
  std::string path;
};

}  // namespace

TEST(Files, GameNamesMapToTheProgramFolder) {
  const std::string folder = GetProgramFolder();
  EXPECT_EQ(ProgramFilePath("media\\sfx\\switch.wav"), folder + "/media/sfx/switch.wav");
  EXPECT_EQ(ProgramFilePath("\\media\\final.wrd"), folder + "/media/final.wrd");
}

TEST(Files, BoundedReadStopsAtTheLimit) {
  TempFolder dir;
  std::string file = dir.path + "/data.bin";
  ASSERT_TRUE(WriteFileReplacing(file, "0123456789", 10));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadFileBounded(file, 4, bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "0123");
  ASSERT_TRUE(ReadFileBounded(file, 100, bytes));
  EXPECT_EQ(bytes.size(), 10u);
  EXPECT_FALSE(ReadFileBounded(dir.path + "/missing", 100, bytes));
  EXPECT_TRUE(bytes.empty());
}

TEST(Files, ReplacingWriteLeavesNoTemporaryAndKeepsTheOldFileOnFailure) {
  TempFolder dir;
  std::string file = dir.path + "/options.dat";
  ASSERT_TRUE(WriteFileReplacing(file, "old", 3));
  ASSERT_TRUE(WriteFileReplacing(file, "new!", 4));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadFileBounded(file, 100, bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new!");
  EXPECT_FALSE(fs::exists(file + ".tmp"));

  // A target that is a folder cannot be replaced: the write fails and cleans up after itself.
  fs::create_directory(dir.path + "/folder");
  EXPECT_FALSE(WriteFileReplacing(dir.path + "/folder", "x", 1));
  EXPECT_TRUE(fs::is_directory(dir.path + "/folder"));
  EXPECT_FALSE(fs::exists(dir.path + "/folder.tmp"));
  // A missing folder: nothing is written anywhere.
  EXPECT_FALSE(WriteFileReplacing(dir.path + "/no/such/file", "x", 1));
}

TEST(Files, MakeDirectoriesCreatesEveryLevelAndAcceptsExistingOnes) {
  TempFolder dir;
  std::string deep = dir.path + "/a/b/c";
  EXPECT_TRUE(MakeDirectories(deep));
  EXPECT_TRUE(fs::is_directory(deep));
  EXPECT_TRUE(MakeDirectories(deep));
  EXPECT_TRUE(MakeDirectory(deep));
  ASSERT_TRUE(WriteFileReplacing(dir.path + "/file", "x", 1));
  EXPECT_FALSE(MakeDirectory(dir.path + "/file"));
  EXPECT_TRUE(FileExists(dir.path + "/file"));
  EXPECT_FALSE(FileExists(deep));
}
