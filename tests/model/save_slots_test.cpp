// Save-slot files: paths, the description header, labels, the round trip, hostile files refused with the
// running game intact, and writes that fail without touching the old slot.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/options.h"
#include "model/autoplay.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/save_game.h"
#include "model/save_slots.h"
#include "model/serializable.h"
#include "model/tutorial.h"
#include "model/word_file.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "tests/support/hostile_files.h"

namespace fs = std::filesystem;

namespace {

// True when a temporary file of the slot's writes is left in its folder.
bool TemporaryLeft(const std::string& path) {
  const fs::path slot(path);
  const std::string prefix = TemporaryNamePrefix(slot.filename().string());
  // rfind with position 0 can match only at the start of the name, which makes it a prefix test.
  // Only the slot's own folder is searched, not folders below it.
  for (const auto& entry : fs::directory_iterator(slot.parent_path()))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
  return false;
}

// Fixture that gives each test a fresh temporary folder for its slots and a new game in gGame. The
// helpers read and write slot files directly, so tests can plant bytes that the game would not
// write itself.
class SaveSlots : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { OpenWordFile("final.wrd", RV_BUILD_DIR "/media"); }
  static void TearDownTestSuite() { CloseWordFile(); }
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/rv_slots_XXXXXX";
    folder_ = mkdtemp(pattern);
    // The reset comes first, otherwise it would undo the folder set on the next line.
    ResetOptionsForTests();
    GetOptions()->savedGamesFolder = folder_;
    // Seed and difficulty are set before the game is constructed, so that the constructor finds
    // them.
    gGameSeed = 5;
    gDifficulty = 2;
    // The pointer is not kept because the constructor registers the new game in gGame, where the
    // tests and DeleteGame find it.
    new SGame();
  }
  void TearDown() override {
    DeleteGame();
    DeleteTutorial();
    gGameMode = kModeFreePlay;
    gGameSeed = 0;
    ResetOptionsForTests();
    fs::remove_all(folder_);
  }
  static std::vector<uint8_t> Body(SGame& game) {
    SSaveWriter w;
    WriteSavedGame(game, w);
    return w.Data();
  }
  // A file that cannot be opened gives an empty vector, not an error.
  static std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Replaces whatever the file held. The stream is a temporary, so the file is flushed and closed
  // when the statement ends and can be read on the next line.
  static void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // Builds a slot header with the length as four little-endian bytes: 301 becomes 0x2D, 0x01, 0,
  // 0. The length is not checked against the text, so a test can claim more or less than is there.
  static std::vector<uint8_t> Header(uint32_t length, const std::string& text) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(length >> (8 * i)));
    for (char c : text) bytes.push_back(uint8_t(c));
    return bytes;
  }
  std::string folder_;
};

TEST_F(SaveSlots, PathsAndDescriptions) {
  EXPECT_EQ(FormatSlotPath(SlotOfRow(0, 0)), folder_ + "/save1.dat");
  // Slots count from 1 and a page has six rows, so page 3, row 5 is 3 * 6 + 5 + 1 = 24.
  EXPECT_EQ(FormatSlotPath(SlotOfRow(3, 5)), folder_ + "/save24.dat");
  // A folder name of 600 characters must come through uncut. Only the path is formed, so the
  // folder need not exist.
  const std::string deep(600, 'd');
  EXPECT_EQ(FormatSlotPath("/x/" + deep, 7), "/x/" + deep + "/save7.dat");

  std::tm sunday{};
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026. The hour stays 0
  // from the initialisation.
  sunday.tm_year = 126;
  sunday.tm_mon = 11;
  sunday.tm_mday = 20;
  sunday.tm_wday = 0;
  sunday.tm_min = 15;
  sunday.tm_sec = 43;
  EXPECT_EQ("(autosave) - " + FormatSlotTime(sunday), "(autosave) - Sun Dec 20 00:15:43 2026\n");
  std::tm monday{};
  monday.tm_year = 126;
  monday.tm_mon = 0;
  monday.tm_mday = 5;
  monday.tm_wday = 1;
  monday.tm_hour = 9;
  monday.tm_min = 7;
  monday.tm_sec = 2;
  EXPECT_EQ(FormatSlotTime(monday), "Mon Jan 05 09:07:02 2026\n");  // a two-digit day

  // The autosave's header takes 44 bytes: N = 39, the description with its zero, one zero byte.
  const std::vector<uint8_t> slot = BuildSlotFile(*gGame, "(autosave) - " + FormatSlotTime(sunday));
  const std::vector<uint8_t> body = Body(*gGame);
  // The time text has 25 characters with its newline and the prefix 13, so the description with
  // its zero takes 39. With the four length bytes before it and one zero after it that makes 44.
  ASSERT_EQ(slot.size(), 44 + body.size());
  EXPECT_EQ(slot[0], 39);
  // The description's zero is at 4 + 38 = 42, and the extra zero byte follows it.
  EXPECT_EQ(slot[42], 0);
  EXPECT_EQ(slot[43], 0);
  EXPECT_TRUE(std::equal(body.begin(), body.end(), slot.begin() + 44));
}

