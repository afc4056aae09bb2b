// The staff screen's hire and fire: the model's staffing operations, the confirm-fire box and the staff-limit
// notice.
#include "engine/input.h"
#include "engine/options.h"
#include "engine/sound.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "model/game.h"
#include "model/staff_member.h"
#include "model/staffing.h"
#include "screens/management/staff_screen.h"

void SStaffScreen::HireApplicant() {
  SGame* game = GetGame();
  SStaffMember* applicant = Selected();
  // The model holds the rules: a missing vehicle refuses in silence, a full staff opens the notice.
  const SActionResult result = ::HireApplicant(*game, applicant);
  if (result == SActionResult::kLimitReached) {
    box.boxSprite = ReplaceSprite(box.boxSprite, "db staff limit", 246, 196);
    staffLimitOpen_ = 1;
    gModalCapture = 1;
    return;
  }
  if (!Succeeded(result)) return;
  PlaySoundEffect(kSfxCheers);
  SelectAfterRemoval();
}

void SStaffScreen::FireStaff() {
  SStaffMember* member = Selected();
  if (!member) return;
  PlaySoundEffect(kSfxBoos);
  selected_ = nullptr;
  if (!Succeeded(::FireStaff(*GetGame(), member))) return;
  SelectAfterRemoval();
}

void SStaffScreen::HandleConfirmFireDialog() {
  if (box.boxSprite) box.boxSprite->Draw();
  SOptions* options = GetOptions();
  if (WasRectClicked(0, &box.yesRect, true, nullptr)) {
    FireStaff();
    gModalCapture = 0;
    confirmFireOpen_ = 0;
  } else if (WasRectClicked(0, &box.noRect, true, nullptr)) {
    gModalCapture = 0;
    confirmFireOpen_ = 0;
  } else if (WasRectClicked(0, &box.dontAskRect, true, nullptr)) {
    options->switches[kSwitchConfirmFire] = options->switches[kSwitchConfirmFire] ? 0 : 1;
    options->Save();
  }
  if (!confirmFireOpen_) return;
  if (options->switches[kSwitchConfirmFire] == 0 && box.checkSprite) box.checkSprite->Draw();
  if (gInputActive && IsMouseInRect(&box.yesRect, true) && yesRoll_) yesRoll_->Draw();
  if (gInputActive && IsMouseInRect(&box.noRect, true) && noRoll_) noRoll_->Draw();
}

void SStaffScreen::HandleStaffLimitNotice() {
  if (box.boxSprite) box.boxSprite->Draw();
  if (WasRectClicked(0, &box.noRect, true, nullptr)) {
    gModalCapture = 0;
    staffLimitOpen_ = 0;
    return;
  }
  if (gInputActive && IsMouseInRect(&box.noRect, true) && okRoll_) okRoll_->Draw();
}
