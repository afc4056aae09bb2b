// The file layer: program folder, path mapping and the bounded read and replacing write.
#include "platform/core/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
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

bool PathExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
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

int OpenRegularFile(const std::string& path, uint64_t* size) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come; a device or a socket
  // must not be read either. The flag is dropped again once the file is known to be a plain one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (size) *size = st.st_size > 0 ? uint64_t(st.st_size) : 0;
  return fd;
}

namespace {

// Reads up to n bytes; fewer only at the end of the file. -1 on a read error.
ssize_t ReadFully(int fd, uint8_t* at, size_t n) {
  size_t got = 0;
  while (got < n) {
    const ssize_t r = ::read(fd, at + got, n - got);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return -1;
    if (r == 0) break;
    got += size_t(r);
  }
  return ssize_t(got);
}

}  // namespace

bool ReadFileBounded(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out) {
  out.clear();
  uint64_t fileSize = 0;
  const int fd = OpenRegularFile(path, &fileSize);
  if (fd < 0) return false;
  // Room for what the file holds (one byte more, to see a file that grew), never beyond the bound; a
  // file that grows while it is read is taken in steps, so a sparse or growing file costs no more than
  // the bound either.
  bool failed = false;
  size_t got = 0;
  while (got < maxBytes) {
    const size_t step = got == 0 ? size_t(std::min<uint64_t>(maxBytes, fileSize + 1))
                                 : std::min(maxBytes - got, std::max<size_t>(got, 64 * 1024));
    out.resize(got + step);
    const ssize_t n = ReadFully(fd, out.data() + got, step);
    if (n < 0) {
      failed = true;
      break;
    }
    got += size_t(n);
    if (size_t(n) < step) break;
  }
  ::close(fd);
  if (failed) {
    out.clear();
    out.shrink_to_fit();
    return false;
  }
  out.resize(got);
  return true;
}

bool ReadWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out, bool* tooLarge) {
  out.clear();
  if (tooLarge) *tooLarge = false;
  uint64_t fileSize = 0;
  const int fd = OpenRegularFile(path, &fileSize);
  if (fd < 0) return false;
  bool ok = fileSize <= maxBytes;
  if (!ok && tooLarge) *tooLarge = true;
  if (ok) {
    // One byte more than the size tells a file that grew since it was opened.
    out.resize(size_t(fileSize) + 1);
    const ssize_t n = ReadFully(fd, out.data(), out.size());
    ok = n >= 0 && size_t(n) <= maxBytes;
    if (n >= 0 && size_t(n) > maxBytes && tooLarge) *tooLarge = true;
    if (ok) out.resize(size_t(n));
  }
  ::close(fd);
  if (!ok) {
    out.clear();
    out.shrink_to_fit();
  }
  return ok;
}

bool ReadFileRecords(const std::string& path, size_t recordSize, size_t maxRecords,
                     const std::function<bool(const uint8_t* record)>& take) {
  uint64_t fileSize = 0;
  const int fd = OpenRegularFile(path, &fileSize);
  if (fd < 0) return false;
  // Never more records than the file held when it was opened, nor more than asked for.
  const uint64_t held = recordSize > 0 ? fileSize / recordSize : 0;
  const size_t count = size_t(std::min<uint64_t>(held, maxRecords));
  std::vector<uint8_t> record(count > 0 ? recordSize : 0);
  bool failed = false;
  for (size_t i = 0; i < count; ++i) {
    const ssize_t n = ReadFully(fd, record.data(), recordSize);
    if (n < 0) failed = true;
    if (n != ssize_t(recordSize)) break;
    if (!take(record.data())) break;
  }
  ::close(fd);
  return !failed;
}

namespace {

constexpr char kTempMark[] = ".tmp-";

// Flushes a folder's entries (the rename that just happened in it) to the disk.
void SyncFolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string TemporaryNamePrefix(const std::string& fileName) { return fileName + kTempMark; }

bool WriteFileReplacing(const std::string& path, const void* bytes, size_t size) {
  // A fresh name made with O_EXCL, which never follows a link planted at the name and never opens a
  // file that is already there.
  std::string temp = TemporaryNamePrefix(path) + "XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = true;
  const auto* at = static_cast<const uint8_t*>(bytes);
  size_t done = 0;
  while (ok && done < size) {
    const ssize_t n = ::write(fd, at + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += size_t(n);
  }
  // mkostemp makes the file private; our files are ordinary documents of the user.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ok = ::fchmod(fd, 0666 & ~mask) == 0 && ok;
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolderOf(path);
  return true;
}

int RemoveStaleTemporaryFiles(const std::string& folder, const std::function<bool(const std::string&)>& ours,
                              int minAgeSeconds) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  const std::time_t now = std::time(nullptr);
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    const size_t mark = name.rfind(kTempMark);
    // Our temporary names: "<file>.tmp-" and six characters of mkstemp.
    if (mark == std::string::npos || mark == 0 || name.size() != mark + std::strlen(kTempMark) + 6) continue;
    if (!ours(name.substr(0, mark))) continue;
    const std::string path = folder + "/" + name;
    struct stat st;
    // A link is removed as a link, never followed; a folder of that name is not ours.
    if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
    // A file still being written by another copy of the program is younger than this.
    if (now - st.st_mtime < minAgeSeconds && now >= st.st_mtime) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}
