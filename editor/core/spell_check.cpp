// Line-by-line spell check with corrections applied in place.
#include "editor/core/spell_check.h"

#include <map>
#include <set>

namespace inkforge {

// Checks a text one line at a time and edits a copy of it in place. Each line with content goes to
// the client once, and its misspellings are then settled in the order reported: by the ignore
// rules, by an earlier "all" answer or by the dialog. A cancel or an engine failure returns at
// once with the corrections made so far.
TSpellCheckResult SpellCheckText(TSpellClient& client, const std::string& text, ISpellDialog& dialog) {
  TSpellCheckResult result;
  result.text = text;
  std::map<std::string, std::string> changeAll;
  std::set<std::string> ignoreAll;
  size_t lineStart = 0;
  while (true) {
    size_t newline = result.text.find('\n', lineStart);
    bool last = newline == std::string::npos;
    size_t lineEnd = last ? result.text.size() : newline;
    size_t contentEnd = lineEnd;
    if (contentEnd > lineStart && result.text[contentEnd - 1] == '\r') --contentEnd;
    std::string line = result.text.substr(lineStart, contentEnd - lineStart);
    long delta = 0;  // how far the corrections so far moved the rest of this line
    if (!line.empty()) {
      auto found = client.CheckLine(line);
      if (!found) {
        result.engineFailed = true;
        return result;
      }
      for (const TMisspelling& m : *found) {
        // AcceptWord alone is not enough: found was filled before the answer, so the same word may
        // come again in this line.
        if (ShouldIgnoreWord(line, m) || ignoreAll.count(m.word)) continue;
        // Offsets refer to the line as sent. After "alot" at 0 became "a lot", delta is 1 and a
        // word reported at 5 is at 6.
        size_t at = lineStart + static_cast<size_t>(static_cast<long>(m.offset) + delta);
        if (result.text.compare(at, m.word.size(), m.word) != 0) continue;
        std::string replacement;
        auto all = changeAll.find(m.word);
        if (all != changeAll.end()) {
          replacement = all->second;
        } else {
          TSpellDecision d = dialog.AskCorrection(result.text, at, m.word, m.suggestions);
          if (d.kind == TSpellDecision::Cancel) {
            result.cancelled = true;
            return result;
          }
          if (d.kind == TSpellDecision::IgnoreAll) {
            ignoreAll.insert(m.word);
            client.AcceptWord(m.word);
          }
          if (d.kind == TSpellDecision::Ignore || d.kind == TSpellDecision::IgnoreAll) continue;
          replacement = d.replacement;
          if (d.kind == TSpellDecision::ChangeAll) changeAll[m.word] = replacement;
        }
        result.text.replace(at, m.word.size(), replacement);
        delta += static_cast<long>(replacement.size()) - static_cast<long>(m.word.size());
      }
    }
    if (last) break;
    // lineEnd predates the corrections, so delta moves it to where the newline is now; the 1 steps
    // over it.
    lineStart = static_cast<size_t>(static_cast<long>(lineEnd) + delta) + 1;
  }
  return result;
}

}  // namespace inkforge
