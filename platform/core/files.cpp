// The file layer: program folder, path mapping and the bounded read and replacing write.
#include "platform/core/files.h"

#include <algorithm>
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
  // Grows with what is read, so a generous bound costs nothing for a small file. A file whose size is
  // known is read in one go (one byte more, to see its end); one that grows meanwhile reads on.
  bool failed = false;
  size_t got = 0;
  struct stat info {};
  const size_t known = fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0
                           ? static_cast<size_t>(info.st_size) + 1
                           : 0;
  while (got < maxBytes) {
    const size_t chunk = std::min(maxBytes - got, got == 0 && known ? known : std::max<size_t>(got, 64 * 1024));
    out.resize(got + chunk);
    const size_t n = std::fread(out.data() + got, 1, chunk, file);
    got += n;
    if (n < chunk) {
      failed = std::ferror(file) != 0;
      break;
    }
  }
  std::fclose(file);
  if (failed) {
    out.clear();
    out.shrink_to_fit();
    return false;
  }
  out.resize(got);
  return true;
}

bool ReadFileRecords(const std::string& path, size_t recordSize,
                     const std::function<bool(const uint8_t* record)>& take) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::vector<uint8_t> record(recordSize);
  bool failed = false;
  while (recordSize > 0) {
    if (std::fread(record.data(), 1, recordSize, file) != recordSize) {
      failed = std::ferror(file) != 0;
      break;
    }
    if (!take(record.data())) break;
  }
  std::fclose(file);
  return !failed;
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
