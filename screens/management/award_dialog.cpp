// The award dialog.
#include "screens/management/award_dialog.h"

#include "engine/input.h"
#include "engine/sound.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "model/award.h"

SAwardDialog::SAwardDialog(SAward* raised) : award(raised) {
  screenId = kScreenId;
  // The format comes from a save file: it is never used as a printf format, and a level outside 1..3
  // names no picture.
  if (award && award->level >= 1 && award->level <= 3) pictureName = award->PictureName(award->level);
}

void SAwardDialog::Start() {
  PlaySoundEffect(kSfxCheers);
  SScreen::Start();
  sprites.Add("Office Management main room", 0, 0);
  sprites.Add(pictureName.empty() ? nullptr : pictureName.c_str(), 257, 217);
  // The dialog is the screen itself: its OK answers like any button of the screen.
  box.OpenNotice(0, RV_BITMAP("db awards"), WithSound(kNoticeBox, kSfxSwitch), false);
}

void SAwardDialog::Run(double) {
  if (HasEnded()) return;
  if (!leaving) {
    sprites.Draw(kBackground);
    box.Draw();
    sprites.Draw(kTrophy);
  }
  DrawHudStatus();
  if (box.Answer() == SBoxAnswer::Ok) leaving = 1;
  if (leaving) End();
}

void SAwardDialog::End() {
  award = nullptr;
  SScreen::End();
}
