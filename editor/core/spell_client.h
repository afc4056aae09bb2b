// A client of the ispell engine in its pipe mode ("-a"), run as a separate process.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace inkforge {

struct TMisspelling {
  size_t offset = 0;  // 0-based byte position of the word in the line
  std::string word;
  std::vector<std::string> suggestions;
};

class TSpellClient {
 public:
  TSpellClient() = default;
  ~TSpellClient();
  TSpellClient(const TSpellClient&) = delete;
  TSpellClient& operator=(const TSpellClient&) = delete;

  // Starts the engine with the American dictionary; false when it cannot be started or does not greet.
  bool Start(const std::string& enginePath, int timeoutMs = 5000);
  bool Running() const { return pid_ > 0; }

  // Checks one line (no line breaks; Windows-1252 bytes). Every line goes to the engine behind the
  // protocol's "^" prefix, so its text is never taken as a command. Empty result: no misspelling.
  // nullopt when the engine does not answer in time or has died; it is stopped then.
  std::optional<std::vector<TMisspelling>> CheckLine(const std::string& line);

  // Accepts a word for the rest of this run ("Ignore All").
  void AcceptWord(const std::string& word);

  void Stop();

 private:
  bool WriteAll(const std::string& bytes);
  std::optional<std::string> ReadLine();

  pid_t pid_ = -1;
  int fd_ = -1;  // one socket for both directions
  int timeoutMs_ = 5000;
  std::string pending_;
};

// The option switches of the editor's check: words in capitals (which covers Roman numerals) and words
// with digits in or beside them are not reported.
bool ShouldIgnoreWord(const std::string& line, const TMisspelling& m);

}  // namespace inkforge
