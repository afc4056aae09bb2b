// Picture files by extension.
#include "editor/core/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "editor/core/bmp_reader.h"
#include "editor/core/jpeg_reader.h"
#include "editor/core/regular_file.h"

namespace inkforge {

// Loads a picture by choosing a decoder from the file name's extension, reading the file into
// memory within the size limit and passing the bytes on. The extension is settled before the file
// is opened, and the decoder's message is returned unchanged.
std::string LoadPictureFile(const std::string& path, TPicture& picture) {
  std::string ext;
  size_t dot = path.find_last_of('.');
  size_t slash = path.find_last_of('/');
  // A dot inside a folder name does not count: "/a.b/pic" has no extension and is refused.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  bool jpeg = ext == "jpg" || ext == "jpeg" || ext == "jpe";
  if (!jpeg && ext != "bmp") return "Unknown picture file extension (." + ext + ").";

  uint64_t size = 0;
  int fd = OpenRegularFile(path, &size);
  if (fd < 0 && errno == EINVAL) return "Cannot read \"" + path + "\": it is not a file.";
  if (fd < 0) return "Cannot open \"" + path + "\": " + std::strerror(errno);
  if (size > kMaxPictureFileBytes) {
    ::close(fd);
    return "The picture is too large.";
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  size_t got = 0;
  // read may deliver less than asked, so it repeats until the buffer is full, the file ends or an
  // error occurs.
  while (got < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  // After an early stop, the decoder sees only the bytes that were really read.
  bytes.resize(got);
  return jpeg ? JpegToBitmap(bytes.data(), bytes.size(), picture) : ReadBmp(bytes.data(), bytes.size(), picture);
}

}  // namespace inkforge
