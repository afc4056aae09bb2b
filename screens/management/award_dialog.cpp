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
  box.yesRect = kOkRect;
}

void SAwardDialog::Start() {
  PlaySoundEffect(kSfxCheers);
  SScreen::Start();
  if (!pictureName.empty()) awardPicture = CreateSprite(pictureName.c_str(), 257, 217);
  background = CreateSprite("Office Management main room", 0, 0);
  box.boxSprite = ReplaceSprite(box.boxSprite, "db awards", 246, 196);
  hud.endTurnYesRoll = ReplaceSprite(hud.endTurnYesRoll, "db ok 1 button roll", 499, 378);
}

void SAwardDialog::Run(double) {
  if (HasEnded()) return;
  if (!leaving) {
    if (background) background->Draw();
    if (box.boxSprite) box.boxSprite->Draw();
    if (awardPicture) awardPicture->Draw();
  }
  DrawHudStatus();
  if (WasRectClicked(0, &box.yesRect, false, kSfxSwitch)) leaving = 1;
  if (gInputActive && IsMouseInRect(&box.yesRect, false) && hud.endTurnYesRoll) hud.endTurnYesRoll->Draw();
  if (leaving) End();
}

void SAwardDialog::End() {
  FreeSprite(awardPicture);
  SScreen::End();
  award = nullptr;
}
