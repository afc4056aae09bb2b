// Bounded reader and temp-and-rename writer of story files.
#include "editor/core/story_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "editor/core/regular_file.h"

namespace inkforge {

namespace {

// Reads and writes files made of fixed-size story records laid end to end, with the photo words in
// little-endian order. Reading takes whole records up to a cap, turns each into a story and counts
// those that look genuine, without dropping the others. Writing fills a temporary file beside the
// target, appends the kept part of the old file, flushes and only then renames, so the old file
// must stay untouched until that last step. Other helpers clear leftover temporary files, create a
// missing file and compare paths.
static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

// Swaps only on a big-endian host, for example 0x1234 to 0x3412. The swap is its own inverse, so
// reader and writer share it.
void SwapWordsToHost(TStoryRecord& r) {
  if constexpr (std::endian::native == std::endian::big) {
    for (auto& w : r.SmallPhoto) w = static_cast<uint16_t>((w >> 8) | (w << 8));
    for (auto& w : r.LargePhoto) w = static_cast<uint16_t>((w >> 8) | (w << 8));
  }
}

// The bytes are copied into a real record first, since a byte buffer need not be aligned for
// 16-bit words. The story is then built from that copy, so it keeps no pointer into bytes.
TStoryItem ItemFromBytes(const uint8_t* bytes) {
  auto raw = std::make_unique<TStoryRecord>();
  std::memcpy(raw.get(), bytes, kStoryRecordSize);
  SwapWordsToHost(*raw);
  TStoryItem item;
  item.text = CharArrayToString(raw->Headline, kHeadlineLimit);
  item.story = TStory::CreateFromRecord(*raw);
  return item;
}

// Call it before anything else can change errno.
std::string ErrnoText(const char* what, const std::string& path) {
  return std::string(what) + " \"" + path + "\": " + std::strerror(errno);
}

// Shared by the writer and the cleanup, which finds leftovers by this mark.
constexpr char kTempMark[] = ".tmp-";

// A bare name gives "." so that the result can always be opened as a folder; "/a" gives "/".
std::string FolderOfPath(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The text must end with a NUL inside the field and hold no control characters but CR, LF and tab
// before it. Bytes from 0x80 up pass, being letters in Windows-1252 text.
bool TextFieldPlausible(const uint8_t* field, size_t size, bool needText) {
  const void* nul = std::memchr(field, 0, size);
  if (!nul) return false;
  const size_t n = static_cast<size_t>(static_cast<const uint8_t*>(nul) - field);
  if (needText && n == 0) return false;
  for (size_t i = 0; i < n; ++i)
    if (field[i] < 0x20 && field[i] != '\r' && field[i] != '\n' && field[i] != '\t') return false;
  return true;
}

// Writes all n bytes; false on an error.
bool WriteAll(int fd, const uint8_t* bytes, size_t n) {
  size_t done = 0;
  while (done < n) {
    ssize_t w = ::write(fd, bytes + done, n - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    done += static_cast<size_t>(w);
  }
  return true;
}

// Copies length bytes at offset of the file at path to fd. False when the file cannot be read or no
// longer holds them (errno then says why).
bool CopyKeptBytes(const std::string& path, uint64_t offset, uint64_t length, int fd) {
  uint64_t size = 0;
  int in = OpenRegularFile(path, &size);
  if (in < 0) return false;
  // Subtracting after the first test avoids the overflow that offset + length could have. With
  // size 100, offset 40 allows a length of up to 60.
  bool ok = size >= offset && size - offset >= length;
  if (!ok) errno = ESTALE;
  std::vector<uint8_t> buffer(1 << 16);
  uint64_t done = 0;
  while (ok && done < length) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(buffer.size(), length - done));
    ssize_t n = ::pread(in, buffer.data(), want, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // End of file is no error to pread and leaves errno alone, so a file cut short during the
      // copy needs its own code.
      if (n == 0) errno = ESTALE;
      ok = false;
      break;
    }
    ok = WriteAll(fd, buffer.data(), static_cast<size_t>(n));
    done += static_cast<uint64_t>(n);
  }
  ::close(in);
  return ok;
}

}  // namespace

// The headline must not be empty, but the story text may be. The photos are not looked at.
bool IsPlausibleRecord(const uint8_t* record) {
  return TextFieldPlausible(record, kHeadlineLimit + 1, true) &&
         TextFieldPlausible(record + kHeadlineLimit + 1, kStoryLimit + 1, false);
}

// With records of 49,884 bytes, 100,000 bytes give recordsInFile 2 and tailBytes 232. The cap
// limits items only; the counts still describe the whole input.
TStoryFileResult ParseStoryBytes(const uint8_t* data, size_t size) {
  TStoryFileResult result;
  result.fileSize = size;
  result.recordsInFile = size / kStoryRecordSize;
  result.tailBytes = size % kStoryRecordSize;
  size_t records = size / kStoryRecordSize;
  if (records > kMaxStoriesPerFile) {
    records = kMaxStoriesPerFile;
    result.capped = true;
  }
  for (size_t i = 0; i < records; ++i) {
    const uint8_t* record = data + i * kStoryRecordSize;
    if (IsPlausibleRecord(record)) ++result.plausibleRecords;
    result.items.push_back(ItemFromBytes(record));
  }
  return result;
}

TStoryFileResult ReadStoryFile(const std::string& path) {
  TStoryFileResult result;
  uint64_t size = 0;
  int fd = OpenRegularFile(path, &size);
  if (fd < 0 && errno == EINVAL) {
    result.error = "Cannot read \"" + path + "\": not a file.";
    return result;
  }
  if (fd < 0) {
    result.error = ErrnoText("Cannot open", path);
    return result;
  }
  // These figures come from the size at opening and are not corrected if the file shrinks during
  // the read.
  result.fileSize = size;
  result.recordsInFile = size / kStoryRecordSize;
  result.tailBytes = size % kStoryRecordSize;
  size_t records = static_cast<size_t>(std::min<uint64_t>(result.recordsInFile, SIZE_MAX));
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
    // An incomplete record is dropped, but the stories before it stay in the result, even when
    // error is set.
    if (got < kStoryRecordSize) break;
    if (IsPlausibleRecord(buffer.data())) ++result.plausibleRecords;
    result.items.push_back(ItemFromBytes(buffer.data()));
  }
  ::close(fd);
  return result;
}

