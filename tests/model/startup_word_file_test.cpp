// Start-up with the word file: a missing or damaged file stops the game with one line saying why, before
// any screen is queued; a good one stays open until shutdown.
#include <gtest/gtest.h>

#include <string>

#include "engine/shell.h"
#include "model/word_file.h"
#include "platform/headless/headless_platform.h"

namespace {

int gMenus = 0;
std::string gFolder;

SNode* CountMenu() {
  ++gMenus;
  return nullptr;
}

bool OpenFromFolder(std::string& error) {
  if (OpenWordFile("media\\final.wrd", gFolder.c_str())) return true;
  error = WordFileError();
  return false;
}

}  // namespace

TEST(StartupWordFile, MissingFileFailsStartUpWithOneLineAndGoodFileStaysOpen) {
  SShellHooks hooks;
  hooks.makeMainMenu = CountMenu;
  hooks.openWordFile = OpenFromFolder;
  hooks.closeWordFile = CloseWordFile;

  gMenus = 0;
  gFolder = "/nonexistent-folder";
  {
    SHeadlessPlatform backend;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunGame(backend.platform, hooks), 1);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "Rumorvale: cannot read the word file: /nonexistent-folder/media/final.wrd: it could not be opened\n");
    EXPECT_FALSE(backend.window.IsOpen());
    EXPECT_EQ(gMenus, 0);
    ResetShellForTests();
  }

  gFolder = RV_BUILD_DIR;
  {
    SHeadlessPlatform backend;
    ASSERT_TRUE(StartGame(backend.platform, hooks));
    EXPECT_NE(gWordFile, nullptr);
    EXPECT_EQ(gMenus, 1);
    Shutdown();
    EXPECT_EQ(gWordFile, nullptr);
    ResetShellForTests();
  }
}
