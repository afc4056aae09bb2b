// The spell checker's correction dialog: the unknown word in red, its suggestions, and the choices.
#pragma once

#include "editor/core/spell_check.h"

class QWidget;

namespace inkforge {

class TSpellDialog : public ISpellDialog {
 public:
  explicit TSpellDialog(QWidget* parent) : parent_(parent) {}
  TSpellDecision AskCorrection(const std::string& text, size_t offset, const std::string& word,
                               const std::vector<std::string>& suggestions) override;

 private:
  QWidget* parent_;
};

}  // namespace inkforge
