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
  screenId = 32;
  ReadSlotLabels();
}

void SSaveGameScreen::Start() {
  SScreen::Start();
  sprites.Add("Save Game Menu - in game", 0, 0);
  sprites.Add("db confirm save", 246, 196);
  for (int r = 0; r < kSlotsPerPage; ++r)
    sprites.Add("game slot sel", Layout::HighlightX, Layout::HighlightY(r));
  sprites.Add("back button roll", 445, 445);
  sprites.Add("select button roll", 521, 445);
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
    boxOpen = 1;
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
  if (!boxOpen) {
    if (WasRectClicked(0, &Layout::kBackRect, false, kSfxSwitch)) GoTo(SDestination::InGameMenu);
    for (int r = 0; r < kSlotsPerPage && !leaving; ++r) {
      const SRect row = Layout::Row(r);
      if (!WasRectClicked(0, &row, false, kSfxSwitch)) continue;
      if (page == 0 && r == 0) continue;  // the autosave's slot
      chosenPath = FormatSlotPath(SlotOfRow(page, r));
      selectedRow = r;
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
      ReadSlotLabels();
    }
    if (nameEntry && !leaving) {
      // Return under another box (a tutorial box) is that box's; Select is silent without an entry.
      if (WasReturnPressed(false) || WasRectClicked(0, &Layout::kSelectRect, false, kSfxSwitch)) ConfirmName();
    }
    if (gInputActive && !gModalCapture) {
      if (IsMouseInRect(&Layout::kBackRect, false)) sprites.Draw(kBackRoll);
      if (IsMouseInRect(&Layout::kSelectRect, false)) sprites.Draw(kSelectRoll);
    }
  }
  SSlotList::DrawPageText(page, Layout::kPageTextRect);
  if (lastWrite == SSlotResult::kWriteFailed || lastWrite == SSlotResult::kExists)
    DrawTextInRect(save_texts::kWriteFailed, DrawRectOf(Layout::kMessageRect), DT_CENTER, 1, 0,
                   kTransparentBackground);
  if (boxOpen && selectedRow >= 0) HandleConfirmSaveDialog();
  if (leaving) End();
}

void SSaveGameScreen::HandleConfirmSaveDialog() {
  sprites.Draw(kBox);
  if (WasRectClicked(0, &box.yesRect, false, kSfxSwitch)) {
    boxOpen = 0;
    Write(saveName, SSlotWriteMode::kReplace);
  } else if (WasRectClicked(0, &box.noRect, false, kSfxSwitch)) {
    boxOpen = 0;
  }
  if (boxOpen && gInputActive) {
    if (IsMouseInRect(&box.yesRect, false) && hud.endTurnYesRoll) hud.endTurnYesRoll->Draw();
    if (IsMouseInRect(&box.noRect, false) && hud.endTurnNoRoll) hud.endTurnNoRoll->Draw();
  }
}

void SSaveGameScreen::End() {
  nameEntry = nullptr;  // a child: the node's End ends it
  sprites.ReleaseAll();
  SScreen::End();
}