TEST_F(SaveSlots, RoundTripAndLabels) {
  const std::string path = FormatSlotPath(3);
  EXPECT_EQ(ReadSlotLabel(path).state, SSlotResult::kNoFile);
  EXPECT_STREQ(ReadSlotLabel(path).text, "No File");
  gGame->turn = 13;
  const std::vector<uint8_t> saved = Body(*gGame);
  ASSERT_EQ(WriteSlotFile(path, "Week 3"), SSlotResult::kDone);
  EXPECT_FALSE(TemporaryLeft(path));
  const SSlotLabel label = ReadSlotLabel(path);
  EXPECT_EQ(label.state, SSlotResult::kDone);
  const std::string text = label.text;
  EXPECT_EQ(text.rfind("Week 3 - ", 0), 0u);
  // The separator takes 3 characters and the time 25, which gives the 28 added to the 6 of the
  // name.
  EXPECT_EQ(text.size(), 6u + 28u);
  EXPECT_EQ(text.back(), '\n');

  SGame* before = gGame;
  EXPECT_EQ(LoadSlotFile(path), SSlotResult::kDone);
  // A load builds another game object, so before is only compared here and must not be followed.
  EXPECT_NE(gGame, before);
  EXPECT_EQ(gGame->turn, 13u);
  EXPECT_EQ(Body(*gGame), saved);

  SSlotLabel page[kSlotsPerPage];
  ReadSlotLabels(0, page);
  // Labels are indexed from 0 while slots count from 1: slot 3 is at index 2.
  EXPECT_EQ(page[2].state, SSlotResult::kDone);
  EXPECT_STREQ(page[0].text, "No File");

  ASSERT_EQ(WriteAutosave(), SSlotResult::kDone);
  EXPECT_EQ(std::string(ReadSlotLabel(FormatSlotPath(kAutosaveSlot)).text).rfind("(autosave) - ", 0), 0u);

  // Create-only never touches a slot that exists.
  const std::vector<uint8_t> old = ReadAll(path);
  EXPECT_EQ(WriteSlotFile(path, "Other", SSlotWriteMode::kCreateOnly), SSlotResult::kExists);
  EXPECT_EQ(ReadAll(path), old);
}

