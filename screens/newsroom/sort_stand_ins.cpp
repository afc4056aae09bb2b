// Stand-ins for the lead and staff orderings (see the header).
#include "screens/newsroom/sort_stand_ins.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/lead.h"
#include "model/staff_member.h"

// Orders pairs of leads and of staff members for list sorting. A pair is reduced to -1, 0 or 1
// under the key the globals select, and the public predicates turn that sign into an ascending or
// descending answer. The key is read again at each comparison, so it must stay unchanged while a
// sort runs.
int32_t gLeadSortKey = 9;

namespace {

// The cast turns a negative value into a huge one, so it ends at the cap: -1 with cap 10 gives 10,
// not 0.
uint32_t Capped(int32_t v, uint32_t cap) { return std::min(static_cast<uint32_t>(v), cap); }

// Lead and selected photo, each part capped; the sum is not.
uint32_t RatingValue(const SLead* lead, int which) {
  // A lead rating of 12 with a photo rating of 7 gives 10 + 7 = 17. The index must be 0 to 4, and
  // the lead not null.
  const SPhoto* photo = lead->SelectedPhoto();
  const int32_t own[5] = {lead->ratingA, lead->ratingB, lead->ratingC, lead->ratingD, lead->truth};
  const uint32_t cap = which == 4 ? 100 : 10;
  uint32_t value = Capped(own[which], cap);
  if (photo) {
    const int32_t p[5] = {photo->ratingA, photo->ratingB, photo->ratingC, photo->ratingD, photo->truth};
    value += Capped(p[which], cap);
  }
  return value;
}

// -1 a < b, 0 equal, 1 a > b; 0 for every pair under an unknown key.
int CompareLeadValues(const SLead* a, const SLead* b) {
  if (!a || !b) return 0;
  auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  switch (gLeadSortKey) {
    case 0: case 1: case 2: case 3: case 4:
      return order(RatingValue(a, gLeadSortKey), RatingValue(b, gLeadSortKey));
    case 5: return order(a->startDifficulty, b->startDifficulty);
    // False orders before true, so leads with nobody assigned come first when ascending.
    case 6: return order(a->reporterAssigned || a->photographerAssigned, b->reporterAssigned || b->photographerAssigned);
    case 7: return order(a->photos.size(), b->photos.size());
    case 8: return order(a->state, b->state);
    case 9: {
      const int c = std::strcmp(a->GetHeadline(), b->GetHeadline());
      return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    default: return 0;
  }
}

// The lowest set flag wins: with 2 and 5 set, 2 is the key. With none set, -1 makes all pairs
// equal.
int SetKey() {
  for (int k = 0; k < 8; ++k)
    if (gStaffSortKeys[k]) return k;
  return -1;
}

// Pay without an order (not finite) counts as the lowest.
double PayValue(float pay) { return std::isfinite(pay) ? pay : -1e30; }

int CompareStaffValues(const SStaffMember* a, const SStaffMember* b) {
  if (!a || !b) return 0;
  auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  switch (SetKey()) {
    case 0: {
      const int c = std::strcmp(a->name.c_str(), b->name.c_str());
      return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case 1: return order(a->assigned != 0, b->assigned != 0);
    case 2: return order(a->GetSkillD(), b->GetSkillD());
    case 3: return order(a->GetSkillA(), b->GetSkillA());
    case 4: return order(a->GetSkillB(), b->GetSkillB());
    case 5: return order(a->GetMainSkill(), b->GetMainSkill());
    case 6: return order(a->GetSkillC(), b->GetSkillC());
    // A NaN would compare equal to every pay and break the sort's ordering, hence the substitute
    // value.
    case 7: return order(PayValue(a->pay), PayValue(b->pay));
    default: return 0;
  }
}

}  // namespace

bool CompareLeads(const SLead* a, const SLead* b) { return CompareLeadValues(a, b) < 0; }
// Testing for > 0, not negating CompareLeads, keeps equal pairs false both ways, as a strict
// ordering requires.
bool CompareLeadsReversed(const SLead* a, const SLead* b) { return CompareLeadValues(a, b) > 0; }
bool CompareStaff(const SStaffMember* a, const SStaffMember* b) { return CompareStaffValues(a, b) < 0; }
bool CompareStaffReversed(const SStaffMember* a, const SStaffMember* b) { return CompareStaffValues(a, b) > 0; }
