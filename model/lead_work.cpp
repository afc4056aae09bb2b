// The player's work on leads: staff on and off leads, Auto and Reset, discarding leads and photos, the
// photo and player-story choices, and the story copies of placed leads.
#include "model/lead_work.h"

#include <algorithm>

#include "model/assignment.h"
#include "model/company.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/player_stories.h"
#include "model/randomness.h"
#include "model/staff_member.h"

namespace {

// AutoAssignStaff skips a lead from this count on. It is one below kPhotoStripSize, where a photo
// has to be disposed of.
constexpr size_t kMaxPhotosForPhotographer = 4;

// Returns a reference, so callers can clear the flag as well as test it. Any role other than
// kPhotographer gets the reporter flag, so callers check the role first where it matters.
uint8_t& RoleFlag(SLead& lead, int role) {
  return role == kPhotographer ? lead.photographerAssigned : lead.reporterAssigned;
}

// A null member is never found, even if the list itself holds a null entry.
bool InList(const std::vector<SStaffMember*>& list, const SStaffMember* member) {
  return member && std::find(list.begin(), list.end(), member) != list.end();
}

}  // namespace

std::vector<SStaffMember*>& StaffOfRole(SCompany& company, int role) {
  return role == kPhotographer ? company.photographers : company.reporters;
}

SStaffMember* FindStaffOnLead(SCompany& company, const SLead* lead, int role) {
  if (!lead) return nullptr;
  for (SStaffMember* member : StaffOfRole(company, role))
    if (member && member->lead == lead) return member;
  return nullptr;
}

bool CompanyHasLead(const SCompany& company, const SLead* lead) {
  return lead && std::find(company.leads.begin(), company.leads.end(), lead) != company.leads.end();
}

bool LeadTakesStaff(const SLead* lead) { return lead && lead->state != kLeadDead; }

// The lead is tested first, so on an expired or missing lead even a busy member stays where it is.
SStaffButtonResult PressStaffButton(SStaffMember& member, SLead* lead) {
  if (!LeadTakesStaff(lead)) return SStaffButtonResult::kNothing;
  if (member.role != kReporter && member.role != kPhotographer) return SStaffButtonResult::kNothing;
  // Either sign of work counts as busy, so a member whose flag and lead disagree is released and
  // can be assigned by the next press.
  if (member.assigned || member.lead) {
    member.Unassign();
    member.assigned = 0;
    return SStaffButtonResult::kUnassigned;
  }
  if (RoleFlag(*lead, member.role)) return SStaffButtonResult::kNeedsReassign;
  member.AssignToLead(lead);
  // The outcome is read back from the member, since AssignToLead returns nothing used here and may
  // not have taken the lead.
  return member.lead == lead ? SStaffButtonResult::kAssigned : SStaffButtonResult::kNothing;
}

bool ReassignStaff(SCompany& company, SLead* lead, SStaffMember* chosen) {
  // All refusals come before the first change, so the present member keeps the lead when chosen
  // does not qualify.
  if (!LeadTakesStaff(lead) || !chosen || chosen->lead || chosen->assigned) return false;
  if (!InList(StaffOfRole(company, chosen->role), chosen)) return false;
  // The old member leaves before the new one joins, so the lead never has two of the same role.
  if (SStaffMember* old = FindStaffOnLead(company, lead, chosen->role)) old->Unassign();
  // A flag left set without a member (a damaged save) must not keep the lead from its new member.
  RoleFlag(*lead, chosen->role) = 0;
  chosen->AssignToLead(lead);
  return chosen->lead == lead;
}