TEST_F(SaveSlots, HostileFilesAreRefusedWithTheRunningGameIntact) {
  // Built before the turn is changed, so a load that took effect would show in the running game's
  // body. The header takes 4 + 33 + 1 = 38 bytes, so the cut at 44 below keeps six bytes of the
  // body.
  const std::vector<uint8_t> good = BuildSlotFile(*gGame, "Good - Mon Jan 05 09:07:02 2026\n");
  gGame->turn = 25;
  SGame* running = gGame;
  const std::vector<uint8_t> runningBody = Body(*running);

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    SSlotResult label;
  };
  // Each entry breaks one rule of the header or body. For the huge length, adding the four bytes
  // of the length field in 32 bits would wrap round to 3, so a bounds check must not rely on that
  // sum.
  std::vector<Case> cases = {
      {"empty", {}, SSlotResult::kDamaged},
      {"shorter than the length", {5, 0, 0}, SSlotResult::kDamaged},
      {"length 0", Header(0, std::string(40, 0)), SSlotResult::kDamaged},
      {"length past the file", Header(200, "Week 3\0"), SSlotResult::kDamaged},
      {"huge length", Header(0xFFFFFFFFu, std::string(64, 'x')), SSlotResult::kDamaged},
      {"length above the largest description", Header(kMaxSlotDescription + 1, std::string(5000, 'x')),
       SSlotResult::kDamaged},
      {"no terminator, no body", Header(12, std::string("ABCDEFGHIJKL") + '\0'), SSlotResult::kDamaged},
  };
  // A sound header over a body that would not load is listed as damaged too.
  for (size_t cut : {size_t(44), good.size() / 3, good.size() / 2, good.size() - 1})
    cases.push_back({"body cut", std::vector<uint8_t>(good.begin(), good.begin() + long(cut)), SSlotResult::kDamaged});
  std::vector<uint8_t> longer = good;
  longer.push_back(7);
  cases.push_back({"bytes after the body", longer, SSlotResult::kDamaged});
  std::vector<uint8_t> garbage = good;
  // Starting at 60 leaves the 38-byte header sound, so the refusal has to come from the body.
  for (size_t at = 60; at < garbage.size(); at += 7) garbage[at] = 0xEE;
  cases.push_back({"garbage body", garbage, SSlotResult::kDamaged});

  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(testing::Message() << c.what << " (" << i << ")");
    // The remainder keeps the slot number between 1 and kSlotCount however many cases there are.
    const std::string path = FormatSlotPath(int(i % kSlotCount) + 1);
    WriteAll(path, c.bytes);
    const SSlotLabel label = ReadSlotLabel(path);
    EXPECT_EQ(label.state, c.label);
    // Even a damaged slot's label must have a zero inside its array, because it is read as a C
    // string.
    EXPECT_NE(std::memchr(label.text, 0, sizeof label.text), nullptr);
    EXPECT_EQ(LoadSlotFile(path), SSlotResult::kDamaged);
    EXPECT_EQ(gGame, running);
    EXPECT_EQ(Body(*running), runningBody);
  }
  // Checking the whole file leaves the random generator where it was.
  const uint32_t randState = GetRandState();
  WriteAll(FormatSlotPath(1), good);
  EXPECT_EQ(ReadSlotLabel(FormatSlotPath(1)).state, SSlotResult::kDone);
  EXPECT_EQ(GetRandState(), randState);
  EXPECT_EQ(gGame, running);
  // A label without its zero byte ends where its length says; a long one is cut to the label.
  const std::vector<uint8_t> unterminated = Header(12, std::string("ABCDEFGHIJKL") + '\0');
  EXPECT_STREQ(SlotLabelFromBytes(unterminated.data(), unterminated.size()).text, "ABCDEFGHIJKL");
  const std::vector<uint8_t> longLabel = Header(301, std::string(300, 'n') + '\0' + '\0');
  const SSlotLabel cut = SlotLabelFromBytes(longLabel.data(), longLabel.size());
  // SlotLabelFromBytes accepts a header with no body behind it. ReadSlotLabel is stricter and also
  // checks the body.
  EXPECT_EQ(cut.state, SSlotResult::kDone);
  // The last place of the label is kept for its zero, so one character fewer than kSlotLabelSize
  // fits.
  EXPECT_EQ(std::string(cut.text), std::string(kSlotLabelSize - 1, 'n'));
  EXPECT_EQ(LoadSlotFile(folder_ + "/missing.dat"), SSlotResult::kNoFile);
}

