// The list orderings the investigation screen sorts with, until the model's own land: the lead key with
// its two predicates and the staff predicates over gStaffSortKeys.
#pragma once
#include <cstdint>

class SLead;
class SStaffMember;

extern int32_t gLeadSortKey;
bool CompareLeads(const SLead* a, const SLead* b);
bool CompareLeadsReversed(const SLead* a, const SLead* b);
bool CompareStaff(const SStaffMember* a, const SStaffMember* b);
bool CompareStaffReversed(const SStaffMember* a, const SStaffMember* b);
