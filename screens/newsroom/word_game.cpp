// The story word game, the lead details screen's word-game view: one row per chosen word of the story
// with its category, a typed word, a random word or one of ten candidates, and the roll of all words.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/input.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/text_entry.h"
#include "model/game.h"
#include "model/lead.h"
#include "model/story_text.h"
#include "model/tutorial.h"
#include "screens/newsroom/lead_details_screen.h"
#include "screens/newsroom/texts.h"

namespace {

constexpr int kCandidateDrawBudget = 30;

// A word of the file or of a save is shown as it stands, at most its 63 characters.
std::string WordText(const char* word, size_t size) { return std::string(word, strnlen(word, size - 1)); }

void StoreWord(SWordBlank& blank, const char* text) {
  std::memset(blank.word, 0, sizeof blank.word);
  std::memcpy(blank.word, text, strnlen(text, sizeof blank.word - 1));
}

const char* CategoryName(const SWordBlank& blank) {
  const int number = blank.CategoryNumber();
  // The number comes from the word file or a save: anything outside the table has no name.
  if (number < 1 || number >= lead_details_texts::kWordCategoryCount) return "";
  return lead_details_texts::kWordCategoryNames[number];
}

constexpr uint32_t kRowText = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
constexpr int kOpenWordBoxHeight = 166;

// A category or a word on its row: one line, a size smaller when long, ending in "..." past that.
void DrawWordText(const std::string& text, const SRect& rect) {
  DrawTextFitted(text.c_str(), rect, kRowText, 1, 2, 0, kTransparentBackground);
}

// A row's word keeps clear of the row's "?" button.
SRect WordTextRect(int row) {
  SRect rect = SLeadDetailsBase::Layout::Word(row);
  rect.right = SLeadDetailsBase::Layout::RandomWord(row).left - 2;
  return rect;
}

}  // namespace

void SLeadDetailsBase::OpenBlankEntryField(int row) {
  if (row < 0 || row >= kWordRows) return;
  EndEntry();
  const SRect rect = Layout::Word(row);
  auto* entry = new STextEntry(rect.left, rect.top, rect.right, rect.bottom, kTypedWordLimit);
  entry->flags |= Concurrent;
  entry->period = 0;
  entry->elapsed = 0;
  blankEntries[row] = entry;
  AddChild(entry);
}

void SLeadDetailsBase::EndEntry() {
  for (STextEntry*& entry : blankEntries) {
    if (!entry) continue;
    // An ended entry is freed by the node tree: the pointer goes with it.
    if (!entry->Has(Dead)) entry->End();
    entry = nullptr;
  }
}

void SLeadDetailsBase::FillBlankWithRandomWord(int row) {
  if (row < 0 || row >= WordRows()) return;
  SStoryText& text = lead->storyText;
  SWordBlank& blank = text.chosenWords[row];
  char word[kWordSize] = {};
  int32_t length = 0;
  PickRandomWord(&text.pictureWords, nullptr, blank.categoryKey, blank.wordKey, word, &length, false);
  word[kWordSize - 1] = 0;
  StoreWord(blank, word);
  blank.wordLength = length;
}

void SLeadDetailsBase::PickCandidateWords(int row) {
  if (row < 0 || row >= WordRows()) return;
  SStoryText& text = lead->storyText;
  const SWordBlank& blank = text.chosenWords[row];
  int budget = kCandidateDrawBudget;
  for (int k = 0; k < kCandidates; ++k) {
    for (;;) {
      char word[kWordSize] = {};
      int32_t length = 0;
      PickRandomWord(&text.pictureWords, nullptr, blank.categoryKey, blank.wordKey, word, &length, false);
      word[kWordSize - 1] = 0;
      std::memset(candidateWords[k], 0, kWordSize);
      std::memcpy(candidateWords[k], word, kWordSize);
      if (budget <= 0) break;
      --budget;
      bool repeated = false;
      for (int m = 0; m < k && !repeated; ++m) repeated = std::memcmp(candidateWords[k], candidateWords[m], kWordSize) == 0;
      if (!repeated) break;
    }
  }
}

void SLeadDetailsBase::DrawBlankCategories() {
  const int rows = WordRows();
  for (int i = 0; i < rows; ++i) DrawWordText(CategoryName(lead->storyText.chosenWords[i]), Layout::Category(i));
}

void SLeadDetailsBase::DrawBlankWords() {
  const int rows = WordRows();
  for (int i = 0; i < rows; ++i) {
    // The rows the open word list covers show only the list.
    if (wordListOpen && i > activeBlank && Layout::Word(i).top < Layout::WordBoxY(activeBlank) + kOpenWordBoxHeight)
      continue;
    sprites.Draw(kClosedWordBox + i);
    const SWordBlank& blank = lead->storyText.chosenWords[i];
    DrawWordText(WordText(blank.word, sizeof blank.word), WordTextRect(i));
  }
}

void SLeadDetailsBase::RunWordGameView() {
  if (typingWord) {
    DrawBlankWords();
    DrawBlankCategories();
    RunTypingMode(activeBlank);
  } else if (wordListOpen) {
    DrawBlankCategories();
    DrawBlankWords();
    RunWordList(activeBlank);
  } else {
    DrawBlankCategories();
    RunWordRows();
    if (WasRectClicked(0, &Layout::kRandomRoll, false, kSfxSwitch)) {
      ReportTutorial(tutorial_actions::kRandomStory, false);
      lead->storyText.FillRandomly();
      ChangedLead();
    }
    if (WasRectClicked(0, &Layout::kViewToggle, false, kSfxSwitch)) {
      lead->storyText.FillFromChoices();
      showWordGame = 0;
      ChangedLead();
    }
  }
}

