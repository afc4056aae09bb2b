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
#include <fstream>

#include "editor/core/regular_file.h"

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

// Starts argv[0] with its input and output on one end of a socket pair (stderr to /dev/null); the other end
// is returned in fd. False when the program cannot be started.
bool SpawnOnSocket(const std::vector<std::string>& argv, pid_t& pid, int& fd) {
  int sv[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, sv[1], 0);
  posix_spawn_file_actions_adddup2(&actions, sv[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> copy = argv;
  std::vector<char*> args;
  for (auto& a : copy) args.push_back(a.data());
  args.push_back(nullptr);
  int rc = ::posix_spawn(&pid, copy[0].c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(sv[1]);
  if (rc != 0) {
    ::close(sv[0]);
    return false;
  }
  fd = sv[0];
  return true;
}

// Everything a short-lived run of a program writes, up to a cap and a deadline; the program is ended then.
std::string RunForOutput(const std::vector<std::string>& argv, int timeoutMs) {
  pid_t pid = -1;
  int fd = -1;
  if (!SpawnOnSocket(argv, pid, fd)) return "";
  ::shutdown(fd, SHUT_WR);  // it reads no input
  std::string out;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (out.size() < 65536) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd, POLLIN, 0};
    int r = ::poll(&p, 1, static_cast<int>(left.count()));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    char buffer[4096];
    ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  if (::waitpid(pid, nullptr, WNOHANG) != pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  return out;
}

// The value of a line like LIBDIR = "/usr/lib/ispell" in the engine's -vv report.
std::string ReportedValue(const std::string& report, const std::string& key) {
  size_t start = 0;
  while (start < report.size()) {
    size_t end = report.find('\n', start);
    if (end == std::string::npos) end = report.size();
    std::string line = report.substr(start, end - start);
    start = end + 1;
    size_t a = line.find_first_not_of(" \t");
    if (a == std::string::npos || line.compare(a, key.size(), key) != 0) continue;
    size_t open = line.find('"', a + key.size());
    size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    if (close == std::string::npos) continue;
    return line.substr(open + 1, close - open - 1);
  }
  return "";
}

}  // namespace

TSpellCharset FindDictionaryCharset(const std::string& enginePath, const std::string& dictionary, int timeoutMs) {
  std::string folder = ReportedValue(RunForOutput({enginePath, "-vv"}, timeoutMs), "LIBDIR");
  if (folder.empty() || dictionary.empty() || dictionary.find('/') != std::string::npos) return {};
  std::string text;
  // Affix files are a few tens of kilobytes.
  if (!ReadRegularFile(folder + "/" + dictionary + ".aff", 1 << 20, text)) return {};
  return CharsetFromAffixText(text);
}

TSpellClient::~TSpellClient() { Stop(); }

bool TSpellClient::Launch(const std::vector<std::string>& argv) {
  Stop();
  pid_t pid = -1;
  int fd = -1;
  if (!SpawnOnSocket(argv, pid, fd)) return false;
  pid_ = pid;
  fd_ = fd;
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

bool TSpellClient::Start(const std::string& enginePath, int timeoutMs, const std::string& dictionary,
                         const std::optional<TSpellCharset>& charset) {
  Stop();
  timeoutMs_ = timeoutMs;
  charset_ = charset ? *charset : FindDictionaryCharset(enginePath, dictionary, timeoutMs);
  std::vector<std::string> argv = {enginePath, "-a", "-d", dictionary};
  if (!charset_.formatterType.empty()) {
    std::vector<std::string> typed = argv;
    typed.insert(typed.end(), {"-T", charset_.formatterType});
    if (Launch(typed)) return true;
    // A hash file built without that string type refuses it; its default is then all there is.
    charset_ = {TSpellEncoding::Utf8, ""};
  }
  return Launch(argv);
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

std::optional<TMisspelling> ParseEngineReply(const std::string& reply, const std::string& line,
                                             const TEncodedLine& sent, TSpellEncoding encoding, size_t& searchFrom) {
  if (reply.size() < 2 || sent.positions.size() != line.size() + 1) return std::nullopt;
  char kind = reply[0];
  if (kind != '&' && kind != '?' && kind != '#') return std::nullopt;
  // "& word count offset: a, b" / "? word 0 offset: a, b" / "# word offset"; offsets count from 1.
  size_t p = 2;
  size_t sp = reply.find(' ', p);
  if (sp == std::string::npos || sp == p) return std::nullopt;
  std::string word = reply.substr(p, sp - p);
  std::string rest = reply.substr(sp + 1);
  size_t offsetStart = 0;
  if (kind != '#') {
    size_t sp2 = rest.find(' ');
    if (sp2 == std::string::npos) return std::nullopt;
    offsetStart = sp2 + 1;
  }
  size_t colon = rest.find(':', offsetStart);
  std::string offsetText =
      rest.substr(offsetStart, colon == std::string::npos ? std::string::npos : colon - offsetStart);
  long offset = std::strtol(offsetText.c_str(), nullptr, 10);
  if (offset < 1 || static_cast<size_t>(offset) > sent.bytes.size()) return std::nullopt;
  // The engine counts a character of the dictionary's own as one place and any other byte as one, so
  // its place u lies between the word's index in the line and its byte index in what was sent.
  size_t u = static_cast<size_t>(offset - 1);
  size_t start = std::string::npos, end = std::string::npos;
  for (size_t i = searchFrom; i <= u && i < line.size() && start == std::string::npos; ++i) {
    size_t at = sent.positions[i];
    if (at < u || sent.bytes.compare(at, word.size(), word) != 0) continue;
    // The word must end where a character of the line ends.
    for (size_t j = i + 1; j <= line.size() && sent.positions[j] <= at + word.size(); ++j)
      if (sent.positions[j] == at + word.size()) {
        start = i;
        end = j;
      }
  }
  if (start == std::string::npos) return std::nullopt;
  searchFrom = end;
  TMisspelling m;
  m.offset = start;
  m.word = line.substr(start, end - start);
  if (colon != std::string::npos)
    for (const std::string& s : SplitList(rest.substr(colon + 1)))
      if (auto decoded = DecodeFromEngine(s, encoding)) m.suggestions.push_back(*decoded);
  return m;
}

std::optional<std::vector<TMisspelling>> TSpellClient::CheckLine(const std::string& line) {
  if (!Running()) return std::nullopt;
  std::string clean = line;
  for (char& c : clean)
    if (c == '\n' || c == '\r' || c == '\0') c = ' ';
  TEncodedLine sent = EncodeForEngine(clean, charset_.encoding);
  if (!WriteAll("^" + sent.bytes + "\n")) {
    Stop();
    return std::nullopt;
  }
  std::vector<TMisspelling> result;
  size_t searchFrom = 0;  // the engine reports words in line order
  while (true) {
    auto reply = ReadLine();
    if (!reply) {
      Stop();
      return std::nullopt;
    }
    if (reply->empty()) break;
    if (auto m = ParseEngineReply(*reply, clean, sent, charset_.encoding, searchFrom)) result.push_back(std::move(*m));
  }
  return result;
}

void TSpellClient::AcceptWord(const std::string& word) {
  if (!Running() || word.empty()) return;
  std::string clean;
  for (char c : word)
    if (c != '\n' && c != '\r') clean += c;
  std::string command = "@";
  command += EncodeForEngine(clean, charset_.encoding).bytes;
  command += '\n';
  if (!WriteAll(command)) Stop();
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