TEST_F(SaveSlots, WhatIsNoRegularFileIsADamagedSlotAndNeverHangs) {
  gGame->turn = 25;
  SGame* running = gGame;
  const std::vector<uint8_t> runningBody = Body(*running);
  const std::string path = FormatSlotPath(4);
  for (hostile::Kind kind : hostile::AllKinds()) {
    SCOPED_TRACE(hostile::KindName(kind));
    ASSERT_TRUE(hostile::Make(kind, path));
    SSlotLabel label;
    SSlotLabel page[kSlotsPerPage];
    // Starts as success, so the check below fails if the load never gets to run.
    SSlotResult loaded = SSlotResult::kDone;
    // Opening a FIFO for reading blocks until a writer opens it, hence the time limit. The path is
    // handed over for that kind only.
    EXPECT_TRUE(hostile::RunsWithinASecond(
        [&] {
          label = ReadSlotLabel(path);
          ReadSlotLabels(0, page);
          loaded = LoadSlotFile(path);
        },
        kind == hostile::Kind::kFifo ? path : std::string()));
    EXPECT_EQ(label.state, SSlotResult::kDamaged);
    EXPECT_EQ(page[3].state, SSlotResult::kDamaged);
    // The neighbouring slot must still read as missing: one bad entry does not spoil the rest of
    // the page.
    EXPECT_EQ(page[2].state, SSlotResult::kNoFile);
    EXPECT_EQ(loaded, SSlotResult::kDamaged);
    EXPECT_EQ(gGame, running);
    EXPECT_EQ(Body(*running), runningBody);
  }
  // A huge sparse slot is refused without taking its size in memory.
  fs::remove_all(path);
  // Eight GiB. The cast comes before the shift because 8 << 30 does not fit a 32-bit int.
  ASSERT_TRUE(hostile::MakeSparse(path, off_t(8) << 30));
  EXPECT_EQ(LoadSlotFile(path), SSlotResult::kDamaged);
  EXPECT_EQ(ReadSlotLabel(path).state, SSlotResult::kDamaged);
}

// A long game's slot loads back as the game that wrote it.
TEST_F(SaveSlots, ASlotWrittenAfterManyWeeksLoadsBack) {
  // The game from SetUp is removed first, since this test starts one of its own.
  DeleteGame();
  SGameChoice choice;
  choice.seed = 11;
  StartChosenGame(choice);
  SAutoPlayer player;
  player.keepSolvent = true;
  for (int week = 0; week < 300; ++week) player.PlayWeek(*gGame);
  // PlayWeek's result is not looked at in the loop, so this is the check that play really went on
  // for most of the weeks.
  ASSERT_GE(gGame->archive.size(), 250u);
  const std::vector<uint8_t> played = Body(*gGame);
  const std::string path = FormatSlotPath(9);
  ASSERT_EQ(WriteSlotFile(path, "Long"), SSlotResult::kDone);
  SGame* before = gGame;
  ASSERT_EQ(LoadSlotFile(path), SSlotResult::kDone);
  EXPECT_NE(gGame, before);
  EXPECT_EQ(Body(*gGame), played);
}

// A write that fails half-way (the file-size limit stops it) leaves the old slot whole and loadable.
TEST_F(SaveSlots, AFailedWriteKeepsTheOldSlot) {
  const std::string path = FormatSlotPath(4);
  gGame->turn = 7;
  ASSERT_EQ(WriteSlotFile(path, "Old"), SSlotResult::kDone);
  const std::vector<uint8_t> old = ReadAll(path);
  // The old slot must be larger than the limit set below, so that the new write is stopped part of
  // the way through.
  ASSERT_GT(old.size(), 4096u);

  gGame->turn = 19;
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the file-size limit raises SIGXFSZ, which ends the process by default. When it is
  // ignored, the write returns an error instead.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
  // again afterwards.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is only stored here and checked after the limit and the signal handler are back, so
  // a failed check cannot leave them changed for other tests.
  const SSlotResult result = WriteSlotFile(path, "New");
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_EQ(result, SSlotResult::kWriteFailed);
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_FALSE(TemporaryLeft(path));
  EXPECT_EQ(LoadSlotFile(path), SSlotResult::kDone);
  // Turn 7 comes from the old slot. The running game was at 19, so this shows that the load took
  // effect.
  EXPECT_EQ(gGame->turn, 7u);
}

TEST_F(SaveSlots, NothingToWriteWithoutAGame) {
  // TearDown calls DeleteGame again, so that function must accept that there is no game.
  DeleteGame();
  EXPECT_EQ(WriteSlotFile(FormatSlotPath(5), "Nothing"), SSlotResult::kNoGame);
  EXPECT_FALSE(fs::exists(FormatSlotPath(5)));
}

}  // namespace
