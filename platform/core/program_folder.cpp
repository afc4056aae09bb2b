// The program folder and path spelling.
#include "platform/core/program_folder.h"

#include <unistd.h>

#include <climits>
#include <utility>

namespace {
std::string& Override() {
  static std::string folder;
  return folder;
}
}  // namespace

void SetProgramFolderForTests(std::string folder) { Override() = std::move(folder); }

std::string GetProgramFolder() {
  if (!Override().empty()) return Override();
  char buffer[PATH_MAX];
  // readlink adds no terminator, so the string below is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ".";
  std::string path(buffer, static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return path;
  // For a program directly in the root, cutting at the slash would leave an empty text.
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NativePath(std::string_view gamePath) {
  std::string path(gamePath);
  // Only the separators change; letter case stays as written, which matters on a case-sensitive
  // file system.
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}
