// The staffing orderings and the competitors' daily staffing of their leads.
#include "model/assignment.h"

#include <algorithm>

#include "model/company.h"
#include "model/lead.h"
#include "model/staff_member.h"

namespace {

// Staffs leads with idle members, in two passes for reporters and two for photographers. The first
// pass offers researched leads, highest rating total first; the second offers whatever is still
// open, ordered by difficulty or by photo count. Both the idle list and the lead list are rebuilt
// between passes, because pairing changes the flags they are filtered on. Sorting is stable, so
// equal entries keep the order of the company's lists.
int32_t MeanSkill(const SStaffMember* m) {
  // The first term is widened, so the whole sum is 64-bit. The division drops the fraction: skills
  // adding up to 254 and to 250 both give 50 and count as a tie.
  return static_cast<int32_t>((int64_t(m->skillA) + m->skillB + m->skillC + m->skillD + m->mainSkill) / 5);
}

uint32_t ResearchTotal(const SLead* lead) {
  return static_cast<uint32_t>(lead->ratingA) + static_cast<uint32_t>(lead->ratingB) +
         static_cast<uint32_t>(lead->ratingC) + static_cast<uint32_t>(lead->ratingD);
}

// Pairs the i-th idle member with the i-th candidate lead while both lists last.
void Pair(const std::vector<SStaffMember*>& staff, const std::vector<SLead*>& leads) {
  // Surplus on either side stays untouched: three members and two leads make at most two pairs.
  size_t n = std::min(staff.size(), leads.size());
  for (size_t i = 0; i < n; ++i) {
    SStaffMember* member = staff[i];
    SLead* lead = leads[i];
    // A skipped position is not shifted: the lead at the same index also goes without a partner in
    // this call.
    if (member->lead) continue;
    // The role picks the flag, so one lead can hold a reporter and a photographer at once.
    uint8_t& flag = member->role == kPhotographer ? lead->photographerAssigned : lead->reporterAssigned;
    if (flag) continue;
    // These three writes belong together: Idle reads the member's flag, the check above reads its
    // lead, and the lead filters read the lead's flag.
    member->assigned = 1;
    member->lead = lead;
    flag = 1;
  }
}

std::vector<SStaffMember*> Idle(const std::vector<SStaffMember*>& list) {
  std::vector<SStaffMember*> idle;
  for (SStaffMember* m : list)
    if (!m->assigned) idle.push_back(m);
  // Sorts the copy, so the company's own staff order stays as it is.
  SortStaffBySkill(idle);
  return idle;
}

template <typename Test>
std::vector<SLead*> Leads(const std::vector<SLead*>& list, Test test) {
  std::vector<SLead*> out;
  for (SLead* lead : list)
    if (test(lead)) out.push_back(lead);
  return out;
}

}  // namespace

void SortStaffBySkill(std::vector<SStaffMember*>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const SStaffMember* a, const SStaffMember* b) { return MeanSkill(a) > MeanSkill(b); });
}

void SortLeadsByResearchTotal(std::vector<SLead*>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const SLead* a, const SLead* b) { return ResearchTotal(a) > ResearchTotal(b); });
}

void SortLeadsByAdjustedDifficulty(std::vector<SLead*>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const SLead* a, const SLead* b) { return a->difficulty > b->difficulty; });
}

void SortLeadsByPhotoCount(std::vector<SLead*>& list) {
  std::stable_sort(list.begin(), list.end(), [](const SLead* a, const SLead* b) {
    if (a->photos.size() != b->photos.size()) return a->photos.size() < b->photos.size();
    return a->difficulty > b->difficulty;
  });
}

void SCompany::AssignIdleReporters() {
  auto staff = Idle(reporters);
  auto researched = Leads(leads, [](const SLead* l) { return !l->reporterAssigned && ResearchTotal(l) != 0; });
  SortLeadsByResearchTotal(researched);
  Pair(staff, researched);

  staff = Idle(reporters);
  auto open = Leads(leads, [](const SLead* l) { return !l->reporterAssigned; });
  SortLeadsByAdjustedDifficulty(open);
  Pair(staff, open);
}

void SCompany::AssignIdlePhotographers() {
  auto staff = Idle(photographers);
  auto researched =
      Leads(leads, [](const SLead* l) { return !l->photographerAssigned && ResearchTotal(l) != 0; });
  SortLeadsByResearchTotal(researched);
  Pair(staff, researched);

  staff = Idle(photographers);
  auto open = Leads(leads, [](const SLead* l) { return !l->photographerAssigned; });
  SortLeadsByPhotoCount(open);
  Pair(staff, open);
}
