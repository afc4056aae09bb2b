// The file layer: program folder, path mapping and the bounded read and replacing write.
#include "platform/core/files.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

std::string ProgramFilePath(std::string_view name) {
  std::string path = GetProgramFolder();
  if (path.empty() || path.back() != '/') path += '/';
  std::string rest = NativePath(name);
  size_t skip = 0;
  while (skip < rest.size() && rest[skip] == '/') ++skip;
  path.append(rest, skip, std::string::npos);
  return path;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool MakeDirectory(const std::string& path) {
  if (path.empty()) return false;
  if (mkdir(path.c_str(), 0755) == 0) return true;
  if (errno != EEXIST) return false;
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeDirectories(const std::string& path) {
  if (path.empty()) return false;
  for (size_t i = 1; i < path.size(); ++i) {
    if (path[i] == '/' && path[i - 1] != '/') {
      MakeDirectory(path.substr(0, i));
    }
  }
  return MakeDirectory(path);
}

bool ReadFileBounded(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out) {
  out.clear();
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  out.resize(maxBytes);
  size_t got = maxBytes ? std::fread(out.data(), 1, maxBytes, file) : 0;
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) {
    out.clear();
    return false;
  }
  out.resize(got);
  return true;
}

bool WriteFileReplacing(const std::string& path, const void* bytes, size_t size) {
  std::string temp = path + ".tmp";
  FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) return false;
  bool ok = size == 0 || std::fwrite(bytes, 1, size, file) == size;
  ok = std::fflush(file) == 0 && ok;
  ok = fsync(fileno(file)) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}
