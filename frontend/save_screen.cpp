// The save screen.
#include "frontend/save_screen.h"

#include <cstring>

#include "engine/input.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/text_entry.h"
#include "frontend/texts.h"
#include "platform/core/files.h"

SSaveGameScreen::SSaveGameScreen() {
  screenId = kScreenSave;
  ReadSlotLabels();
}

void SSaveGameScreen::Start() {
  SScreen::Start();
  sprites.Add("Save Game Menu - in game", 0, 0);
  for (int r = 0; r < kSlotsPerPage; ++r)
    sprites.Add("game slot sel", Layout::HighlightX, Layout::HighlightY(r));
  AddButtonRollovers(sprites, kSlotButtons);
  // A Return still held from the screen before confirms nothing here.
  ClearReturnEdges();
}

void SSaveGameScreen::OpenNameEntry(int row) {
  const SRect label = Layout::Label(row);
  nameEntry = new STextEntry(label.left, label.top, label.right, label.bottom, kMaxNameLength);
  AddChild(nameEntry);
}

void SSaveGameScreen::CloseNameEntry() {
  if (!nameEntry) return;
  nameEntry->End();
  nameEntry = nullptr;
}

void SSaveGameScreen::Write(const std::string& name, SSlotWriteMode mode) {
  lastWrite = WriteSlotFile(chosenPath, name, mode);
  ReadSlotLabels();
}

void SSaveGameScreen::ConfirmName() {
  // The name goes into the description as typed, cut to the entry's field.
  const std::string typed(nameEntry->text, strnlen(nameEntry->text, kMaxNameLength));
  if (typed.empty()) return;
  if (FileExists(chosenPath)) {
    saveName = typed;
    CloseNameEntry();
    // The screen is the only thing running: the question leaves the capture alone.
    box.OpenQuestion(0, RV_BITMAP("db confirm save"), kNoDontAsk, WithSound(kQuestionBox, kSfxSwitch), false);
    ReadSlotLabels();
  } else {
    CloseNameEntry();
    Write(typed, SSlotWriteMode::kCreateOnly);
  }
}

void SSaveGameScreen::Run(double dt) {
  elapsed += dt;
  if (Has(EndRequested)) {
    End();
    return;
  }
  sprites.Draw(kBackground);
  if (!leaving && selectedRow >= 0) sprites.Draw(kFirstHighlight + selectedRow);
  list.Draw(nameEntry ? selectedRow : -1);
  if (!box.IsOpen()) {
    if (ButtonClicked(kSlotButtons[0])) GoTo(SDestination::InGameMenu);
    for (int r = 0; r < kSlotsPerPage && !leaving; ++r) {
      const SRect row = Layout::Row(r);
      if (!WasRectClicked(0, &row, false, kSfxSwitch)) continue;
      if (page == 0 && r == 0) continue;  // the autosave's slot
      chosenPath = FormatSlotPath(SlotOfRow(page, r));
      selectedRow = r;
      // The word on a failed write was about the slot chosen before.
      lastWrite = SSlotResult::kDone;
      CloseNameEntry();
      OpenNameEntry(r);
    }
    const bool next = WasRectClicked(0, &Layout::kNextPageRect, false, kSfxTurnPage);
    const bool prev = !next && WasRectClicked(0, &Layout::kPrevPageRect, false, kSfxTurnPage);
    if (next || prev) {
      if (next && page < kSlotPages - 1) ++page;
      if (prev && page > 0) --page;
      CloseNameEntry();
      selectedRow = -1;
      lastWrite = SSlotResult::kDone;
      ReadSlotLabels();
    }
    if (nameEntry && !leaving) {
      // Return under another box (a tutorial box) is that box's; Select is silent without an entry.
      if (WasReturnPressed(false) || ButtonClicked(kSlotButtons[1])) ConfirmName();
    }
    DrawButtonRollover(kSlotButtons[0], sprites, kBackRoll);
    DrawButtonRollover(kSlotButtons[1], sprites, kSelectRoll);
  }
  SSlotList::DrawPageText(page, Layout::kPageTextRect);
  if (lastWrite == SSlotResult::kWriteFailed || lastWrite == SSlotResult::kExists)
    DrawTextInRect(save_texts::kWriteFailed, DrawRectOf(Layout::kMessageRect), DT_CENTER, 1, 0,
                   kTransparentBackground);
  if (box.IsOpen() && selectedRow >= 0) HandleConfirmSaveDialog();
  if (leaving) End();
}

void SSaveGameScreen::HandleConfirmSaveDialog() {
  box.Draw();
  const SBoxAnswer answer = box.AnswerThenHide();
  if (answer != SBoxAnswer::None) box.Close();
  if (answer == SBoxAnswer::Yes) Write(saveName, SSlotWriteMode::kReplace);
}

void SSaveGameScreen::End() {
  nameEntry = nullptr;  // a child: the node's End ends it
  sprites.ReleaseAll();
  SScreen::End();
}
