// Settings-file look-ups of the game and the spell-check engine, folders and detached starts.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "editor/core/app_paths.h"
#include "editor/core/shell_launch.h"
#include "editor/core/picture_file.h"
#include "tests/editor/temp_folder.h"
#include "tests/support/hostile_files.h"
#include "tests/support/temp_home.h"

using namespace inkforge;

// Each entry is looked up on its own. ISpell comes from system.conf, the first file listed that
// has it, so the later /ignored loses. Rumorvale is absent there, so the search goes on to
// user.conf.
TEST(AppPaths, FirstFileWithTheEntryWinsThenTheFallbacks) {
  TempFolder dir;
  dir.Write("system.conf", "ISpell=/opt/speller\n");
  dir.Write("user.conf", "Rumorvale=/home/me/game\nISpell=/ignored\n");
  TAppPathsLookup lookup{{dir.File("system.conf"), dir.File("user.conf")}, "/opt/editor/", ""};
  EXPECT_EQ(FindSpellEngine(lookup), "/opt/speller");
  EXPECT_EQ(FindGameProgram(lookup), "/home/me/game");

  // With no settings file to read, the game falls back to the editor folder plus "Rumorvale",
  // although no such file was created. The spell engine falls back only to a file that is there,
  // so it stays empty until ispell is written below.
  TAppPathsLookup none{{dir.File("missing.conf")}, dir.Path() + "/", dir.Path() + ":/nonexistent"};
  EXPECT_EQ(FindGameProgram(none), dir.Path() + "/Rumorvale");
  EXPECT_EQ(FindSpellEngine(none), "");
  dir.Write("ispell", "#!/bin/sh\n");
  // The execute bit in owner_all lets this text file stand for a program.
  std::filesystem::permissions(dir.File("ispell"), std::filesystem::perms::owner_all);
  EXPECT_EQ(FindSpellEngine(none), dir.File("ispell"));

  // A relative entry is completed from the current directory, neither from the folder of the
  // settings file nor from the editor folder, which is "/" here.
  dir.Write("relative.conf", "Rumorvale=games/rv\n");
  EXPECT_EQ(FindGameProgram(TAppPathsLookup{{dir.File("relative.conf")}, "/", ""}),
            (std::filesystem::current_path() / "games/rv").string());

  EXPECT_FALSE(NamesExistingFile(""));
  EXPECT_FALSE(NamesExistingFile(dir.Path()));  // a folder is no program
  EXPECT_TRUE(NamesExistingFile(dir.File("ispell")));
}

TEST(AppPaths, FoldersAndLastCharPos) {
  // Positions count from 1: the last slash of "/a/b/c" has index 4 and gives 5. No match gives -1,
  // not 0.
  EXPECT_EQ(LastCharPos("/a/b/c", '/'), 5);
  EXPECT_EQ(LastCharPos("abc", '/'), -1);
  // The trailing slash stays, so a file name can be appended directly. FolderOf, tested further
  // down, drops it.
  EXPECT_EQ(EditorFolderOf("/opt/rv/Inkforge"), "/opt/rv/");
  TempFolder dir;
  // Docs does not exist yet, so the call has to create the whole chain of folders, not just the
  // last one.
  std::string folder = MakeUserContentFolder(dir.File("Docs"));
  EXPECT_EQ(folder, dir.File("Docs") + "/Quillfern/Rumorvale/User Content");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(MakeUserContentFolder(dir.File("Docs")), folder);  // existing folders are fine
}

TEST(ShellLaunch, StartsDetachedInTheGivenFolder) {
  TempFolder dir;
  std::filesystem::create_directory(dir.File("game"));
  std::string out = dir.File("game/where");
  // The shell writes to where.tmp and renames it, so "where" appears only once its content is
  // complete. Redirecting straight into it would let the loop below see an empty file.
  ASSERT_TRUE(LaunchDetached({"/bin/sh", "-c", "pwd > where.tmp && mv where.tmp where"}, dir.File("game")));
  // The launch does not wait for the child, so this polls for up to 200 × 10 ms, about two
  // seconds. After a timeout the comparison below fails.
  for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(dir.Read("game/where"), dir.File("game") + "\n");
  // A program that cannot be started must be reported to the caller, even though the start is
  // detached.
  EXPECT_FALSE(LaunchDetached({dir.File("no-such-program")}, ""));
  EXPECT_EQ(FolderOf("/opt/rv/Rumorvale"), "/opt/rv");
}

