// The options file: what each file content applies and what saving writes back, byte for byte.
#include "engine/options.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/sound.h"
#include "platform/core/files.h"
#include "platform/headless/headless_audio.h"
#include "tests/support/hostile_files.h"
#include "tests/support/temp_home.h"

namespace fs = std::filesystem;

namespace {

// Checks the options file as bytes: a test plants a file below a temporary home, loads it with
// GetOptions, compares the object with the sound and brightness globals, then saves and reads the
// file back. Le builds the contents as little-endian 32-bit words in the order switch bits, music
// volume, effects volume, brightness percent, so 0x200 becomes the bytes 00 02 00 00. A test that
// loads more than once calls ResetOptionsForTests before each load, so that the file is read anew.
std::vector<uint8_t> Le(std::initializer_list<uint32_t> words) {
  std::vector<uint8_t> out;
  for (uint32_t w : words) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(w >> (8 * i)));
  }
  return out;
}

class Options : public ::testing::Test {
 protected:
  // The home is replaced before anything asks for a path, and the audio device is set before
  // InitSound needs it. The globals get known values because they outlive a single test.
  void SetUp() override {
    // The documents folder is ~/Documents below the test's home.
    tempHome_ = std::make_unique<STempHome>();
    home_ = tempHome_->Path();
    folder_ = home_ + "/Documents/Quillfern/Rumorvale";
    ResetOptionsForTests();
    SetAudioDevice(&audio_);
    gMusicVolume = gEffectsVolume = 50;
    gMusicName.clear();
    gMusicStream = 0;
    InitSound();
    gBrightness = 1.0;
  }
  // Sound is shut down while its device is still set, and the temporary home goes last.
  void TearDown() override {
    ResetOptionsForTests();
    ShutdownSound();
    SetAudioDevice(nullptr);
    tempHome_.reset();
  }
  // The stream is a temporary, so the file is flushed and closed when the statement ends and is
  // complete before a test loads it.
  void WriteOptionsFile(const std::vector<uint8_t>& bytes) {
    fs::create_directories(folder_);
    std::ofstream(folder_ + "/options.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<uint8_t> ReadOptionsFile() {
    std::vector<uint8_t> bytes;
    // The bound is far above the 16 bytes of a full options file, so a file saved too long fails
    // the comparison instead of being cut to fit.
    ReadFileBounded(folder_ + "/options.dat", 100, bytes);
    return bytes;
  }
  // Switch 0 comes first, the reverse of how the bits read in a number: 0x200, which is bit 9,
  // gives "0000000001".
  std::string Switches(const SOptions& o) {
    std::string s;
    for (int i = 0; i < kSwitchCount; ++i) s += static_cast<char>('0' + o.switches[i]);
    return s;
  }

  SHeadlessAudio audio_;
  std::unique_ptr<STempHome> tempHome_;
  std::string home_, folder_;
};

}  // namespace

