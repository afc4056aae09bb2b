// The competitor bankruptcy notice and the player's debt warning.
#include "screens/newsroom/bankruptcy_notices.h"

#include <algorithm>
#include <cstdio>

#include "engine/input.h"
#include "engine/sound.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/company.h"
#include "model/game.h"
#include "model/mastheads.h"
#include "model/publishing.h"
#include "screens/newsroom/texts.h"

namespace {
const char* MediumMasthead(const SCompany* paper) {
  return gMastheadMediumNames[paper ? std::clamp(paper->identity, 0, kIdentityCount - 1) : 0];
}

// The competitor's notice: the kit's notice in a larger box that the dialog draws itself.
constexpr SBoxLayout kBankruptcyBox = [] {
  SBoxLayout layout = WithSound(kNoticeBox, kSfxSwitch);
  layout.ok = SCompetitorBankruptDialog::kOkRect;
  layout.okRollX = 503;
  layout.okRollY = 384;
  layout.boxX = 208;
  layout.boxY = 144;
  return layout;
}();
enum { kOldMasthead, kNewMasthead };

// The warning's pictures and its close button.
const SSpriteRow kWarningPictures[] = {{"debt warning box", 246, 145}, {"help close button", 456, 343}};
const SButton kWarningClose{SBankruptcyWarningDialog::kCloseRect, "help close button roll", 454, 341, kSfxSwitch};
enum { kWarningBox, kCloseButton, kCloseRoll };

}  // namespace

SCompetitorBankruptDialog::SCompetitorBankruptDialog(SCompany* bankrupt) : paper(bankrupt) {}

void SCompetitorBankruptDialog::Start() {
  PlaySoundEffect(kSfxCrowd);
  SScreen::Start();
  background = CreateSprite("Office Management main room", 0, 0);
  box.OpenNotice(0, RV_BITMAP("db bankruptcy"), kBankruptcyBox, false);
  SGame* game = GetGame();
  // The paper must still be one of the game's competitors (a loaded or new game drops it).
  if (paper && game->FindCompanyIndex(paper) < 0) paper = nullptr;
  sprites.Add(MediumMasthead(paper), 386, 175);  // kOldMasthead
  // When no identity is free the paper keeps its old one.
  if (paper) GiveNewIdentity(*game, *paper);
  sprites.Add(MediumMasthead(paper), 386, 312);  // kNewMasthead
}

void SCompetitorBankruptDialog::Run(double) {
  if (HasEnded()) return;
  if (!leaving) {
    if (background) background->Draw();
    box.Draw();
    sprites.Draw(kNewMasthead);
    sprites.Draw(kOldMasthead);
    DrawHudStatus();
    if (box.Answer() == SBoxAnswer::Ok) leaving = 1;
  }
  if (leaving) End();
}

SBankruptcyWarningDialog::SBankruptcyWarningDialog(int turnsLeft) {
  leaving = 0;
  if (turnsLeft <= 0) std::snprintf(message, sizeof message, "%s", notice_texts::kLastChance);
  else std::snprintf(message, sizeof message, notice_texts::kTurnsLeft, turnsLeft);
}

void SBankruptcyWarningDialog::Start() {
  SScreen::Start();
  background = CreateSprite("Office Management main room", 0, 0);
  sprites.Add(kWarningPictures);
  AddButtonRollovers(sprites, &kWarningClose, 1);
}

void SBankruptcyWarningDialog::Run(double) {
  if (HasEnded()) return;
  if (!leaving) {
    if (background) background->Draw();
    sprites.Draw(kWarningBox);
    sprites.Draw(kCloseButton);
  }
  DrawHudStatus();
  DrawTextInRect(message, kTextRect, DT_WORDBREAK, 1, 0, kTransparentBackground);
  if (ButtonClicked(kWarningClose)) leaving = 1;
  if (!leaving) DrawButtonRollover(kWarningClose, sprites, kCloseRoll);
  if (leaving) End();
}
