// The documents folder comes from the desktop's user-dirs file, with ~/Documents as the fallback.
#include "platform/core/user_dirs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/support/hostile_files.h"
#include "tests/support/temp_home.h"

namespace fs = std::filesystem;

namespace {

// Every test runs against its own temporary home, created in SetUp and released in TearDown. The
// expected folders are built from home_, so nothing depends on the real user's settings.
class UserDirs : public ::testing::Test {
 protected:
  void SetUp() override {
    tempHome_ = std::make_unique<STempHome>();
    home_ = tempHome_->Path();
  }
  void TearDown() override { tempHome_.reset(); }
  void WriteUserDirs(const std::string& text, const std::string& folder = "") {
    // An empty folder argument means .config below the temporary home, the place read when
    // XDG_CONFIG_HOME is unset.
    std::string dir = folder.empty() ? home_ + "/.config" : folder;
    fs::create_directories(dir);
    // Opening the stream truncates the file, so each case replaces the one before. The stream is a
    // temporary that closes at the end of this statement, so the text is on file before
    // GetDocumentsFolder reads it.
    std::ofstream(dir + "/user-dirs.dirs") << text;
  }
  std::unique_ptr<STempHome> tempHome_;
  std::string home_;
};

}  // namespace

TEST_F(UserDirs, EntriesOfTheUserDirsFile) {
  struct Case {
    const char* text;
    const char* expected;  // below home; "" for the ~/Documents fallback
  };
  // The accepted rows show the parsing rules: other keys and comments are skipped, blanks around
  // the equals sign are allowed, a trailing slash is dropped and an escaped quote becomes a plain
  // one. $HOMEX must not be taken for $HOME followed by an X.
  const Case cases[] = {
      {"", "/Documents"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "/Dokumente"},
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_DOCUMENTS_DIR = \"$HOME/My Papers/\"\n", "/My Papers"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/Documents"},        // disabled: the home folder itself
      {"XDG_DOCUMENTS_DIR=\"relative/docs\"\n", "/Documents"},  // not a usable path
      {"XDG_DOCUMENTS_DIR=\"$HOME/unterminated\n", "/Documents"},
      {"XDG_DOCUMENTS_DIR=$HOME/noquotes\n", "/Documents"},
      {"XDG_DOCUMENTS_DIR=\"$HOMEX/docs\"\n", "/Documents"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/a\\\"b\"\n", "/a\"b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteUserDirs(c.text);
    // All cases run in one process, so an answer remembered from an earlier call would fail from
    // the second row on.
    std::string docs = GetDocumentsFolder();
    EXPECT_EQ(docs, home_ + c.expected);
    // The test itself never creates folders such as Dokumente, so the lookup has to make the
    // folder it returns.
    EXPECT_TRUE(fs::is_directory(docs));
  }
}

TEST_F(UserDirs, AbsoluteEntryAndConfigHome) {
  std::string elsewhere = home_ + "/elsewhere";
  std::string config = home_ + "/cfg";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  WriteUserDirs("XDG_DOCUMENTS_DIR=\"" + elsewhere + "\"\n", config);
  EXPECT_EQ(GetDocumentsFolder(), elsewhere);
  // The environment belongs to the whole process, so the variable must not stay for later tests.
  // With it gone the lookup returns to .config, where this test wrote nothing, and the fallback
  // applies.
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(GetDocumentsFolder(), home_ + "/Documents");
}

TEST_F(UserDirs, NoUserDirsFileFallsBackToDocuments) {
  EXPECT_EQ(GetHomeFolder(), home_);
  EXPECT_EQ(GetDocumentsFolder(), home_ + "/Documents");
}

TEST_F(UserDirs, AUserDirsFileThatIsNoRegularFileFallsBackAtOnce) {
  fs::create_directories(home_ + "/.config");
  const std::string path = home_ + "/.config/user-dirs.dirs";
  for (hostile::Kind kind : hostile::AllKinds()) {
    SCOPED_TRACE(hostile::KindName(kind));
    ASSERT_TRUE(hostile::Make(kind, path));
    std::string docs;
    // Opening a FIFO for reading normally blocks until a writer appears, hence the time limit. The
    // path is handed to the helper for that kind only.
    EXPECT_TRUE(hostile::RunsWithinASecond([&] { docs = GetDocumentsFolder(); },
                                           kind == hostile::Kind::kFifo ? path : std::string()));
    EXPECT_EQ(docs, home_ + "/Documents");
  }
}
