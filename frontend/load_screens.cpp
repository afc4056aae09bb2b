// The load screens.
#include "frontend/load_screens.h"

#include "engine/input.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"

SLoadGameScreen::SLoadGameScreen() {
  screenId = 25;
  ReadSlotLabels();
}

SInGameLoadScreen::SInGameLoadScreen() = default;

SInGameLoadScreen::~SInGameLoadScreen() {
  FreeSprite(okRoll_);
  FreeSprite(cancelRoll_);
}

void SLoadGameScreen::Start() {
  SScreen::Start();
  sprites.Add(BackgroundName(), 0, 0);
  for (int r = 0; r < kSlotsPerPage; ++r)
    sprites.Add("game slot sel", Layout::HighlightX, Layout::HighlightY(r));
  sprites.Add("back button roll", 445, 445);
  sprites.Add("select button roll", 521, 445);
}

void SLoadGameScreen::Run(double dt) {
  SScreen::Run(dt);
  if (HasEnded()) return;
  sprites.Draw(kBackground);
  for (int r = 0; r < kSlotsPerPage; ++r) {
    const SRect row = Layout::Row(r);
    if (WasRectClicked(0, &row, false, kSfxSwitch)) {
      selectedRow = r;
      chosenPath = FormatSlotPath(SlotOfRow(page, r));
    }
  }
  if (WasRectClicked(0, &Layout::kSelectRect, false, kSfxSwitch)) OnSelect();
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
  if (!leaving && gInputActive && !gModalCapture) {
    if (IsMouseInRect(&Layout::kBackRect, false)) sprites.Draw(kBackRoll);
    if (IsMouseInRect(&Layout::kSelectRect, false)) sprites.Draw(kSelectRoll);
  }
  RunOverlay();
  if (WasRectClicked(0, &Layout::kBackRect, false, kSfxSwitch)) GoBack();
  if (leaving) End();
}

void SLoadGameScreen::LoadSlot() {
  if (selectedRow < 0 || chosenPath.empty()) return;
  // A damaged or missing slot loads nothing, and the game that was running goes on.
  lastLoad = LoadSlotFile(chosenPath);
  if (lastLoad == SSlotResult::kDone) GoTo(SDestination::Office);
}

void SLoadGameScreen::GoBack() { GoTo(SDestination::MainMenu); }

void SLoadGameScreen::End() {
  sprites.ReleaseAll();
  SScreen::End();
}

void SInGameLoadScreen::OnSelect() {
  gModalCapture = 1;
  boxOpen = 1;
  box.boxSprite = ReplaceSprite(box.boxSprite, "db confirm load", 246, 196);
  box.yesRect = Layout::kBoxOkRect;
  box.noRect = Layout::kBoxCancelRect;
  okRoll_ = ReplaceSprite(okRoll_, "db ok 2 button roll", 499, 378);
  cancelRoll_ = ReplaceSprite(cancelRoll_, "db PR cancel button roll", 426, 378);
}

void SInGameLoadScreen::RunOverlay() {
  if (boxOpen) HandleConfirmLoadDialog();
}

void SInGameLoadScreen::HandleConfirmLoadDialog() {
  if (box.boxSprite) box.boxSprite->Draw();
  if (WasRectClicked(0, &box.yesRect, true, nullptr)) {
    LoadSlot();
    gModalCapture = 0;
    boxOpen = 0;
  } else if (WasRectClicked(0, &box.noRect, true, nullptr)) {
    gModalCapture = 0;
    boxOpen = 0;
  }
  if (boxOpen && gInputActive) {
    if (IsMouseInRect(&box.noRect, true) && cancelRoll_) cancelRoll_->Draw();
    if (IsMouseInRect(&box.yesRect, true) && okRoll_) okRoll_->Draw();
  }
}

void SInGameLoadScreen::GoBack() { GoTo(SDestination::InGameMenu); }

void SInGameLoadScreen::End() {
  FreeSprite(okRoll_);
  FreeSprite(cancelRoll_);
  SLoadGameScreen::End();
}