void SLeadDetailsBase::RunWordRows() {
  const int rows = WordRows();
  for (int i = 0; i < rows; ++i) {
    SWordBlank& blank = lead->storyText.chosenWords[i];
    sprites.Draw(kClosedWordBox + i);
    DrawWordText(WordText(blank.word, sizeof blank.word), WordTextRect(i));
    const SRect word = Layout::Word(i);
    const SRect random = Layout::RandomWord(i);
    const SRect list = Layout::WordList(i);
    if (WasRectClicked(0, &word, false, kSfxSwitch)) BeginTypingWord(i);
    if (WasRectClicked(0, &random, false, kSfxSwitch)) FillBlankWithRandomWord(i);
    if (WasRectClicked(0, &list, false, kSfxSwitch)) {
      PickCandidateWords(i);
      activeBlank = i;
      OpenBlankEntryField(i);
      wordListOpen = 1;
    }
  }
}

void SLeadDetailsBase::BeginTypingWord(int row) {
  SWordBlank& blank = lead->storyText.chosenWords[row];
  std::memcpy(wordBeforeTyping, blank.word, kWordSize);
  wordBeforeTyping[kWordSize - 1] = 0;
  // The row shows only what is typed while the entry is open.
  std::memset(blank.word, 0, sizeof blank.word);
  activeBlank = row;
  typingWord = 1;
  OpenBlankEntryField(row);
}

void SLeadDetailsBase::CommitTypedWord(int row) {
  STextEntry* entry = row >= 0 && row < kWordRows ? blankEntries[row] : nullptr;
  // A blank is never left empty: an entry with nothing typed keeps the word the blank had.
  const bool typed = entry && entry->text[0];
  if (row >= 0 && row < WordRows()) {
    SWordBlank& blank = lead->storyText.chosenWords[row];
    StoreWord(blank, typed ? entry->text : wordBeforeTyping);
    blank.wordLength = static_cast<int32_t>(strnlen(blank.word, kWordSize - 1));
  }
  typingWord = 0;
  EndEntry();
  ReportTutorial(tutorial_actions::kTypeStoryWord, true);
}

void SLeadDetailsBase::RunTypingMode(int row) {
  const int rows = WordRows();
  if (row < 0 || row >= rows) {
    typingWord = 0;
    EndEntry();
    return;
  }
  // Each key's edge machine is asked every frame. A box over the screen (the tutorial's) holds the capture
  // and the keys pressed under it: typing ends by a click first, so no box of this screen is open now.
  const bool free = !gModalCapture;
  const bool enter = WasKeyPressed(kScanEnter) && free;
  const bool keypadEnter = WasKeyPressed(kScanKeypadEnter) && free;
  const bool tab = WasKeyPressed(kScanTab) && free;
  if (enter || keypadEnter) {
    CommitTypedWord(row);
    return;
  }
  if (tab) {
    CommitTypedWord(row);
    if (row + 1 < rows) BeginTypingWord(row + 1);
    return;
  }
  if (gInputActive && !gModalCapture && gMouseButtons[0]) {
    CommitTypedWord(row);
    // The press belongs to whatever it is over: the plain view's buttons take it when it is released.
    for (int i = 0; i < rows; ++i) {
      const SRect word = Layout::Word(i);
      const SRect random = Layout::RandomWord(i);
      const SRect list = Layout::WordList(i);
      WasRectClicked(0, &word, false, nullptr);
      WasRectClicked(0, &random, false, nullptr);
      WasRectClicked(0, &list, false, nullptr);
    }
    WasRectClicked(0, &Layout::kRandomRoll, false, nullptr);
    WasRectClicked(0, &Layout::kViewToggle, false, nullptr);
  }
}

void SLeadDetailsBase::RunWordList(int row) {
  if (row < 0 || row >= WordRows()) {
    wordListOpen = 0;
    EndEntry();
    return;
  }
  SWordBlank& blank = lead->storyText.chosenWords[row];
  if (SSprite* openWordBox = sprites.At(kOpenWordBox)) {
    openWordBox->x = 164;
    openWordBox->y = Layout::WordBoxY(row);
    openWordBox->Draw();
  }
  for (int j = 0; j < kCandidates; ++j) {
    const SRect rect = Layout::Candidate(row, j);
    // Ten words 14 pixels apart: the smaller face.
    DrawTextInRect(WordText(candidateWords[j], kWordSize).c_str(), rect, kRowText, 2, 0, kTransparentBackground);
    if (!WasRectClicked(0, &rect, false, kSfxSwitch)) continue;
    StoreWord(blank, candidateWords[j]);
    blank.wordLength = static_cast<int32_t>(strnlen(blank.word, kWordSize - 1));
    wordListOpen = 0;
    EndEntry();
    ReportTutorial(tutorial_actions::kPickListWord, false);
    return;
  }
  const SRect toggle = Layout::ListToggle(row);
  const bool clicked = WasRectClicked(0, &toggle, false, kSfxSwitch);
  // Keys pressed under a box over the screen are that box's, as in typing.
  const bool enter = WasKeyPressed(kScanEnter) && !gModalCapture;
  const bool keypadEnter = WasKeyPressed(kScanKeypadEnter) && !gModalCapture;
  if (clicked || enter || keypadEnter) {
    STextEntry* entry = blankEntries[row];
    if (entry && entry->text[0]) {
      StoreWord(blank, entry->text);
      blank.wordLength = static_cast<int32_t>(strnlen(blank.word, kWordSize - 1));
    }
    wordListOpen = 0;
    EndEntry();
  }
}

void SLeadDetailsBase::CloseWordEditing() {
  if (typingWord) CommitTypedWord(activeBlank);
  typingWord = 0;
  wordListOpen = 0;
  EndEntry();
}