// Collects the free members and the open leads, sorts both lists, and pairs them by position.
int AutoAssignStaff(SCompany& company, int role) {
  std::vector<SStaffMember*> idle;
  for (SStaffMember* member : StaffOfRole(company, role))
    if (member && !member->assigned && !member->lead) idle.push_back(member);
  std::vector<SLead*> candidates;
  for (SLead* lead : company.leads) {
    if (!LeadTakesStaff(lead) || RoleFlag(*lead, role)) continue;
    if (role == kPhotographer && lead->photos.size() >= kMaxPhotosForPhotographer) continue;
    candidates.push_back(lead);
  }
  SortStaffBySkill(idle);
  if (role == kPhotographer)
    SortLeadsByPhotoCount(candidates);
  else
    SortLeadsByAdjustedDifficulty(candidates);
  int assigned = 0;
  // The shorter list sets the number of pairs: three idle members and five leads give three, and
  // the last two leads stay without staff.
  const size_t pairs = std::min(idle.size(), candidates.size());
  for (size_t i = 0; i < pairs; ++i) {
    idle[i]->AssignToLead(candidates[i]);
    // Counts only members who really took their lead.
    if (idle[i]->lead == candidates[i]) ++assigned;
  }
  return assigned;
}

void ResetStaff(SCompany& company, int role) {
  for (SStaffMember* member : StaffOfRole(company, role))
    if (member) member->Unassign();
}

bool DiscardLead(SCompany& company, SLead* lead) {
  if (!lead) return false;
  for (SStaffMember* member : company.photographers)
    if (member && member->lead == lead) member->Unassign();
  for (SStaffMember* member : company.reporters)
    if (member && member->lead == lead) member->Unassign();
  auto& leads = company.leads;
  const auto end = std::remove(leads.begin(), leads.end(), lead);
  // Must be worked out before the erase below, which invalidates the iterator.
  const bool found = end != leads.end();
  leads.erase(end, leads.end());
  return found;
}

void DisposeDiscardedLead(SCompany* company, SLead* lead) {
  if (!lead) return;
  // A lead back in the list belongs to the company again, and deleting it would leave a dangling
  // pointer there. Without a company there is no list to check and the lead is deleted.
  if (company && CompanyHasLead(*company, lead)) return;
  // A bought freelance lead takes itself out of the week's offer as it goes.
  delete lead;
}

bool SelectLeadPhoto(SLead& lead, int index) {
  // An empty entry in the list is refused too, so a successful choice always names a real photo.
  if (index < 0 || static_cast<size_t>(index) >= lead.photos.size() || !lead.photos[index]) return false;
  lead.selectedPhoto = index;
  return true;
}

bool DiscardLeadPhoto(SLead& lead, const SPhoto* photo) {
  bool removed = false;
  if (photo) {
    // Matched by identity, so another photo with equal values is not taken for it.
    auto at = std::find_if(lead.photos.begin(), lead.photos.end(),
                           [photo](const SPhotoPtr& p) { return p.get() == photo; });
    if (at != lead.photos.end()) {
      // The last holder's release frees the photo and its sprites; a story copy may still show it.
      lead.photos.erase(at);
      removed = true;
    }
  }
  // Unlike SLead::RemovePhoto, this does not keep the earlier choice: removing one of four photos
  // selects index 2, whichever was selected before.
  lead.selectedPhoto = static_cast<int32_t>(lead.photos.size()) - 1;
  return removed;
}

bool UsesPlayerStory(const SLead& lead) { return lead.userStoryIndex >= 0; }

bool TogglePlayerStory(SLead& lead) {
  SUserContent& store = GetUserContent();
  // Turning the story off comes before the store is tested, so it works even when the store is
  // disabled or empty.
  if (UsesPlayerStory(lead)) {
    lead.userStoryIndex = -1;
    return false;
  }
  if (!store.enabled || store.count <= 0) return false;
  lead.userStoryIndex = RandomBetween(0, store.count - 1);
  return true;
}

void RollPlayerStory(SLead& lead) {
  SUserContent& store = GetUserContent();
  if (!UsesPlayerStory(lead) || !store.enabled || store.count <= 0) return;
  // The draw does not leave out the present story, so the lead may get the same one again.
  lead.userStoryIndex = RandomBetween(0, store.count - 1);
}

void RemovePlacedStories(SIssue& issue, SLead& lead) {
  // One lead may fill several slots, so removal repeats until RemoveStory finds no more.
  while (issue.RemoveStory(&lead)) {
  }
  lead.placed = 0;
}

void RefreshPlacedStory(SIssue& issue, SLead& lead) {
  // A lead that is not placed is left alone, and ReplaceStory is not called for it.
  if (lead.placed && !issue.ReplaceStory(&lead)) lead.placed = 0;
}
