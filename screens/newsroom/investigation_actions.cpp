// What the investigation screen's buttons do to the game: a staff row's assign button, replacing the
// member on a lead, Auto and Reset of a tab, discarding the selected lead, and the two boxes that guard
// replacing and discarding.
#include <algorithm>

#include "engine/input.h"
#include "engine/options.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "model/company.h"
#include "model/game.h"
#include "model/lead.h"
#include "model/lead_work.h"
#include "model/staff_member.h"
#include "model/tutorial.h"
#include "screens/newsroom/investigation_screen.h"

namespace {

void ReportTutorial(int lesson, int step, int flag) {
  if (gGameMode == 3 && gTutorial) gTutorial->ReportAction(lesson, step, flag);
}

// The tutorial's flags for the assignments and discards it teaches (the second of a pair is taken when
// the first is already set).
constexpr int kFlagAssignReporters = 5;
constexpr int kFlagUnassignReporter = 7;
constexpr int kFlagDiscardLeads = 8;
constexpr int kFlagAssignPhotographers = 10;

}  // namespace

void SInvestigationScreen::RunActionButtons() {
  if (WasRectClicked(0, &Layout::kReset, false, kSfxSwitch)) {
    ResetStaff(*company, TabRole());
    RebuildStaffRows();
    SetLeadRowIcons();
  }
  if (WasRectClicked(0, &Layout::kAuto, false, kSfxSwitch)) {
    AutoAssignStaff(*company, TabRole());
    RebuildStaffRows();
    SetLeadRowIcons();
  }
}

void SInvestigationScreen::StaffButtonClicked(SStaffMember* member) {
  if (!member || !LeadTakesStaff(selectedLead)) return;
  const bool photographers = gInvestigationTab == 1;
  (photographers ? chosenPhotographer : chosenReporter) = member;
  switch (PressStaffButton(*member, selectedLead)) {
    case SStaffButtonResult::kUnassigned:
      if (!photographers) ReportTutorial(1, 7, kFlagUnassignReporter);
      break;
    case SStaffButtonResult::kAssigned:
      if (photographers)
        ReportTutorial(2, 3, kFlagAssignPhotographers);
      else
        ReportTutorial(1, 6, kFlagAssignReporters);
      break;
    case SStaffButtonResult::kNeedsReassign:
      if (GetOptions()->switches[kSwitchConfirmReassign] == 1)
        OpenBox(reassignBoxOpen, RV_BITMAP("db confirm reassign staff"));
      else
        ReassignStaff();
      break;
    case SStaffButtonResult::kNothing:
      break;
  }
  RebuildStaffRows();
  SetLeadRowIcons();
}

void SInvestigationScreen::ReassignStaff() {
  SStaffMember* chosen = gInvestigationTab == 1 ? chosenPhotographer : chosenReporter;
  if (ValidLead(selectedLead)) ::ReassignStaff(*company, selectedLead, chosen);
  RebuildStaffRows();
}

void SInvestigationScreen::DiscardLead() {
  SLead* lead = selectedLead;
  if (!lead) return;
  if (::DiscardLead(*company, lead)) discarded.push_back(lead);
  ReportTutorial(1, 9, kFlagDiscardLeads);
  const int count = static_cast<int>(company->leads.size());
  if (count > 0) {
    if (leadPage > (count - 1) / kLeadRows) --leadPage;
    SelectFirstOfPage();
  } else {
    selectedLead = nullptr;
  }
  selectedPhoto = nullptr;
  selectedRow = 0;
  PlaceSelectionMarker();
  SetLeadRowIcons();
  RebuildStaffRows();
}

void SInvestigationScreen::OpenBox(uint8_t& flag, const char* picture) {
  gModalCapture = 1;
  flag = 1;
  box.boxSprite = ReplaceSprite(box.boxSprite, picture, 246, 196);
  box.yesRect = Layout::kDiscardYes;
  box.noRect = Layout::kDiscardNo;
  box.dontAskRect = SConfirmBox::kDontAskRect;
}

void SInvestigationScreen::HandleBox(uint8_t& flag, int optionSwitch, bool discard) {
  if (box.boxSprite) box.boxSprite->Draw();
  if (WasRectClicked(0, &box.yesRect, true, nullptr)) {
    if (discard)
      DiscardLead();
    else
      ReassignStaff();
    gModalCapture = 0;
    flag = 0;
  } else if (WasRectClicked(0, &box.noRect, true, nullptr)) {
    gModalCapture = 0;
    flag = 0;
  } else if (WasRectClicked(0, &box.dontAskRect, true, nullptr)) {
    SOptions* options = GetOptions();
    uint8_t& value = options->switches[optionSwitch];
    if (value == 0 || value == 1) {
      value = value ? 0 : 1;
      options->Save();
    }
  }
  if (GetOptions()->switches[optionSwitch] == 0 && box.checkSprite) box.checkSprite->Draw();
  if (gInputActive && IsMouseInRect(&box.yesRect, true) && hud.endTurnYesRoll) hud.endTurnYesRoll->Draw();
  if (gInputActive && IsMouseInRect(&box.noRect, true) && hud.endTurnNoRoll) hud.endTurnNoRoll->Draw();
}

void SInvestigationScreen::HandleDiscardLeadDialog() { HandleBox(discardBoxOpen, kSwitchDiscardLead, true); }

void SInvestigationScreen::HandleConfirmReassignDialog() {
  HandleBox(reassignBoxOpen, kSwitchConfirmReassign, false);
}
