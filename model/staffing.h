// Hiring and firing the player's staff, with the staff limit of the company's size and the vehicle
// prerequisites of the applicants; and the selection that follows a removal from a paged list.
#pragma once
#include <cstdint>

#include "model/action_result.h"

class SCompany;
class SGame;
class SStaffMember;

// Rows of the staff screen's lists.
constexpr int kStaffRowsPerPage = 7;

// Reporters plus photographers allowed at a size level: 8, 13, 18, 23, 30 for levels 1 to 5; 0 otherwise.
int StaffLimit(uint32_t sizeLevel);
// The company's reporters plus photographers.
int StaffCount(const SCompany& company);
// True when the member needs no item, or the company owns one of the items it needs.
bool MeetsPrerequisite(const SCompany& company, const SStaffMember& member);

// Whether the player could hire this applicant now: kDone, kMissingItem, kLimitReached, or
// kNotAvailable when it is not one of the game's applicants.
SActionResult CanHireApplicant(const SGame& game, const SStaffMember* applicant);
// Hires an applicant of the game for the player: it leaves the applicants (the others keep their order)
// and joins the end of the player's reporters or photographers. Refused, with nothing changed, for the
// reasons of CanHireApplicant. No money moves. Reports the tutorial's hire actions.
SActionResult HireApplicant(SGame& game, SStaffMember* applicant);
// Fires a reporter or photographer of the player: released from its lead, removed from its list and
// deleted (the pointer is dead afterwards). kNotAvailable when the player does not employ it. Reports the
// tutorial's fire action.
SActionResult FireStaff(SGame& game, SStaffMember* member);

// The selection on a paged list of kStaffRowsPerPage rows after one entry was removed: count is the new
// length, page and row the selection before (updated in place). Returns the entry index to select, or -1
// with an empty list. The entry that moved up takes the selection; after the last entry, the new last.
int NextSelectionAfterRemoval(int count, int& page, int& row);
