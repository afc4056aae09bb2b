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
}  // namespace

SCompetitorBankruptDialog::SCompetitorBankruptDialog(SCompany* bankrupt) : paper(bankrupt) {
  box.yesRect = kOkRect;
}

void SCompetitorBankruptDialog::Start() {
  PlaySoundEffect(kSfxCrowd);
  SScreen::Start();
  background = CreateSprite("Office Management main room", 0, 0);
  box.boxSprite = ReplaceSprite(box.boxSprite, "db bankruptcy", 208, 144);
  SGame* game = GetGame();
  // The paper must still be one of the game's competitors (a loaded or new game drops it).
  if (paper && game->FindCompanyIndex(paper) < 0) paper = nullptr;
  oldMasthead = CreateSprite(MediumMasthead(paper), 386, 175);
  // When no identity is free the paper keeps its old one.
  if (paper) GiveNewIdentity(*game, *paper);
  newMasthead = CreateSprite(MediumMasthead(paper), 386, 312);
  hud.endTurnYesRoll = ReplaceSprite(hud.endTurnYesRoll, "db ok 1 button roll", 503, 384);
}

void SCompetitorBankruptDialog::Run(double) {
  if (HasEnded()) return;
  if (!leaving) {
    if (background) background->Draw();
    if (box.boxSprite) box.boxSprite->Draw();
    if (newMasthead) newMasthead->Draw();
    if (oldMasthead) oldMasthead->Draw();
    if (gInputActive && IsMouseInRect(&box.yesRect, false) && hud.endTurnYesRoll) hud.endTurnYesRoll->Draw();
    DrawHudStatus();
  }
  if (WasRectClicked(0, &box.yesRect, false, kSfxSwitch)) leaving = 1;
  if (leaving) End();
}

void SCompetitorBankruptDialog::End() {
  FreeSprite(oldMasthead);
  FreeSprite(newMasthead);
  SScreen::End();
}

SBankruptcyWarningDialog::SBankruptcyWarningDialog(int turnsLeft) {
  leaving = 0;
  if (turnsLeft <= 0) std::snprintf(message, sizeof message, "%s", notice_texts::kLastChance);
  else std::snprintf(message, sizeof message, notice_texts::kTurnsLeft, turnsLeft);
}

void SBankruptcyWarningDialog::Start() {
  SScreen::Start();
  background = CreateSprite("Office Management main room", 0, 0);
  box.boxSprite = ReplaceSprite(box.boxSprite, "debt warning box", 246, 145);
  closeButton = CreateSprite("help close button", 456, 343);
  closeRoll = CreateSprite("help close button roll", 454, 341);
}

void SBankruptcyWarningDialog::Run(double) {
  if (HasEnded()) return;
  if (!leaving) {
    if (background) background->Draw();
    if (box.boxSprite) box.boxSprite->Draw();
    if (closeButton) closeButton->Draw();
  }
  DrawHudStatus();
  DrawTextInRect(message, kTextRect, DT_WORDBREAK, 1, 0, kTransparentBackground);
  if (WasRectClicked(0, &kCloseRect, false, kSfxSwitch)) leaving = 1;
  if (!leaving && gInputActive && IsMouseInRect(&kCloseRect, false) && closeRoll) closeRoll->Draw();
  if (leaving) End();
}

void SBankruptcyWarningDialog::End() {
  FreeSprite(closeButton);
  FreeSprite(closeRoll);
  SScreen::End();
}
