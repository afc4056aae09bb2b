// The cheat dialog.
#include "screens/management/cheat_dialog.h"

#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/text_entry.h"
#include "model/cheat_codes.h"
#include "model/game.h"

namespace {
// The box over the office's lower left: OK and Cancel under the entry, answering under the box's capture.
constexpr SBoxLayout CheatBox() {
  SBoxLayout layout = kQuestionBox;
  layout.yes = SCheatDialog::kOkRect;
  layout.no = SCheatDialog::kCancelRect;
  layout.yesRollX = 258;
  layout.yesRollY = 422;
  layout.noRollX = 185;
  layout.noRollY = 422;
  layout.boxX = 42;
  layout.boxY = 351;
  return layout;
}
constexpr SBoxLayout kCheatBox = CheatBox();
}  // namespace

SCheatDialog::SCheatDialog() {
  flags |= Concurrent;
}

void SCheatDialog::Start() {
  SScreen::Start();
  gCheatDialogOpen = 1;
  // Opened away from the office (it should not be), it closes at once and holds nothing.
  if (!gOfficeShown) {
    leaving = 1;
    return;
  }
  box.OpenQuestion(0, RV_BITMAP("Office Management Dialog - Cheat"), kNoDontAsk, kCheatBox);
  box.yesRoll = ReplaceSprite(box.yesRoll, "db cheat ok button roll", kCheatBox.yesRollX, kCheatBox.yesRollY);
  box.noRoll = ReplaceSprite(box.noRoll, "db cheat cancel button roll", kCheatBox.noRollX, kCheatBox.noRollY);
  // The entry belongs to this box: it types while the box holds the capture, and is started here so that
  // its own start cannot take the capture away later.
  entry_ = new STextEntry(kEntryRect.left, kEntryRect.top, kEntryRect.right, kEntryRect.bottom, kEntryLength, true);
  AddChild(entry_);
  entry_->Start();
  box.KeepCapture();
  // The Return that may still be on its way from before the box opened does not confirm it.
  ClearReturnEdges();
}

void SCheatDialog::Run(double) {
  if (HasEnded()) return;
  if (leaving) {
    End();
    return;
  }
  box.Draw();
  box.KeepCapture();
  const bool returned = WasReturnPressed(true);
  const SBoxAnswer answer = box.Answer();
  if (returned || answer == SBoxAnswer::Yes) {
    accepted = entry_ && ApplyCheatCode(*GetGame(), entry_->text);
    leaving = 1;
  } else if (answer == SBoxAnswer::No) {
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
  // The base end closes the box, which gives the capture back.
  SScreen::End();
  gCheatDialogOpen = 0;
}

bool CheatDialogAllowedNow() {
  return !gCheatDialogOpen && gOfficeShown && gGameMode != kModeTutorial && gModalCapture == 0;
}
