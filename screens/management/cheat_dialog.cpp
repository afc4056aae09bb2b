// The cheat dialog.
#include "screens/management/cheat_dialog.h"

#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/text_entry.h"
#include "model/cheat_codes.h"
#include "model/game.h"

namespace {
// OK and Cancel answer under the box's own capture, silently.
constexpr SButton kButtons[] = {
    {SCheatDialog::kOkRect, "db cheat ok button roll", 258, 422, nullptr},
    {SCheatDialog::kCancelRect, "db cheat cancel button roll", 185, 422, nullptr},
};
}  // namespace

SCheatDialog::SCheatDialog() {
  flags |= Concurrent;
  box.yesRect = kOkRect;
  box.noRect = kCancelRect;
}

void SCheatDialog::Start() {
  SScreen::Start();
  gCheatDialogOpen = 1;
  // Opened away from the office (it should not be), it closes at once and holds nothing.
  if (!gOfficeShown) {
    leaving = 1;
    return;
  }
  sprites.Add("Office Management Dialog - Cheat", 42, 351);
  AddButtonRollovers(sprites, kButtons);
  // The entry belongs to this box: it types while the box holds the capture, and is started here so that
  // its own start cannot take the capture away later.
  entry_ = new STextEntry(kEntryRect.left, kEntryRect.top, kEntryRect.right, kEntryRect.bottom, kEntryLength, true);
  AddChild(entry_);
  entry_->Start();
  gModalCapture = 1;
  // The Return that may still be on its way from before the box opened does not confirm it.
  ClearReturnEdges();
}

void SCheatDialog::Run(double) {
  if (HasEnded()) return;
  if (leaving) {
    End();
    return;
  }
  sprites.Draw(kBox);
  gModalCapture = 1;
  const bool returned = WasReturnPressed(true);
  const bool ok = RunButton(kButtons[0], sprites.At(kOkRoll), true);
  const bool cancel = RunButton(kButtons[1], sprites.At(kCancelRoll), true);
  if (returned || ok) {
    accepted = entry_ && ApplyCheatCode(*GetGame(), entry_->text);
    leaving = 1;
  } else if (cancel) {
    leaving = 1;
  }
  if (leaving) End();
}

void SCheatDialog::End() {
  if (HasEnded()) return;
  if (entry_) {
    if (!entry_->Has(Dead)) entry_->End();
    entry_ = nullptr;
  }
  // The base end gives back the capture the box found when it opened (a box of the office below).
  gModalCapture = 0;
  SScreen::End();
  gCheatDialogOpen = 0;
}

bool CheatDialogAllowedNow() {
  return !gCheatDialogOpen && gOfficeShown && gGameMode != kModeTutorial && gModalCapture == 0;
}
