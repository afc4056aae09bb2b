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

namespace {
// The staff-limit notice: its OK sits where a question's No does.
constexpr SBoxLayout StaffLimitNotice() {
  SBoxLayout layout = kNoticeBox;
  layout.ok = kQuestionBox.no;
  layout.okRollX = kQuestionBox.noRollX;
  layout.okRollY = kQuestionBox.noRollY;
  return layout;
}
constexpr SBoxLayout kStaffLimitNotice = StaffLimitNotice();
}  // namespace

void SStaffScreen::HireApplicant() {
  SGame* game = GetGame();
  SStaffMember* applicant = Selected();
  // The model holds the rules: a missing vehicle refuses in silence, a full staff opens the notice.
  const SActionResult result = ::HireApplicant(*game, applicant);
  if (result == SActionResult::kLimitReached) {
    box.OpenNotice(kStaffLimitBox, RV_BITMAP("db staff limit"), kStaffLimitNotice);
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
  box.Draw();
  const SBoxAnswer answer = box.AnswerThenHide();
  if (answer == SBoxAnswer::Yes) FireStaff();
  if (answer != SBoxAnswer::None) box.Close();
}

void SStaffScreen::HandleStaffLimitNotice() {
  box.Draw();
  if (box.AnswerThenHide() == SBoxAnswer::Ok) box.Close();
}
