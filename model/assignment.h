// The staffing orderings: stable in-place sorts of staff and lead lists, shared by the competitors'
// staffing, the automatic assignment and the automatic fill.
#pragma once
#include <vector>

class SLead;
class SStaffMember;

// Highest mean of the five base skills (whole numbers) first.
void SortStaffBySkill(std::vector<SStaffMember*>& list);
// Highest A + B + C + D of the lead itself first.
void SortLeadsByResearchTotal(std::vector<SLead*>& list);
// Highest current difficulty first.
void SortLeadsByAdjustedDifficulty(std::vector<SLead*>& list);
// Fewest photos first; equal counts by higher difficulty.
void SortLeadsByPhotoCount(std::vector<SLead*>& list);
