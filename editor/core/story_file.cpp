// Bounded reader and temp-and-rename writer of story files.
#include "editor/core/story_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace inkforge {

namespace {

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

void SwapWordsToHost(TStoryRecord& r) {
  if constexpr (std::endian::native == std::endian::big) {
    for (auto& w : r.SmallPhoto) w = static_cast<uint16_t>((w >> 8) | (w << 8));
    for (auto& w : r.LargePhoto) w = static_cast<uint16_t>((w >> 8) | (w << 8));
  }
}

TStoryItem ItemFromBytes(const uint8_t* bytes) {
  auto raw = std::make_unique<TStoryRecord>();
  std::memcpy(raw.get(), bytes, kStoryRecordSize);
  SwapWordsToHost(*raw);
  TStoryItem item;
  item.text = CharArrayToString(raw->Headline, kHeadlineLimit);
  item.story = TStory::CreateFromRecord(*raw);
  return item;
}

std::string ErrnoText(const char* what, const std::string& path) {
  return std::string(what) + " \"" + path + "\": " + std::strerror(errno);
}

}  // namespace

TStoryFileResult ParseStoryBytes(const uint8_t* data, size_t size) {
  TStoryFileResult result;
  size_t records = size / kStoryRecordSize;
  if (records > kMaxStoriesPerFile) {
    records = kMaxStoriesPerFile;
    result.capped = true;
  }
  for (size_t i = 0; i < records; ++i) result.items.push_back(ItemFromBytes(data + i * kStoryRecordSize));
  return result;
}

TStoryFileResult ReadStoryFile(const std::string& path) {
  TStoryFileResult result;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.error = ErrnoText("Cannot open", path);
    return result;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    result.error = "Cannot read \"" + path + "\": not a file.";
    ::close(fd);
    return result;
  }
  size_t records = static_cast<size_t>(st.st_size) / kStoryRecordSize;
  if (records > kMaxStoriesPerFile) {
    records = kMaxStoriesPerFile;
    result.capped = true;
  }
  std::vector<uint8_t> buffer(kStoryRecordSize);
  for (size_t i = 0; i < records; ++i) {
    size_t got = 0;
    while (got < kStoryRecordSize) {
      ssize_t n = ::read(fd, buffer.data() + got, kStoryRecordSize - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.error = ErrnoText("Cannot read", path);
        break;
      }
      if (n == 0) break;  // the file shrank while we read it
      got += static_cast<size_t>(n);
    }
    if (got < kStoryRecordSize) break;
    result.items.push_back(ItemFromBytes(buffer.data()));
  }
  ::close(fd);
  return result;
}

std::string WriteStoryFile(const std::string& path, const std::vector<const TStory*>& stories) {
  std::string temp = path + ".XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return ErrnoText("Cannot write", path);
  std::string tempPath(name.data());
  auto fail = [&](const char* what) {
    std::string message = ErrnoText(what, path);
    ::close(fd);
    ::unlink(tempPath.c_str());
    return message;
  };
  auto record = std::make_unique<TStoryRecord>();
  for (const TStory* story : stories) {
    std::memcpy(record.get(), &story->Record(), kStoryRecordSize);
    SwapWordsToHost(*record);  // host order to little-endian: the same swap
    const char* bytes = reinterpret_cast<const char*>(record.get());
    size_t done = 0;
    while (done < kStoryRecordSize) {
      ssize_t n = ::write(fd, bytes + done, kStoryRecordSize - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return fail("Cannot write");
      done += static_cast<size_t>(n);
    }
  }
  if (::fsync(fd) != 0) return fail("Cannot write");
  // mkstemp makes the file private; a story file is an ordinary document.
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  if (::close(fd) != 0) {
    std::string message = ErrnoText("Cannot write", path);
    ::unlink(tempPath.c_str());
    return message;
  }
  if (::rename(tempPath.c_str(), path.c_str()) != 0) {
    std::string message = ErrnoText("Cannot write", path);
    ::unlink(tempPath.c_str());
    return message;
  }
  return {};
}

std::string EnsureFileExists(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return ErrnoText("Cannot create", path);
  ::close(fd);
  return {};
}

bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace inkforge