TEST_F(Options, FileContentsAgainstAppliedValuesAndTheBytesSavedBack) {
  struct Case {
    const char* what;
    bool present;
    std::vector<uint8_t> file;
    const char* switches;  // switch 0 first
    int music, effects;    // the volumes applied
    double brightness;
    // These keep the file's values as they are, while the applied and saved ones are clamped,
    // volumes to 0 to 100 and brightness to 25 to 100. A stored music volume of 150 stays 150 here
    // but is applied and saved as 100.
    int fieldMusic, fieldEffects, fieldBrightness;  // what the object holds
    std::vector<uint8_t> saved;
  };
  // Four bytes of switches and only two of the music volume: the incomplete word must count as
  // absent and give 50, not 7.
  std::vector<uint8_t> six = Le({0x200});
  six.push_back(7);
  six.push_back(0);
  // Each value missing from the file gets its own default: all ten switches on, volumes of 50 and
  // a brightness of 90. Bits above switch 9 are ignored and not written back, so 0xFFFFFC00 is
  // saved as 0.
  const Case cases[] = {
      {"no file", false, {}, "1111111111", 50, 50, 0.9, 50, 50, 90, Le({0x3FF, 50, 50, 90})},
      {"empty file", true, {}, "1111111111", 50, 50, 0.9, 50, 50, 90, Le({0x3FF, 50, 50, 90})},
      {"only switch 9", true, Le({0x200, 60, 40, 100}), "0000000001", 60, 40, 1.0, 60, 40, 100,
       Le({0x200, 60, 40, 100})},
      {"switch bits only", true, Le({0x200}), "0000000001", 50, 50, 0.9, 50, 50, 90, Le({0x200, 50, 50, 90})},
      {"half a volume", true, six, "0000000001", 50, 50, 0.9, 50, 50, 90, Le({0x200, 50, 50, 90})},
      {"music only", true, Le({0, 30}), "0000000000", 30, 50, 0.9, 30, 50, 90, Le({0, 30, 50, 90})},
      {"out of range", true, Le({0x3FF, 150, static_cast<uint32_t>(-5), 10}), "1111111111", 100, 0, 0.25, 150,
       -5, 10, Le({0x3FF, 100, 0, 25})},
      {"brightness too high", true, Le({0x3FF, 50, 50, 250}), "1111111111", 50, 50, 1.0, 50, 50, 250,
       Le({0x3FF, 50, 50, 100})},
      {"unused bits only", true, Le({0xFFFFFC00u, 50, 50, 90}), "0000000000", 50, 50, 0.9, 50, 50, 90,
       Le({0, 50, 50, 90})},
      {"switches 0 and 5", true, Le({0x21, 0, 100, 25}), "1000010000", 0, 100, 0.25, 0, 100, 25,
       Le({0x21, 0, 100, 25})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetOptionsForTests();
    // The case before has saved a file, which would otherwise be found by a case that wants none.
    fs::remove_all(home_ + "/Documents");
    if (c.present) WriteOptionsFile(c.file);
    // 77 appears in no case, so a volume of 50 afterwards was applied by the load and is not left
    // over.
    gMusicVolume = gEffectsVolume = 77;
    SOptions* o = GetOptions();
    EXPECT_EQ(Switches(*o), c.switches);
    // The length is given because the switches are 0 and 1 as bytes, and a zero would end a C
    // string early.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(o->workingSwitches), kSwitchCount),
              std::string(reinterpret_cast<const char*>(o->switches), kSwitchCount));
    EXPECT_EQ(gMusicVolume, c.music);
    EXPECT_EQ(gEffectsVolume, c.effects);
    EXPECT_DOUBLE_EQ(gBrightness, c.brightness);
    EXPECT_EQ(o->musicVolume, c.fieldMusic);
    EXPECT_EQ(o->effectsVolume, c.fieldEffects);
    EXPECT_EQ(o->brightnessPercent, c.fieldBrightness);
    EXPECT_TRUE(o->Save());
    EXPECT_EQ(ReadOptionsFile(), c.saved);
  }
}

TEST_F(Options, PerUserFoldersAreCreated) {
  SOptions* o = GetOptions();
  EXPECT_EQ(o->optionsPath, folder_ + "/options.dat");
  EXPECT_EQ(o->userContentPath, folder_ + "/User Content/userdata.rv");
  EXPECT_EQ(o->savedGamesFolder, folder_ + "/Saved Games");
  EXPECT_EQ(o->htmlPapersFolder, folder_ + "/HTML Papers");
  for (const char* sub : {"User Content", "Saved Games", "HTML Papers"}) {
    EXPECT_TRUE(fs::is_directory(folder_ + "/" + sub)) << sub;
  }
  EXPECT_FALSE(fs::exists(o->optionsPath));  // loading never writes
}

TEST_F(Options, SavingWritesTheLiveSwitchesAndTheCurrentVolumes) {
  SOptions* o = GetOptions();
  o->switches[kSwitchEndTurn] = 0;
  o->workingSwitches[kSwitchConfirmFire] = 0;  // the working copy is not saved
  SetMusicVolume(20);
  gEffectsVolume = 65;
  SetBrightness(0.5);
  ASSERT_TRUE(o->Save());
  // 0x1FF is all ten switches without bit 9, the live one cleared above; the bit changed in the
  // working copy is still set. The effects volume of 65 was written straight to the global, so
  // saving reads the globals.
  EXPECT_EQ(ReadOptionsFile(), Le({0x1FF, 20, 65, 50}));
  EXPECT_EQ(o->musicVolume, 20);
  EXPECT_EQ(o->brightnessPercent, 50);
}

