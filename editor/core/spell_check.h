// Walks a text line by line through the spell-check engine and applies the player's corrections.
#pragma once

#include <string>
#include <vector>

#include "editor/core/spell_client.h"

namespace inkforge {

struct TSpellDecision {
  enum TKind { Ignore, IgnoreAll, Change, ChangeAll, Cancel };
  TKind kind = Ignore;
  std::string replacement;  // for Change and ChangeAll
};

// The correction dialog: shows the word at offset in text (Windows-1252 bytes) with its suggestions.
class ISpellDialog {
 public:
  virtual ~ISpellDialog() = default;
  virtual TSpellDecision AskCorrection(const std::string& text, size_t offset, const std::string& word,
                                       const std::vector<std::string>& suggestions) = 0;
};

struct TSpellCheckResult {
  std::string text;           // the text with every correction made so far
  bool cancelled = false;
  bool engineFailed = false;  // the engine died or stopped answering; the check ended early
};

// Lines are separated by CR LF (a lone LF too). "Ignore All" and "Change All" hold for the rest of the run.
TSpellCheckResult SpellCheckText(TSpellClient& client, const std::string& text, ISpellDialog& dialog);

}  // namespace inkforge
