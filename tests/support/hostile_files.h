// Hostile things to put where a program expects one of its files: a FIFO (opening it for reading waits
// for a writer), a folder, a socket, a link to an endless device, a huge sparse file. A reader under test
// runs in RunsWithinASecond, which reports a hang instead of hanging the test run.
#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace hostile {

enum class Kind { kFifo, kFolder, kSocket, kDeviceLink };

inline const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::kFifo: return "fifo";
    case Kind::kFolder: return "folder";
    case Kind::kSocket: return "socket";
    case Kind::kDeviceLink: return "link to /dev/zero";
  }
  return "?";
}

inline const std::vector<Kind>& AllKinds() {
  static const std::vector<Kind> kinds = {Kind::kFifo, Kind::kFolder, Kind::kSocket, Kind::kDeviceLink};
  return kinds;
}

// Puts a thing of that kind at path (whatever was there is removed first). False when it cannot be made.
inline bool Make(Kind kind, const std::string& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  switch (kind) {
    case Kind::kFifo: return ::mkfifo(path.c_str(), 0644) == 0;
    case Kind::kFolder: return ::mkdir(path.c_str(), 0755) == 0;
    case Kind::kDeviceLink: return ::symlink("/dev/zero", path.c_str()) == 0;
    case Kind::kSocket: {
      // Bound by its name inside its folder, so that a long temporary folder does not exceed the
      // address's room.
      const std::filesystem::path target(path);
      const std::string name = target.filename().string();
      sockaddr_un address{};
      if (name.size() >= sizeof address.sun_path) return false;
      address.sun_family = AF_UNIX;
      std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (fd < 0) return false;
      const std::filesystem::path before = std::filesystem::current_path(ec);
      std::filesystem::current_path(target.parent_path(), ec);
      const bool made = !ec && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      if (!before.empty()) std::filesystem::current_path(before, ec);
      ::close(fd);  // the socket file stays
      return made;
    }
  }
  return false;
}

// A sparse file of the given size: it takes no room on the disk, but a reader that believes its size
// allocates it all.
inline bool MakeSparse(const std::string& path, off_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool made = ::ftruncate(fd, size) == 0;
  ::close(fd);
  return made;
}

// Runs the reader on a thread and waits a second for it. A reader stuck in a FIFO's open or read is
// released by opening the FIFO's other end at fifoPath (when given); one stuck on anything else ends the
// test program, since its thread cannot be stopped.
inline bool RunsWithinASecond(const std::function<void()>& reader, const std::string& fifoPath = {}) {
  std::packaged_task<void()> task(reader);
  std::future<void> done = task.get_future();
  std::thread thread(std::move(task));
  if (done.wait_for(std::chrono::seconds(1)) == std::future_status::ready) {
    thread.join();
    return true;
  }
  if (!fifoPath.empty()) {
    const int fd = ::open(fifoPath.c_str(), O_RDWR | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
      thread.join();
      return false;
    }
  }
  std::fprintf(stderr, "a reader hangs on a hostile file; ending the test program\n");
  std::_Exit(1);
}

}  // namespace hostile
