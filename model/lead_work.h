// The player's work on leads at the investigation and lead details screens: staff put on and taken off
// leads, a tab's automatic assignment and reset, discarding a lead or a photo, the photo choice and the
// player-written story of a lead, and keeping a placed lead's story copy in step with the lead.
#pragma once
#include <vector>

class SCompany;
class SIssue;
class SLead;
class SPhoto;
class SStaffMember;

// The company's reporter list (role kReporter) or photographer list (kPhotographer).
std::vector<SStaffMember*>& StaffOfRole(SCompany& company, int role);
// The first member of the role's list whose lead is this lead; null when none works on it.
SStaffMember* FindStaffOnLead(SCompany& company, const SLead* lead, int role);
// Whether lead is in the company's lead list (by identity).
bool CompanyHasLead(const SCompany& company, const SLead* lead);
// Whether the screens may put staff on the lead: it exists and has not expired.
bool LeadTakesStaff(const SLead* lead);

enum class SStaffButtonResult {
  kNothing,        // no lead, an expired one, or a member of no role
  kUnassigned,     // the member was busy and left its own lead
  kAssigned,       // the member was free and now works on the lead
  kNeedsReassign,  // the member is free but the lead has staff of its role: nothing changed
};
// The assign button of a staff row: a busy member leaves its own lead (whichever lead is shown); a free one
// joins the lead when the lead takes staff and has nobody of the member's role.
SStaffButtonResult PressStaffButton(SStaffMember& member, SLead* lead);
// Puts chosen (a free member of the company) on lead in place of the member of its role who works on it.
// False, with nothing changed, when chosen is not the company's, is busy, or the lead takes no staff.
bool ReassignStaff(SCompany& company, SLead* lead, SStaffMember* chosen);
// The idle members of the role, best first, onto the leads that have nobody of that role and have not
// expired: reporters on the hardest leads first, photographers on the leads with the fewest photos first
// (a lead with four photos takes none). Returns how many were assigned.
int AutoAssignStaff(SCompany& company, int role);
// Every member of the role leaves its lead.
void ResetStaff(SCompany& company, int role);

// Takes the lead out of the company's lead list: its photographers, then its reporters, are released
// first (an untouched lead loses its ratings), and every occurrence leaves the list. The lead is not
// deleted: screens still read it to the end of their frame, so the caller gives it to DisposeDiscardedLead
// afterwards. False when the lead was not in the list (its staff are released all the same).
bool DiscardLead(SCompany& company, SLead* lead);
// Deletes a lead taken out by DiscardLead, unless the company has taken it back into its list.
void DisposeDiscardedLead(SCompany* company, SLead* lead);

// Makes photo index the lead's selected photo; false, with nothing changed, outside the photo list.
bool SelectLeadPhoto(SLead& lead, int index);
// Drops photo from the lead's photos (a story copy that shares it keeps it) and selects the last photo
// that is left (-1 when none is). A photo not in the list is not removed; the selection moves all the same.
// Returns whether it was removed.
bool DiscardLeadPhoto(SLead& lead, const SPhoto* photo);

// Whether the lead shows a player-written story instead of its word game.
bool UsesPlayerStory(const SLead& lead);
// Turns the player-written story on (a random story of the store) or off; returns whether it is on.
// Nothing while the store holds no stories.
bool TogglePlayerStory(SLead& lead);
// A lead with a player-written story takes another random one of the store.
void RollPlayerStory(SLead& lead);

// Empties every slot placed from lead (matched by SIssue::FindStory) and clears its placed flag.
void RemovePlacedStories(SIssue& issue, SLead& lead);
// After a change to a placed lead (photo, texts, player story, staff), its copy is made again in the same
// slot so the issue publishes what the lead now is. A placed lead without a copy is no longer placed.
void RefreshPlacedStory(SIssue& issue, SLead& lead);