// Returns an empty string on success, else the message to show. Up to the rename, each failure
// removes the temporary file and leaves path as it was.
std::string WriteStoryFile(const std::string& path, const std::vector<const TStory*>& stories, uint64_t keepFrom,
                           uint64_t keepLength) {
  std::string temp = path + kTempMark + "XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return ErrnoText("Cannot write", path);
  std::string tempPath(name.data());
  auto fail = [&](const char* what) {
    // The message is built first because close and unlink may overwrite errno.
    std::string message = ErrnoText(what, path);
    ::close(fd);
    ::unlink(tempPath.c_str());
    return message;
  };
  auto record = std::make_unique<TStoryRecord>();
  for (const TStory* story : stories) {
    // The swap works on a copy, so the caller's story keeps its host order.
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
  // The kept bytes come from the old file, which is still in place under path. With keepLength 0
  // it is not opened, so path need not exist yet.
  if (keepLength > 0 && !CopyKeptBytes(path, keepFrom, keepLength, fd)) {
    ::close(fd);
    ::unlink(tempPath.c_str());
    return "Cannot write \"" + path + "\": the part of it that Inkforge does not show could not be kept, "
           "so the file was left as it was.";
  }
  // The data must be on disk before the rename, or a crash could leave the new name on incomplete
  // contents.
  if (::fsync(fd) != 0) return fail("Cannot write");
  // mkstemp makes the file private; a story file is an ordinary document.
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  // fail is not used here, since it would close the descriptor a second time.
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
  // The rename itself reaches the disk with the folder.
  int folder = ::open(FolderOfPath(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A failure here is not reported: the new file is already in place.
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return {};
}

int RemoveStaleTemporaryFiles(const std::string& folder, const std::string& fileName, int minAgeSeconds) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  const std::time_t now = std::time(nullptr);
  // Our names: "<file>.tmp-XXXXXX", and "<file>.XXXXXX" of earlier versions of the editor.
  auto ours = [&](const std::string& name) {
    for (const std::string& prefix : {fileName + kTempMark, fileName + "."}) {
      if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
      bool random = true;
      for (size_t i = prefix.size(); i < name.size(); ++i)
        random = random && (std::isalnum(static_cast<unsigned char>(name[i])) != 0);
      if (random) return true;
    }
    return false;
  };
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!ours(name)) continue;
    const std::string path = folder + "/" + name;
    struct stat st {};
    // lstat looks at a link itself, not at its target, just as unlink removes only the link.
    if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
    // A recent file may belong to a save still running: with a limit of 60, an age of 59 seconds
    // stays and 60 goes. A time in the future does not protect a file.
    if (now >= st.st_mtime && now - st.st_mtime < minAgeSeconds) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

// Without O_TRUNC an existing file keeps its contents; a new one starts empty.
std::string EnsureFileExists(const std::string& path) {
  // O_NONBLOCK: a FIFO in the file's place must not hold the editor up (the reader refuses it).
  int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd >= 0) {
    ::close(fd);
    return {};
  }
  // Saved because building the strings below may change errno.
  const int why = errno;
  if (why == ENOENT || why == ENOTDIR || why == EACCES || why == EPERM || why == EROFS) {
    const std::string folder = FolderOfPath(path);
    errno = why;
    return "The folder \"" + folder + "\" cannot be written, so your stories cannot be kept there (" +
           std::strerror(why) + ").";
  }
  errno = why;
  return ErrnoText("Cannot create", path);
}

// Compares the files behind the paths, so different spellings or links to one file match. An
// error, such as a missing file, counts as not the same.
bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace inkforge
