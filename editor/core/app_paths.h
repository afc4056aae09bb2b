// The settings file that names the game's program and the spell-check engine, in place of the two App
// Paths entries, and the folders the editor works in.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace inkforge {

// The two entry names, one "Name=path" line each in a settings file.
constexpr const char* kGameEntry = "Rumorvale";
constexpr const char* kSpellEntry = "ISpell";
constexpr const char* kAppPathsFileName = "app-paths.conf";

struct TAppPathsLookup {
  std::vector<std::string> settingsFiles;  // searched in order; the first that holds the entry wins
  std::string editorFolder;                // with its trailing '/'
  std::string pathVariable;                // the PATH to search for the spell-check engine and the help viewer
};

// The system-wide file, then the user's: "/etc/Quillfern/app-paths.conf", then
// "$XDG_CONFIG_HOME/Quillfern/app-paths.conf" (or "~/.config/...").
TAppPathsLookup DefaultAppPathsLookup(const std::string& editorFolder);

// The value of an entry in the first settings file that has it.
std::optional<std::string> ReadAppPath(const std::vector<std::string>& files, const std::string& entry);

// The game's program: the settings entry, else "Rumorvale" beside the editor. The spell-check engine: the
// entry, else "ispell" on the PATH. The name is returned even when it is no existing file; callers hide
// what needs it (see NamesExistingFile).
std::string FindGameProgram(const TAppPathsLookup& lookup);
std::string FindSpellEngine(const TAppPathsLookup& lookup);
bool NamesExistingFile(const std::string& path);

// The program that shows the help file: the first CHM viewer of kHelpViewers on the PATH, empty when
// none is installed.
inline constexpr const char* kHelpViewers[] = {"xchm", "kchmviewer"};
std::string FindHelpViewer(const TAppPathsLookup& lookup);

// The editor's folder with its trailing '/': its program path cut after the last '/'.
std::string EditorFolderOf(const std::string& programPath);
// The folder of the running program, with its trailing '/'.
std::string RunningProgramFolder();

// The user's documents folder: XDG_DOCUMENTS_DIR from the user's user-dirs file, else "~/Documents".
std::string DocumentsFolder();
// documents + "/Quillfern/Rumorvale/User Content", each level created when missing (errors ignored).
std::string MakeUserContentFolder(const std::string& documents);

// 1-based position of the last occurrence of c in text, -1 when it does not occur.
int LastCharPos(const std::string& text, char c);

}  // namespace inkforge
