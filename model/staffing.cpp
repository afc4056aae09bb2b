// Hiring and firing the player's staff, and the selection after a removal from a paged list.
#include "model/staffing.h"

#include <algorithm>

#include "model/company.h"
#include "model/game.h"
#include "model/staff_member.h"
#include "model/tutorial.h"

namespace {

// Compares addresses and never reads the member, so callers can pass null or an unlisted pointer
// and get false before anything dereferences it.
bool Holds(const std::vector<SStaffMember*>& list, const SStaffMember* member) {
  return member && std::find(list.begin(), list.end(), member) != list.end();
}

}  // namespace

int StaffLimit(uint32_t sizeLevel) {
  static const int kLimits[] = {8, 13, 18, 23, 30};
  // The range check comes before the subtraction: level 3 reads kLimits[2], 18, while level 0
  // gives a limit of 0, under which no hire passes.
  return sizeLevel >= 1 && sizeLevel <= 5 ? kLimits[sizeLevel - 1] : 0;
}

int StaffCount(const SCompany& company) { return int(company.reporters.size() + company.photographers.size()); }

bool MeetsPrerequisite(const SCompany& company, const SStaffMember& member) {
  // One shared bit is enough: requiredItems 6 passes with an equipmentMask of 4 and fails with 1.
  return member.requiredItems == 0 || (member.requiredItems & company.equipmentMask) != 0;
}

SActionResult CanHireApplicant(const SGame& game, const SStaffMember* applicant) {
  // Must come first, since the checks below dereference both pointers. The order also picks the
  // answer when several reasons apply: a missing item is reported before a full staff.
  if (!game.player || !Holds(game.applicants, applicant)) return SActionResult::kNotAvailable;
  if (!MeetsPrerequisite(*game.player, *applicant)) return SActionResult::kMissingItem;
  if (StaffCount(*game.player) >= StaffLimit(game.player->sizeLevel)) return SActionResult::kLimitReached;
  return SActionResult::kDone;
}

SActionResult HireApplicant(SGame& game, SStaffMember* applicant) {
  const SActionResult allowed = CanHireApplicant(game, applicant);
  if (!Succeeded(allowed)) return allowed;
  SCompany& player = *game.player;
  // An applicant never works on a lead; one that does is released before it changes hands.
  applicant->Unassign();
  // CanHireApplicant has just found the applicant here, so the iterator is valid. Only the pointer
  // leaves the list; the object lives on in the player's list.
  game.applicants.erase(std::find(game.applicants.begin(), game.applicants.end(), applicant));
  applicant->hired = 1;
  applicant->owner = &player;
  const bool photographer = applicant->role == kPhotographer;
  PushBackPointer(photographer ? player.photographers : player.reporters, applicant);
  ReportTutorialAction(photographer ? tutorial_actions::kHirePhotographer : tutorial_actions::kHireReporter);
  return SActionResult::kDone;
}

SActionResult FireStaff(SGame& game, SStaffMember* member) {
  if (!game.player) return SActionResult::kNotAvailable;
  SCompany& player = *game.player;
  // The list that really holds the member is kept for the erase below, whatever its role says.
  std::vector<SStaffMember*>* list = Holds(player.reporters, member)        ? &player.reporters
                                     : Holds(player.photographers, member) ? &player.photographers
                                                                            : nullptr;
  if (!list) return SActionResult::kNotAvailable;
  member->hired = 0;
  member->Unassign();
  // Reads the role while the member still exists. A photographer's dismissal reports nothing.
  if (member->role == kReporter) ReportTutorialAction(tutorial_actions::kFireReporter);
  // The list holds plain pointers, so the entry goes first and the object is deleted after it;
  // otherwise the list would keep a dead pointer.
  list->erase(std::find(list->begin(), list->end(), member));
  delete member;
  return SActionResult::kDone;
}

int NextSelectionAfterRemoval(int count, int& page, int& row) {
  if (count <= 0) {
    page = 0;
    row = 0;
    return -1;
  }
  // The selected page has vanished. With count 7, page 1 and row 0, the last page is 0, so page
  // becomes 0 and row 7, one past the last row. Index 7 then fails the check below, which settles
  // on entry 6. One step back suffices because a single entry was removed.
  if ((count - 1) / kStaffRowsPerPage < page) {
    page -= 1;
    row = kStaffRowsPerPage;
  }
  int index = kStaffRowsPerPage * page + row;
  if (index >= count) {
    // The removed entry was the last: the new last one.
    index = count - 1;
    page = index / kStaffRowsPerPage;
    row = index % kStaffRowsPerPage;
  }
  return index;
}
