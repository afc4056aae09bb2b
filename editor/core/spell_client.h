// A client of the ispell engine in its pipe mode ("-a"), run as a separate process.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/core/spell_encoding.h"

namespace inkforge {

struct TMisspelling {
  size_t offset = 0;  // 0-based byte position of the word in the line
  std::string word;   // the line's own bytes there
  std::vector<std::string> suggestions;  // Windows-1252; the engine's suggestions the code page can hold
};

class TSpellClient {
 public:
  TSpellClient() = default;
  ~TSpellClient();
  TSpellClient(const TSpellClient&) = delete;
  TSpellClient& operator=(const TSpellClient&) = delete;

  // Starts the engine with a dictionary (the American one by default); false when it cannot be started or
  // does not greet. The engine is spoken to in the encoding the dictionary's affix file declares (found in
  // the engine's library folder, which it reports with -vv), unless charset gives one.
  bool Start(const std::string& enginePath, int timeoutMs = 5000, const std::string& dictionary = "american",
             const std::optional<TSpellCharset>& charset = std::nullopt);
  bool Running() const { return pid_ > 0; }
  const TSpellCharset& Charset() const { return charset_; }

  // Checks one line (no line breaks; Windows-1252 bytes). Every line goes to the engine behind the
  // protocol's "^" prefix, so its text is never taken as a command. Empty result: no misspelling. A word
  // the engine reports is kept only when it is found, whole, at its place in the line.
  // nullopt when the engine does not answer in time or has died; it is stopped then.
  std::optional<std::vector<TMisspelling>> CheckLine(const std::string& line);

  // Accepts a word for the rest of this run ("Ignore All").
  void AcceptWord(const std::string& word);

  void Stop();

 private:
  bool Launch(const std::vector<std::string>& argv);
  bool WriteAll(const std::string& bytes);
  std::optional<std::string> ReadLine();

  pid_t pid_ = -1;
  int fd_ = -1;  // one socket for both directions
  int timeoutMs_ = 5000;
  std::string pending_;
  TSpellCharset charset_;
};

// One reply line of the engine to a line that was sent (line in Windows-1252, sent its encoded form): the
// misspelling it reports when the word is found whole at its place, at or after searchFrom, which then
// moves behind it. Any other line, or a word that is not there, gives nullopt.
std::optional<TMisspelling> ParseEngineReply(const std::string& reply, const std::string& line,
                                             const TEncodedLine& sent, TSpellEncoding encoding, size_t& searchFrom);

// The charset of a dictionary of an installed engine: its affix file in the folder the engine reports as
// its LIBDIR. UTF-8 with no formatter type when the engine or the file cannot be asked.
TSpellCharset FindDictionaryCharset(const std::string& enginePath, const std::string& dictionary, int timeoutMs);

// The option switches of the editor's check: words in capitals (which covers Roman numerals) and words
// with digits in or beside them are not reported.
bool ShouldIgnoreWord(const std::string& line, const TMisspelling& m);

}  // namespace inkforge
