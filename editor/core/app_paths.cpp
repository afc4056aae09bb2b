// Settings-file look-ups and the editor's folders.
#include "editor/core/app_paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/core/regular_file.h"

namespace inkforge {

namespace {

// The settings files are a few lines each.
constexpr size_t kMaxSettingsFileBytes = 64 * 1024;

// Finds the programs and folders the editor depends on, from settings files, environment variables
// and the file system. DefaultAppPathsLookup gathers the inputs into one TAppPathsLookup, from
// which the program finders take their settings files, editor folder and PATH. A settings entry
// wins over the built-in fallback, even when its value names nothing that exists. The home folder
// found here, absolute and without a trailing '/' unless it is the root, is the base of the
// default configuration path and of the documents folder.
std::string HomeFolder() {
  std::string home;
  const char* env = std::getenv("HOME");
  // A relative or empty HOME is passed over for the password entry, because the paths built on it
  // must not depend on the current folder.
  if (env && env[0] == '/') {
    home = env;
  } else if (passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/') {
    home = entry->pw_dir;
  } else {
    home = "/tmp";
  }
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  return home;
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

}  // namespace

TAppPathsLookup DefaultAppPathsLookup(const std::string& editorFolder) {
  TAppPathsLookup lookup;
  lookup.settingsFiles.push_back(std::string("/etc/Quillfern/") + kAppPathsFileName);
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string config = xdg && *xdg == '/' ? std::string(xdg) : HomeFolder() + "/.config";
  lookup.settingsFiles.push_back(config + "/Quillfern/" + kAppPathsFileName);
  lookup.editorFolder = editorFolder;
  const char* path = std::getenv("PATH");
  lookup.pathVariable = path ? path : "/usr/bin:/bin";
  return lookup;
}

// The first matching line ends the search, so with the default lookup an entry in the system-wide
// file hides the user's own.
std::optional<std::string> ReadAppPath(const std::vector<std::string>& files, const std::string& entry) {
  for (const std::string& file : files) {
    // A settings file is a few lines; a FIFO or device in its place is skipped, never waited on.
    std::string text;
    if (!ReadRegularFile(file, kMaxSettingsFileBytes, text)) continue;
    std::istringstream in(text);
    std::string line;
    int lines = 0;
    // Overlong lines are skipped but still count towards the 1000.
    while (in && lines++ < 1000 && std::getline(in, line)) {
      if (line.size() > 4096) continue;
      // Only the first '=' separates, so a value may itself contain one: "ISpell = /opt/a=b" gives
      // "/opt/a=b".
      size_t eq = line.find('=');
      if (eq == std::string::npos || Trim(line.substr(0, eq)) != entry) continue;
      // An entry with nothing after the '=' yields an empty string, not nullopt, so callers do not
      // use their fallback.
      return Trim(line.substr(eq + 1));
    }
  }
  return std::nullopt;
}

// stat follows symbolic links, so a link to a regular file counts while a folder does not.
bool NamesExistingFile(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string FindGameProgram(const TAppPathsLookup& lookup) {
  // A relative name is taken from the current folder, where the existence test looks too, and not
  // searched for on the PATH when the game is started.
  if (auto value = ReadAppPath(lookup.settingsFiles, kGameEntry)) {
    if (value->empty() || (*value)[0] == '/') return *value;
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(*value, ec);
    return ec ? *value : absolute.string();
  }
  // Relies on the folder's trailing '/': "/opt/ed/" gives "/opt/ed/Rumorvale".
  return lookup.editorFolder + "Rumorvale";
}

namespace {

// The first executable file of that name in the folders of a PATH value; empty when there is none.
std::string FindOnPath(const std::string& pathVariable, const std::string& name) {
  size_t start = 0;
  const std::string& p = pathVariable;
  // With <=, the piece after a final ':' is visited too; start then becomes size + 1 and the loop
  // ends.
  while (start <= p.size()) {
    size_t end = p.find(':', start);
    if (end == std::string::npos) end = p.size();
    std::string dir = p.substr(start, end - start);
    // An empty piece of the PATH is skipped, not read as the current folder.
    if (!dir.empty()) {
      std::string candidate = dir + "/" + name;
      if (NamesExistingFile(candidate) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    start = end + 1;
  }
  return "";
}

}  // namespace

std::string FindSpellEngine(const TAppPathsLookup& lookup) {
  if (auto value = ReadAppPath(lookup.settingsFiles, kSpellEntry)) return *value;
  return FindOnPath(lookup.pathVariable, "ispell");
}

std::string FindHelpViewer(const TAppPathsLookup& lookup) {
  for (const char* viewer : kHelpViewers)
    if (std::string found = FindOnPath(lookup.pathVariable, viewer); !found.empty()) return found;
  return "";
}

int LastCharPos(const std::string& text, char c) {
  size_t pos = text.rfind(c);
  return pos == std::string::npos ? -1 : static_cast<int>(pos) + 1;
}

// The 1-based position doubles as the length to keep, slash included: "/opt/ed/prog" has its last
// '/' at position 8, giving "/opt/ed/". A name without a slash gives an empty folder.
std::string EditorFolderOf(const std::string& programPath) {
  int pos = LastCharPos(programPath, '/');
  return pos < 0 ? "" : programPath.substr(0, static_cast<size_t>(pos));
}

std::string RunningProgramFolder() {
  char buffer[4096];
  // readlink writes no terminating zero, so the string is built from the returned length.
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "./";
  return EditorFolderOf(std::string(buffer, static_cast<size_t>(n)));
}

std::string DocumentsFolder() {
  // The same rules as the game's, so that both programs meet in one folder: the last usable
  // XDG_DOCUMENTS_DIR line ("$HOME/..." or absolute, backslash escapes), not the home folder itself.
  std::string home = HomeFolder();
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string config = xdg && *xdg == '/' ? std::string(xdg) : home + "/.config";
  std::string text;
  ReadRegularFile(config + "/user-dirs.dirs", kMaxSettingsFileBytes, text);
  std::istringstream in(text);
  std::string line, found;
  for (int lines = 0; lines < 1000 && std::getline(in, line); ++lines) {
    size_t start = line.find_first_not_of(" \t");
    // Only the start of the name is compared here; the next check refuses a longer name such as
    // XDG_DOCUMENTS_DIRS, since '=' must follow, blanks aside.
    if (start == std::string::npos || line.compare(start, 17, "XDG_DOCUMENTS_DIR") != 0) continue;
    size_t eq = line.find_first_not_of(" \t", start + 17);
    if (eq == std::string::npos || line[eq] != '=') continue;
    size_t q = line.find_first_not_of(" \t", eq + 1);
    if (q == std::string::npos || line[q] != '"') continue;
    std::string raw;
    bool closed = false;
    for (size_t i = q + 1; i < line.size(); ++i) {
      // The escaped character is taken as it is, so \" adds a quote and does not close the value.
      if (line[i] == '\\' && i + 1 < line.size()) {
        raw += line[++i];
      } else if (line[i] == '"') {
        closed = true;
        break;
      } else {
        raw += line[i];
      }
    }
    if (!closed) continue;
    std::string path;
    if (raw.rfind("$HOME", 0) == 0) {
      std::string rest = raw.substr(5);
      // "$HOME" must be the whole first component: "$HOME/Docs" is expanded, "$HOMEX/Docs" is
      // ignored.
      if (!rest.empty() && rest[0] != '/') continue;
      path = home + rest;
    } else if (!raw.empty() && raw[0] == '/') {
      path = raw;
    } else {
      continue;
    }
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // A line naming the home folder leaves an earlier usable line in force.
    if (path != home) found = path;
  }
  if (!found.empty()) return found;
  // Dropping a root home avoids "//Documents".
  return (home == "/" ? "" : home) + "/Documents";
}

std::string MakeUserContentFolder(const std::string& documents) {
  std::string folder = documents;
  ::mkdir(folder.c_str(), 0777);
  // mkdir makes one level at a time, so each parent must come before its child; a level that
  // already exists just makes the call fail harmlessly.
  for (const char* level : {"/Quillfern", "/Rumorvale", "/User Content"}) {
    folder += level;
    ::mkdir(folder.c_str(), 0777);
  }
  return folder;
}

}  // namespace inkforge
