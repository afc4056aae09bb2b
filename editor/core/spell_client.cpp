// ispell pipe protocol over a socket pair: writes never raise SIGPIPE and every read waits a bounded time.
#include "editor/core/spell_client.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>

extern char** environ;

namespace inkforge {

namespace {

std::vector<std::string> SplitList(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < s.size()) {
    size_t comma = s.find(',', start);
    if (comma == std::string::npos) comma = s.size();
    std::string item = s.substr(start, comma - start);
    size_t a = item.find_first_not_of(' ');
    if (a != std::string::npos) out.push_back(item.substr(a));
    start = comma + 1;
  }
  return out;
}

}  // namespace

TSpellClient::~TSpellClient() { Stop(); }

bool TSpellClient::Start(const std::string& enginePath, int timeoutMs) {
  Stop();
  timeoutMs_ = timeoutMs;
  int sv[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, sv[1], 0);
  posix_spawn_file_actions_adddup2(&actions, sv[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> argv = {enginePath, "-a", "-d", "american"};
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = -1;
  int rc = ::posix_spawn(&pid, enginePath.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(sv[1]);
  if (rc != 0) {
    ::close(sv[0]);
    return false;
  }
  pid_ = pid;
  fd_ = sv[0];
  pending_.clear();
  auto banner = ReadLine();
  if (!banner || banner->empty() || (*banner)[0] != '@') {
    Stop();
    return false;
  }
  // "!" turns on terse mode: correct words produce no "*" lines, only the closing empty line.
  if (!WriteAll("!\n")) {
    Stop();
    return false;
  }
  return true;
}

void TSpellClient::Stop() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (pid_ > 0) {
    // The engine ends when its input closes; one that hangs is ended after a short wait.
    for (int i = 0; i < 50; ++i) {
      int status;
      pid_t r = ::waitpid(pid_, &status, WNOHANG);
      if (r == pid_ || (r < 0 && errno == ECHILD)) {
        pid_ = -1;
        break;
      }
      struct timespec ts = {0, 10'000'000};
      ::nanosleep(&ts, nullptr);
    }
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
  }
  pending_.clear();
}

bool TSpellClient::WriteAll(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    pollfd p{fd_, POLLOUT, 0};
    if (::poll(&p, 1, timeoutMs_) <= 0) return false;
    ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

std::optional<std::string> TSpellClient::ReadLine() {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_);
  while (true) {
    size_t nl = pending_.find('\n');
    if (nl != std::string::npos) {
      std::string line = pending_.substr(0, nl);
      pending_.erase(0, nl + 1);
      return line;
    }
    if (pending_.size() > 1'000'000) return std::nullopt;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd p{fd_, POLLIN, 0};
    int r = ::poll(&p, 1, static_cast<int>(left.count()));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return std::nullopt;
    char buffer[4096];
    ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    pending_.append(buffer, static_cast<size_t>(n));
  }
}

std::optional<std::vector<TMisspelling>> TSpellClient::CheckLine(const std::string& line) {
  if (!Running()) return std::nullopt;
  std::string clean = line;
  for (char& c : clean)
    if (c == '\n' || c == '\r' || c == '\0') c = ' ';
  if (!WriteAll("^" + clean + "\n")) {
    Stop();
    return std::nullopt;
  }
  std::vector<TMisspelling> result;
  while (true) {
    auto reply = ReadLine();
    if (!reply) {
      Stop();
      return std::nullopt;
    }
    if (reply->empty()) break;
    char kind = (*reply)[0];
    if (kind != '&' && kind != '?' && kind != '#') continue;
    // "& word count offset: a, b" / "? word 0 offset: a, b" / "# word offset"; offsets count from 1.
    TMisspelling m;
    size_t p = 2;
    size_t sp = reply->find(' ', p);
    if (sp == std::string::npos) continue;
    m.word = reply->substr(p, sp - p);
    std::string rest = reply->substr(sp + 1);
    size_t offsetStart = 0;
    if (kind != '#') {
      size_t sp2 = rest.find(' ');
      if (sp2 == std::string::npos) continue;
      offsetStart = sp2 + 1;
    }
    size_t colon = rest.find(':', offsetStart);
    std::string offsetText = rest.substr(offsetStart, colon == std::string::npos ? std::string::npos : colon - offsetStart);
    long offset = std::strtol(offsetText.c_str(), nullptr, 10);
    if (offset < 1) continue;
    m.offset = static_cast<size_t>(offset - 1);
    if (m.offset + m.word.size() > clean.size() || clean.compare(m.offset, m.word.size(), m.word) != 0) continue;
    if (colon != std::string::npos) m.suggestions = SplitList(rest.substr(colon + 1));
    result.push_back(std::move(m));
  }
  return result;
}

void TSpellClient::AcceptWord(const std::string& word) {
  if (!Running() || word.empty()) return;
  std::string clean;
  for (char c : word)
    if (c != '\n' && c != '\r') clean += c;
  if (!WriteAll("@" + clean + "\n")) Stop();
}

bool ShouldIgnoreWord(const std::string& line, const TMisspelling& m) {
  bool hasLetter = false, allCaps = true;
  for (char ch : m.word) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (std::isdigit(c)) return true;
    if (std::isalpha(c)) {
      hasLetter = true;
      if (std::islower(c)) allCaps = false;
    }
  }
  if (hasLetter && allCaps) return true;
  auto digitAt = [&](size_t i) { return i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); };
  if (m.offset > 0 && digitAt(m.offset - 1)) return true;
  if (digitAt(m.offset + m.word.size())) return true;
  return false;
}

}  // namespace inkforge
