// How a lead list row and the lead details show a lead: its status, staff and difficulty pictures, the
// words of its status and difficulty, and its figures with the selected photo's added.
#pragma once
#include <cstdint>

class SLead;

// Kept in a namespace of their own so that the lead card helpers of the lists never clash with them.
namespace lead_marks {

// The status picture by lead state; null for a state without one.
const char* LeadStatusIconName(int32_t state);
// " Researched ", " New ", ...; null for a fading lead and unknown states.
const char* LeadStatusWord(int32_t state);
// "photo and reporter", "reporter assigned", "photographer assigned", or null without staff.
const char* LeadStaffIconName(const SLead& lead);
// The difficulty colour by start difficulty: green from low to 2, blue 3 and 4, purple 5 and 6, red 7 and
// 8, black from 9 to high; null outside low..high (the lists and the details screen differ in the range).
const char* LeadDifficultyIconName(int32_t startDifficulty, int32_t low, int32_t high);
// " Very Easy " for 1 and 2 up to " Very Hard " for 9 and 10; null otherwise.
const char* LeadDifficultyWord(int32_t startDifficulty);

// A row's figures: the lead's A to D and truth plus the selected photo's, shown clamped to 0..10
// (truth 0..100); the lead's own values without a selected photo.
struct SLeadFigures {
  int a, b, c, d, truth;
};
SLeadFigures LeadCardFigures(const SLead& lead);

}  // namespace lead_marks
