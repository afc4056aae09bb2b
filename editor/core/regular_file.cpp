// Non-blocking open with a regular-file check, and a bounded read over it.
#include "editor/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace inkforge {

// Opens a path without blocking, checks the file type on the open descriptor rather than on the
// name, and builds a capped read on top; whoever calls the open function must close the
// descriptor.
int OpenRegularFile(const std::string& path, uint64_t* size) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  // O_NONBLOCK matters only while opening; callers get a descriptor in ordinary blocking mode.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (size) *size = st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
  return fd;
}

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& out) {
  out.clear();
  uint64_t size = 0;
  const int fd = OpenRegularFile(path, &size);
  if (fd < 0) return false;
  out.resize(static_cast<size_t>(std::min<uint64_t>(size, maxBytes)));
  size_t got = 0;
  bool failed = false;
  // One read may return less than asked, hence the loop; a file that shrank ends it early and out
  // is cut to got.
  while (got < out.size()) {
    const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed = true;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  out.resize(failed ? 0 : got);
  return !failed;
}

}  // namespace inkforge
