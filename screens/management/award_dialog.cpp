// The award dialog.
#include "screens/management/award_dialog.h"

#include "engine/input.h"
#include "engine/sound.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "model/award.h"

namespace {
constexpr SButton kOk{SAwardDialog::kOkRect, "db ok 1 button roll", 499, 378, kSfxSwitch};
}  // namespace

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
  sprites.Add("Office Management main room", 0, 0);
  sprites.Add(pictureName.empty() ? nullptr : pictureName.c_str(), 257, 217);
  AddButtonRollovers(sprites, &kOk, 1);
  box.boxSprite = ReplaceSprite(box.boxSprite, "db awards", 246, 196);
}

void SAwardDialog::Run(double) {
  if (HasEnded()) return;
  if (!leaving) {
    sprites.Draw(kBackground);
    if (box.boxSprite) box.boxSprite->Draw();
    sprites.Draw(kTrophy);
  }
  DrawHudStatus();
  if (RunButton(kOk, sprites.At(kOkRoll))) leaving = 1;
  if (leaving) End();
}

void SAwardDialog::End() {
  award = nullptr;
  SScreen::End();
}