TEST_F(Options, SavingWithoutSoundKeepsTheStoredVolumes) {
  ShutdownSound();
  WriteOptionsFile(Le({0x3FF, 30, 140, 90}));
  SOptions* o = GetOptions();
  EXPECT_EQ(gMusicVolume, 50);  // without sound nothing is applied to the sound globals
  ASSERT_TRUE(o->Save());
  // The volumes come from the loaded fields, not from the globals still at 50, and are clamped on
  // the way out: 140 is saved as 100.
  EXPECT_EQ(ReadOptionsFile(), Le({0x3FF, 30, 100, 90}));
}

TEST_F(Options, AFailedWriteLeavesTheOldFileAndTheGameRunning) {
  WriteOptionsFile(Le({0x3FF, 10, 20, 30}));
  SOptions* o = GetOptions();
  // A file-size limit below the options' 16 bytes: the temporary file cannot be written in full.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error that Save can report.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, since an ordinary process may raise that again but not the
  // hard one.
  small.rlim_cur = 8;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  o->switches[0] = 0;
  // The result is checked only after the limit is restored, because the limit holds for the whole
  // process and could also cut off a test report going to a file.
  const bool written = o->Save();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadOptionsFile(), Le({0x3FF, 10, 20, 30}));
  // rfind from position 0 is a prefix test: no file name may start with the name of the temporary
  // file.
  for (const auto& entry : fs::directory_iterator(fs::path(o->optionsPath).parent_path()))
    EXPECT_EQ(entry.path().filename().string().rfind("options.dat.tmp", 0), std::string::npos);
  EXPECT_TRUE(o->Save());
  // Switch 0 was cleared, so the word is 0x3FE and its lowest byte, written first, is 0xFE.
  EXPECT_EQ(ReadOptionsFile()[0], 0xFE);
}

TEST_F(Options, AnOptionsFileThatIsNoRegularFileGivesTheDefaultsAtOnce) {
  fs::create_directories(folder_);
  const std::string path = folder_ + "/options.dat";
  for (hostile::Kind kind : hostile::AllKinds()) {
    SCOPED_TRACE(hostile::KindName(kind));
    ResetOptionsForTests();
    ASSERT_TRUE(hostile::Make(kind, path));
    SOptions* o = nullptr;
    // A plain open of a FIFO for reading blocks until a writer comes, so the load is held to a
    // time limit.
    EXPECT_TRUE(hostile::RunsWithinASecond([&] { o = GetOptions(); },
                                           kind == hostile::Kind::kFifo ? path : std::string()));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->musicVolume, kDefaultMusicVolume);
    EXPECT_EQ(o->effectsVolume, kDefaultEffectsVolume);
    EXPECT_EQ(o->brightnessPercent, kDefaultBrightnessPercent);
    for (int i = 0; i < kSwitchCount; ++i) EXPECT_EQ(o->switches[i], (kDefaultSwitchBits >> i) & 1);
  }
}

TEST_F(Options, StartingRemovesOurStaleTemporaryFiles) {
  const std::string saved = folder_ + "/Saved Games";
  fs::create_directories(saved);
  // The times are set after the stream has closed, since writing would renew them. They lie far in
  // the past so that the files count as stale.
  const auto plant = [](const std::string& path) {
    std::ofstream(path) << "x";
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    utimensat(AT_FDCWD, path.c_str(), old, 0);
  };
  plant(folder_ + "/options.dat.tmp-Ab12Cd");
  plant(saved + "/save7.dat.tmp-Ab12Cd");
  plant(saved + "/save12.dat.tmp-000000");
  plant(saved + "/mine.dat.tmp-Ab12Cd");  // not one of the game's files
  // Loading the options also cleans up, both beside the options file and in the saved games
  // folder.
  GetOptions();
  EXPECT_FALSE(fs::exists(folder_ + "/options.dat.tmp-Ab12Cd"));
  EXPECT_FALSE(fs::exists(saved + "/save7.dat.tmp-Ab12Cd"));
  EXPECT_FALSE(fs::exists(saved + "/save12.dat.tmp-000000"));
  EXPECT_TRUE(fs::exists(saved + "/mine.dat.tmp-Ab12Cd"));
}
