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

// Turns clicks on the action buttons, the staff rows and the question boxes into changes of
// assignments and leads, then sets the row pictures again to match. A staff button goes through
// StaffButtonClicked, which may hand over to ReassignStaff, either at once or after a question
// box. RunBox reads the box's answer and on Yes calls DiscardLead or ReassignStaff. Both work on
// the selection held by the screen, so it must still be in place when the answer comes.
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
  // The member is noted before the press is handled, because ReassignStaff reads the chosen member
  // later, perhaps frames later once the box is answered.
  const bool photographers = gInvestigationTab == 1;
  (photographers ? chosenPhotographer : chosenReporter) = member;
  switch (PressStaffButton(*member, selectedLead)) {
    case SStaffButtonResult::kUnassigned:
      if (!photographers) ReportTutorialAction(tutorial_actions::kReleaseReporter);
      break;
    case SStaffButtonResult::kAssigned:
      if (photographers)
        ReportTutorialAction(tutorial_actions::kAssignPhotographer);
      else
        ReportTutorialAction(tutorial_actions::kAssignReporter);
      break;
    case SStaffButtonResult::kNeedsReassign:
      if (GetOptions()->switches[kSwitchConfirmReassign] == 1)
        OpenBox(kReassignBox);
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
  // The box can stay open over several frames, so the lead is checked again before it is used.
  if (ValidLead(selectedLead)) ::ReassignStaff(*company, selectedLead, chosen);
  RebuildStaffRows();
}

void SInvestigationScreen::DiscardLead() {
  SLead* lead = selectedLead;
  if (!lead) return;
  // A discarded lead is only put on a list here; LetGoOfLeads disposes of it when the screen ends,
  // so pointers still held by the current frame stay readable.
  if (::DiscardLead(*company, lead)) discarded.push_back(lead);
  ReportTutorialAction(tutorial_actions::kDiscardLead);
  const int count = static_cast<int>(company->leads.size());
  if (count > 0) {
    // Steps back when the last page has just lost its only lead.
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

namespace {
// The investigation's question box: its Yes and No sit a pixel lower and further left than the usual box's.
constexpr SBoxLayout kInvestigationBox = [] {
  SBoxLayout layout = kQuestionBox;
  layout.yes = SInvestigationScreen::Layout::kDiscardYes;
  layout.no = SInvestigationScreen::Layout::kDiscardNo;
  return layout;
}();
}  // namespace

void SInvestigationScreen::OpenBox(int tag) {
  if (tag == kDiscardBox)
    box.OpenQuestion(tag, RV_BITMAP("db discard lead"), kSwitchDiscardLead, kInvestigationBox);
  else
    box.OpenQuestion(tag, RV_BITMAP("db confirm reassign staff"), kSwitchConfirmReassign, kInvestigationBox);
}

void SInvestigationScreen::RunBox() {
  // Read before Close, since the tag picks the action below.
  const int tag = box.Tag();
  const SBoxAnswer answer = box.Run();
  if (answer == SBoxAnswer::None) return;
  box.Close();
  if (answer != SBoxAnswer::Yes) return;
  if (tag == kDiscardBox)
    DiscardLead();
  else
    ReassignStaff();
}
