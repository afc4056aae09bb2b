// The modal correction dialog.
#include "editor/forms/spell_dialog.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/forms/qt_text.h"

namespace inkforge {

// Builds a modal dialog around one unknown word, runs it and returns the user's choice. The
// buttons share one click handler that fills in the decision and closes the dialog, and the caller
// waits until then. Texts come in and go out as stored bytes, and offset counts bytes; word must
// stand in text at offset.
TSpellDecision TSpellDialog::AskCorrection(const std::string& text, size_t offset, const std::string& word,
                                          const std::vector<std::string>& suggestions) {
  QDialog dialog(parent_);
  dialog.setWindowTitle("Spell Check");
  dialog.setModal(true);
  auto* layout = new QGridLayout(&dialog);

  // The word in its line, the word itself in red.
  size_t lineStart = text.rfind('\n', offset);
  lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
  // For "One\r\nTwo teh end\r\n" and offset 9 the line spans 5 to 16, which leaves "Two " before
  // the word and " end" after it.
  size_t lineEnd = text.find('\r', offset);
  if (lineEnd == std::string::npos) lineEnd = text.size();
  // The label reads its text as HTML, so the story's own < and & must be escaped or they would act
  // as markup.
  QString before = FromStored(text.substr(lineStart, offset - lineStart)).toHtmlEscaped();
  QString after = FromStored(text.substr(offset + word.size(), lineEnd - offset - word.size())).toHtmlEscaped();
  auto* context = new QLabel(before + "<span style=\"color:red; font-family:Arial\">" +
                             FromStored(word).toHtmlEscaped() + "</span>" + after);
  context->setTextFormat(Qt::RichText);
  context->setWordWrap(true);
  layout->addWidget(new QLabel("Not in Dictionary:"), 0, 0);
  layout->addWidget(context, 0, 1);
  auto* changeTo = new QLineEdit(FromStored(suggestions.empty() ? word : suggestions.front()));
  changeTo->setObjectName("edtChangeTo");
  layout->addWidget(new QLabel("Change To:"), 1, 0);
  layout->addWidget(changeTo, 1, 1);
  auto* list = new QListWidget;
  for (const std::string& s : suggestions) list->addItem(FromStored(s));
  layout->addWidget(new QLabel("Suggestions:"), 2, 0, Qt::AlignTop);
  layout->addWidget(list, 2, 1);
  QObject::connect(list, &QListWidget::currentTextChanged, changeTo, &QLineEdit::setText);

  TSpellDecision decision{TSpellDecision::Cancel, ""};
  auto* buttons = new QVBoxLayout;
  auto add = [&](const char* caption, TSpellDecision::TKind kind) {
    auto* b = new QPushButton(caption);
    buttons->addWidget(b);
    // kind is copied because it ends with the call to add, long before the click; the others are
    // locals of AskCorrection, which still exist while exec runs.
    QObject::connect(b, &QPushButton::clicked, &dialog, [&, kind] {
      decision.kind = kind;
      std::string replacement = ToStored(changeTo->text());
      replacement.erase(std::remove(replacement.begin(), replacement.end(), '\r'), replacement.end());
      replacement.erase(std::remove(replacement.begin(), replacement.end(), '\n'), replacement.end());
      decision.replacement = replacement;
      dialog.accept();
    });
    return b;
  };
  add("&Ignore", TSpellDecision::Ignore)->setDefault(true);
  add("I&gnore All", TSpellDecision::IgnoreAll);
  QPushButton* change = add("&Change", TSpellDecision::Change);
  QPushButton* changeAll = add("Change A&ll", TSpellDecision::ChangeAll);
  // A replacement holding a character the story cannot store would reach it as another one.
  auto allowChange = [=] {
    bool storable = IsStorable(changeTo->text());
    change->setEnabled(storable);
    changeAll->setEnabled(storable);
  };
  QObject::connect(changeTo, &QLineEdit::textChanged, &dialog, allowChange);
  // textChanged reports later edits only, so the text put in at the start is checked here.
  allowChange();
  buttons->addStretch();
  add("Cancel", TSpellDecision::Cancel);
  layout->addLayout(buttons, 0, 2, 3, 1);
  dialog.resize(480, 260);
  // Escape or closing the window ends here; the Cancel button accepts the dialog and returns
  // through decision, with Cancel as its kind.
  if (dialog.exec() != QDialog::Accepted) return {TSpellDecision::Cancel, ""};
  return decision;
}

}  // namespace inkforge
