// The documents folder from the desktop's user-dirs file, with ~/Documents as the fallback.
#include "platform/core/user_dirs.h"

#include <cstdlib>
#include <pwd.h>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "platform/core/files.h"

namespace {

// The user-dirs file is a few lines; anything longer than this is not one.
constexpr size_t kMaxUserDirsBytes = 64 * 1024;

std::string TrimTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Parses the value of one `XDG_DOCUMENTS_DIR="..."` line: "$HOME/rest" or an absolute path, with
// backslash escapes. Returns an empty text when the value is not usable.
std::string ParseValue(std::string_view value, const std::string& home) {
  size_t i = 0;
  while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
  if (i >= value.size() || value[i] != '"') return {};
  ++i;
  std::string raw;
  bool closed = false;
  for (; i < value.size(); ++i) {
    char c = value[i];
    if (c == '\\' && i + 1 < value.size()) {
      raw += value[++i];
    } else if (c == '"') {
      closed = true;
      break;
    } else {
      raw += c;
    }
  }
  if (!closed) return {};
  std::string path;
  if (raw.rfind("$HOME", 0) == 0) {
    std::string rest = raw.substr(5);
    if (!rest.empty() && rest[0] != '/') return {};  // "$HOMEfoo" is not below home
    path = home + rest;
  } else if (!raw.empty() && raw[0] == '/') {
    path = raw;
  } else {
    return {};
  }
  path = TrimTrailingSlashes(path);
  // An entry set to the home folder itself means the desktop has no documents folder.
  if (path == TrimTrailingSlashes(home)) return {};
  return path;
}

std::string DocumentsFromUserDirs(const std::string& home) {
  std::string config;
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  if (configHome && configHome[0] == '/') {
    config = configHome;
  } else {
    config = home + "/.config";
  }
  std::vector<uint8_t> bytes;
  if (!ReadFileBounded(config + "/user-dirs.dirs", kMaxUserDirsBytes, bytes)) return {};
  return DocumentsFolderFromUserDirs(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                     home);
}

}  // namespace

std::string DocumentsFolderFromUserDirs(std::string_view text, const std::string& home) {
  std::string found;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    size_t start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    line = line.substr(start);
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR";
    if (line.substr(0, kKey.size()) != kKey) continue;
    line = line.substr(kKey.size());
    size_t eq = 0;
    while (eq < line.size() && (line[eq] == ' ' || line[eq] == '\t')) ++eq;
    if (eq >= line.size() || line[eq] != '=') continue;
    std::string value = ParseValue(line.substr(eq + 1), home);
    if (!value.empty()) found = value;  // the last valid entry wins, as the shell would read it
  }
  return found;
}

std::string GetHomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return TrimTrailingSlashes(home);
  if (passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/') {
    return TrimTrailingSlashes(entry->pw_dir);
  }
  return "/tmp";
}

std::string GetDocumentsFolder() {
  std::string home = GetHomeFolder();
  std::string documents = DocumentsFromUserDirs(home);
  if (documents.empty()) documents = (home == "/" ? "" : home) + "/Documents";
  MakeDirectories(documents);
  return documents;
}
