// The file layer: game names to native paths, bounded reads, and writes that never leave a broken file.
#include "platform/core/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <utime.h>

#include "tests/support/hostile_files.h"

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

  // A target that is a folder cannot be replaced: the write fails and cleans up after itself.
  fs::create_directory(dir.path + "/folder");
  EXPECT_FALSE(WriteFileReplacing(dir.path + "/folder", "x", 1));
  EXPECT_TRUE(fs::is_directory(dir.path + "/folder"));
  // Only the two files are left: no temporary of either write.
  size_t entries = 0;
  for (const auto& entry : fs::directory_iterator(dir.path)) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 2u);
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

TEST(Files, EveryReaderRefusesWhatIsNoRegularFileAtOnce) {
  TempFolder dir;
  const std::string path = dir.path + "/file";
  for (hostile::Kind kind : hostile::AllKinds()) {
    SCOPED_TRACE(hostile::KindName(kind));
    ASSERT_TRUE(hostile::Make(kind, path));
    bool bounded = true, records = true, whole = true;
    int fd = 0;
    std::vector<uint8_t> bytes{1, 2, 3};
    int handed = 0;
    EXPECT_TRUE(hostile::RunsWithinASecond(
        [&] {
          fd = OpenRegularFile(path);
          bounded = ReadFileBounded(path, 1 << 20, bytes);
          records = ReadFileRecords(path, 16, 1000, [&](const uint8_t*) { return ++handed > 0; });
          whole = ReadWholeFile(path, 1 << 20, bytes) || !bytes.empty();
        },
        kind == hostile::Kind::kFifo ? path : std::string()));
    EXPECT_EQ(fd, -1);
    EXPECT_FALSE(bounded);
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(records);
    EXPECT_FALSE(whole);
    EXPECT_EQ(handed, 0);
  }
  // A link to a regular file is read as that file.
  ASSERT_TRUE(WriteFileReplacing(dir.path + "/real", "abc", 3));
  fs::remove_all(path);
  fs::create_symlink(dir.path + "/real", path);
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(ReadFileBounded(path, 100, bytes));
  EXPECT_EQ(bytes.size(), 3u);
}

TEST(Files, ReadersTakeNoMoreThanTheBoundOrTheFileHolds) {
  TempFolder dir;
  // A 4 GiB sparse file: the bounded read takes the bound, the record reader only the records asked for.
  const std::string sparse = dir.path + "/sparse";
  ASSERT_TRUE(hostile::MakeSparse(sparse, off_t(4) << 30));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadFileBounded(sparse, 1000, bytes));
  EXPECT_EQ(bytes.size(), 1000u);
  EXPECT_GE(bytes.capacity(), 1000u);
  EXPECT_LE(bytes.capacity(), 2000u);
  int handed = 0;
  EXPECT_TRUE(ReadFileRecords(sparse, 50000, 7, [&](const uint8_t*) { return ++handed > 0; }));
  EXPECT_EQ(handed, 7);
  // A whole-file read refuses it from its size, taking no memory for it.
  bool tooLarge = false;
  bytes.assign(5, 1);
  EXPECT_FALSE(ReadWholeFile(sparse, size_t(1) << 30, bytes, &tooLarge));
  EXPECT_TRUE(tooLarge);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(bytes.capacity(), 0u);

  // Records: whole ones only, a partial tail is left; a record reader may stop early.
  const std::string short_file = dir.path + "/records";
  ASSERT_TRUE(WriteFileReplacing(short_file, "aaaabbbbcc", 10));
  std::string seen;
  EXPECT_TRUE(ReadFileRecords(short_file, 4, 100, [&](const uint8_t* r) {
    seen.append(reinterpret_cast<const char*>(r), 4);
    return true;
  }));
  EXPECT_EQ(seen, "aaaabbbb");
  seen.clear();
  EXPECT_TRUE(ReadFileRecords(short_file, 4, 1, [&](const uint8_t* r) {
    seen.append(reinterpret_cast<const char*>(r), 4);
    return true;
  }));
  EXPECT_EQ(seen, "aaaa");
  // Whole: exactly its size, or refused when one byte more than the bound.
  EXPECT_TRUE(ReadWholeFile(short_file, 10, bytes, &tooLarge));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "aaaabbbbcc");
  EXPECT_FALSE(tooLarge);
  EXPECT_FALSE(ReadWholeFile(short_file, 9, bytes, &tooLarge));
  EXPECT_TRUE(tooLarge);
  EXPECT_FALSE(ReadWholeFile(dir.path + "/missing", 9, bytes, &tooLarge));
  EXPECT_FALSE(tooLarge);
  // A small file takes little memory under a large bound.
  ASSERT_TRUE(ReadFileBounded(short_file, size_t(1) << 30, bytes));
  EXPECT_EQ(bytes.size(), 10u);
  EXPECT_LT(bytes.capacity(), size_t(1) << 20);
}

TEST(Files, ReplacingWriteNeverFollowsALinkAtATemporaryName) {
  TempFolder dir;
  const std::string victim = dir.path + "/victim";
  ASSERT_TRUE(WriteFileReplacing(victim, "keep", 4));
  const std::string file = dir.path + "/save1.dat";
  // Links planted at the old fixed name and at names of the new form: none is written through.
  fs::create_symlink(victim, file + ".tmp");
  for (const char* tail : {"AAAAAA", "000000", "XXXXXX"}) fs::create_symlink(victim, TemporaryNamePrefix(file) + tail);
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(WriteFileReplacing(file, "slot", 4));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadFileBounded(victim, 100, bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "keep");
  ASSERT_TRUE(ReadFileBounded(file, 100, bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "slot");
  EXPECT_FALSE(fs::is_symlink(file));
  // The written file is an ordinary document of the user, not a private temporary.
  struct stat st;
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

TEST(Files, StaleTemporaryFilesOfOurNamesAreRemoved) {
  TempFolder dir;
  const auto make = [&](const std::string& name, bool old) {
    const std::string path = dir.path + "/" + name;
    EXPECT_TRUE(WriteFileReplacing(path, "x", 1));
    if (old) {
      utimbuf times{1000000000, 1000000000};
      EXPECT_EQ(utime(path.c_str(), &times), 0);
    }
  };
  make("save3.dat.tmp-a1B2c3", true);   // ours and stale: removed
  make("save3.dat.tmp-d4E5f6", false);  // ours but fresh: another copy may be writing it
  make("notes.txt.tmp-a1B2c3", true);   // not one of our names
  make("save3.dat.tmp-short", true);    // not a name we make
  make("save3.dat", true);
  // A stale link is removed as a link, never followed.
  const std::string link = dir.path + "/save4.dat.tmp-zzzzzz";
  fs::create_symlink("/dev/null", link);
  const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, link.c_str(), old, AT_SYMLINK_NOFOLLOW), 0);
  const auto ours = [](const std::string& name) { return name == "save3.dat" || name == "save4.dat"; };
  EXPECT_EQ(RemoveStaleTemporaryFiles(dir.path, ours, 60), 2);
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_FALSE(fs::exists(dir.path + "/save3.dat.tmp-a1B2c3"));
  EXPECT_TRUE(fs::exists(dir.path + "/save3.dat.tmp-d4E5f6"));
  EXPECT_TRUE(fs::exists(dir.path + "/notes.txt.tmp-a1B2c3"));
  EXPECT_TRUE(fs::exists(dir.path + "/save3.dat.tmp-short"));
  EXPECT_TRUE(fs::exists(dir.path + "/save3.dat"));
  EXPECT_TRUE(fs::exists("/dev/null"));
}
