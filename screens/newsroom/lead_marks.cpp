// The lead marks and figures shared by the investigation and lead details screens.
#include "screens/newsroom/lead_marks.h"

#include <algorithm>

#include "engine/sprite.h"
#include "model/lead.h"
#include "model/photo.h"
#include "screens/newsroom/texts.h"

namespace {
// The lead state is the index, so the order of the names is fixed: state 1 picks "new lead icon"
// and state 5 "dead lead icon".
constexpr const char* kStatusIcons[6] = {
    RV_BITMAP("examined lead icon"),       RV_BITMAP("new lead icon"),  RV_BITMAP("new lead blank icon"),
    RV_BITMAP("limited time lead icon"),   RV_BITMAP("examined-dying lead icon"), RV_BITMAP("dead lead icon"),
};
// The wide parameter lets callers add two 32-bit figures without overflow before the limits are
// applied.
int Clamp(int64_t v, int low, int high) { return static_cast<int>(std::min<int64_t>(std::max<int64_t>(v, low), high)); }
}  // namespace

namespace lead_marks {

const char* LeadStatusIconName(int32_t state) { return state >= 0 && state < 6 ? kStatusIcons[state] : nullptr; }

const char* LeadStatusWord(int32_t state) {
  return state >= 0 && state < 6 ? investigation_texts::kStatusHover[state] : nullptr;
}

const char* LeadStaffIconName(const SLead& lead) {
  // The case with both staff has to be tested first, as either single test below would also match
  // it.
  if (lead.reporterAssigned && lead.photographerAssigned) return RV_BITMAP("photo and reporter");
  if (lead.reporterAssigned) return RV_BITMAP("reporter assigned");
  if (lead.photographerAssigned) return RV_BITMAP("photographer assigned");
  return nullptr;
}

const char* LeadDifficultyIconName(int32_t d, int32_t low, int32_t high) {
  // The range test runs before the colour steps, so a value under low gives null although it would
  // also pass the green test. Within the range the first step that fits wins: 7 fails the test for
  // 6, passes the one for 8 and is red.
  if (d < low || d > high) return nullptr;
  if (d <= 2) return RV_BITMAP("lead diff green");
  if (d <= 4) return RV_BITMAP("lead diff blue");
  if (d <= 6) return RV_BITMAP("lead diff purple");
  if (d <= 8) return RV_BITMAP("lead diff red");
  return RV_BITMAP("lead diff black");
}

const char* LeadDifficultyWord(int32_t d) {
  return d >= 1 && d <= 10 ? investigation_texts::kDifficultyHover[d] : nullptr;
}

// A missing photo adds 0, yet the limits still apply. A lead's 7 with a photo's 5 makes 12 and
// shows as 10.
SLeadFigures LeadCardFigures(const SLead& lead) {
  const SPhoto* p = lead.SelectedPhoto();
  SLeadFigures f;
  f.a = Clamp(int64_t(lead.ratingA) + (p ? p->ratingA : 0), 0, 10);
  f.b = Clamp(int64_t(lead.ratingB) + (p ? p->ratingB : 0), 0, 10);
  f.c = Clamp(int64_t(lead.ratingC) + (p ? p->ratingC : 0), 0, 10);
  f.d = Clamp(int64_t(lead.ratingD) + (p ? p->ratingD : 0), 0, 10);
  f.truth = Clamp(int64_t(lead.truth) + (p ? p->truth : 0), 0, 100);
  return f;
}

}  // namespace lead_marks