TEST(AppPaths, DocumentsFolderFollowsTheUserDirsFile) {
  TempFolder dir;
  STempHome home;
  // HOME supplies both the $HOME in the entries and the default Documents folder, while
  // XDG_CONFIG_HOME is where user-dirs.dirs is looked for. Both point at the temporary folder, so
  // the user's real settings play no part.
  setenv("HOME", dir.Path().c_str(), 1);
  setenv("XDG_CONFIG_HOME", dir.Path().c_str(), 1);
  struct Case {
    std::string file;
    std::string folder;
  } cases[] = {
      {"", dir.Path() + "/Documents"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/My\\ Papers/\"\n", dir.Path() + "/My Papers"},
      {"XDG_DOCUMENTS_DIR=\"/srv/docs\"\nXDG_DOCUMENTS_DIR=\"$HOME\"\n", "/srv/docs"},  // home itself is none
      {"XDG_DOCUMENTS_DIR=\"relative\"\n", dir.Path() + "/Documents"},
  };
  // Each round rewrites the same file. In the second case $HOME is expanded, the backslash before
  // the space goes and so does the final slash, giving "My Papers" under the temporary folder.
  for (const Case& c : cases) {
    dir.Write("user-dirs.dirs", c.file);
    EXPECT_EQ(DocumentsFolder(), c.folder) << c.file;
  }
  // Whatever is no regular file is read as no file, at once.
  for (hostile::Kind kind : hostile::AllKinds()) {
    SCOPED_TRACE(hostile::KindName(kind));
    const std::string path = dir.File("user-dirs.dirs");
    ASSERT_TRUE(hostile::Make(kind, path));
    std::string folder;
    // Opening a FIFO to read normally blocks until a writer comes, so the time limit matters as
    // much as the result.
    EXPECT_TRUE(hostile::RunsWithinASecond([&] { folder = DocumentsFolder(); },
                                           kind == hostile::Kind::kFifo ? path : std::string()));
    EXPECT_EQ(folder, dir.Path() + "/Documents");
  }
}

// The settings file and a picture to load: a FIFO, device, socket or folder in their place is no file.
TEST(AppPaths, SettingsAndPictureReadersRefuseWhatIsNoRegularFile) {
  TempFolder dir;
  // The entry exists only in the second file, so finding it proves that an unreadable first file
  // is skipped and does not end the search.
  dir.Write("second.conf", "Rumorvale=/opt/game\n");
  for (hostile::Kind kind : hostile::AllKinds()) {
    SCOPED_TRACE(hostile::KindName(kind));
    const std::string settings = dir.File("first.conf"), picture = dir.File("photo.jpg");
    ASSERT_TRUE(hostile::Make(kind, settings));
    ASSERT_TRUE(hostile::Make(kind, picture));
    std::optional<std::string> entry;
    std::string error;
    TPicture loaded;
    const bool fifo = kind == hostile::Kind::kFifo;
    EXPECT_TRUE(hostile::RunsWithinASecond([&] { entry = ReadAppPath({settings, dir.File("second.conf")}, "Rumorvale"); },
                                           fifo ? settings : std::string()));
    EXPECT_TRUE(hostile::RunsWithinASecond([&] { error = LoadPictureFile(picture, loaded); },
                                           fifo ? picture : std::string()));
    EXPECT_EQ(entry, std::optional<std::string>("/opt/game"));
    // LoadPictureFile reports failure through its returned text, where empty would mean success.
    EXPECT_FALSE(error.empty());
  }
}
