// The load screens.
#include "frontend/load_screens.h"

#include "engine/input.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"

SLoadGameScreen::SLoadGameScreen() {
  screenId = kScreenLoad;
  ReadSlotLabels();
}

SInGameLoadScreen::SInGameLoadScreen() = default;

// The slots follow the Picture enum: the background, one highlight for each row, then the
// rollovers. Run relies on this when it draws kFirstHighlight + selectedRow.
void SLoadGameScreen::Start() {
  SScreen::Start();
  sprites.Add(BackgroundName(), 0, 0);
  for (int r = 0; r < kSlotsPerPage; ++r)
    sprites.Add("game slot sel", Layout::HighlightX, Layout::HighlightY(r));
  AddButtonRollovers(sprites, kSlotButtons);
}

void SLoadGameScreen::Run(double dt) {
  SScreen::Run(dt);
  // End releases the pictures, so nothing below may run once the base Run has ended the screen.
  if (HasEnded()) return;
  sprites.Draw(kBackground);
  for (int r = 0; r < kSlotsPerPage; ++r) {
    const SRect row = Layout::Row(r);
    if (WasRectClicked(0, &row, false, kSfxSwitch)) {
      selectedRow = r;
      // The path is fixed at the click from the page and row of that moment; LoadSlot uses this
      // path, not the row.
      chosenPath = FormatSlotPath(SlotOfRow(page, r));
    }
  }
  // OnSelect is virtual: here it loads at once, while the in-game screen opens a question that
  // RunOverlay answers.
  if (ButtonClicked(kSlotButtons[1])) OnSelect();
  // With 24 slots, six to a page, page runs from 0 to 3; a turn past either end leaves the page
  // and its labels alone.
  if (WasRectClicked(0, &Layout::kNextPageRect, false, kSfxTurnPage) && page < kSlotPages - 1) {
    ++page;
    ReadSlotLabels();
  }
  if (WasRectClicked(0, &Layout::kPrevPageRect, false, kSfxTurnPage) && page > 0) {
    --page;
    ReadSlotLabels();
  }
  if (!leaving && selectedRow >= 0) sprites.Draw(kFirstHighlight + selectedRow);
  SSlotList::DrawPageText(page, Layout::kPageTextRect);
  list.Draw();
  if (!leaving) {
    DrawButtonRollover(kSlotButtons[0], sprites, kBackRoll);
    DrawButtonRollover(kSlotButtons[1], sprites, kSelectRoll);
  }
  // The overlay runs after the list and rollovers, so the question box lies on top of them.
  RunOverlay();
  if (ButtonClicked(kSlotButtons[0])) GoBack();
  if (leaving) End();
}

// Does nothing until a row has been chosen, which also covers a Yes to the in-game question
// without a selection.
void SLoadGameScreen::LoadSlot() {
  if (selectedRow < 0 || chosenPath.empty()) return;
  // A damaged or missing slot loads nothing, and the game that was running goes on.
  lastLoad = LoadSlotFile(chosenPath);
  if (lastLoad == SSlotResult::kDone) GoTo(SDestination::Office);
  // A file that changed since the list was read says now what it is.
  else ReadSlotLabels();
}

void SLoadGameScreen::GoBack() { GoTo(SDestination::MainMenu); }

void SLoadGameScreen::End() {
  sprites.ReleaseAll();
  SScreen::End();
}

namespace {
// The in-game question: OK loads, Cancel goes back to the list.
constexpr SBoxLayout LoadBox() {
  SBoxLayout layout = kQuestionBox;
  layout.yes = SLoadGameScreen::Layout::kBoxOkRect;
  layout.no = SLoadGameScreen::Layout::kBoxCancelRect;
  // Each rollover is drawn two pixels left of and above its click rectangle: OK's starts at 501,
  // 380 and its picture at 499, 378.
  layout.yesRollX = 499;
  layout.yesRollY = 378;
  layout.noRollX = 426;
  layout.noRollY = 378;
  return layout;
}
constexpr SBoxLayout kLoadBox = LoadBox();
}  // namespace

void SInGameLoadScreen::OnSelect() {
  box.OpenQuestion(0, RV_BITMAP("db confirm load"), kNoDontAsk, kLoadBox);
  // This box's buttons read OK and Cancel.
  box.yesRoll = ReplaceSprite(box.yesRoll, "db ok 2 button roll", kLoadBox.yesRollX, kLoadBox.yesRollY);
  box.noRoll = ReplaceSprite(box.noRoll, "db PR cancel button roll", kLoadBox.noRollX, kLoadBox.noRollY);
}

void SInGameLoadScreen::RunOverlay() {
  if (box.IsOpen()) HandleConfirmLoadDialog();
}

// Runs each frame while the box is open. None keeps it open; No only closes it; Yes loads first
// and then closes it even if the load failed, which leaves the player at the freshly read list.
void SInGameLoadScreen::HandleConfirmLoadDialog() {
  box.Draw();
  const SBoxAnswer answer = box.AnswerThenHide();
  if (answer == SBoxAnswer::Yes) LoadSlot();
  if (answer != SBoxAnswer::None) box.Close();
}

// The running game is kept, so Back returns to its menu rather than to the main menu.
void SInGameLoadScreen::GoBack() { GoTo(SDestination::InGameMenu); }
