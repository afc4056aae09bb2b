// The pictures, words and figures of a lead card.
#include "screens/newsroom/lead_card.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/sprite.h"
#include "model/lead.h"
#include "screens/newsroom/texts.h"

namespace {

// Every picture a lead card may show (the status icons come from the model's table).
constexpr const char* kStaffIcons[] = {RV_BITMAP("photo and reporter"), RV_BITMAP("reporter assigned"),
                                       RV_BITMAP("photographer assigned")};
// The order follows the thresholds in LeadDifficultyPicture, which picks entries by fixed index.
constexpr const char* kDifficultyPictures[] = {RV_BITMAP("lead diff green"), RV_BITMAP("lead diff blue"),
                                               RV_BITMAP("lead diff purple"), RV_BITMAP("lead diff red"),
                                               RV_BITMAP("lead diff black")};
// Indexed by the lead's state value, so the order must follow the state constants. The blank icon
// holds its place although LeadStatusIcon returns null for a fading lead.
constexpr const char* kStatusIcons[] = {RV_BITMAP("examined lead icon"),       RV_BITMAP("new lead icon"),
                                        RV_BITMAP("new lead blank icon"),      RV_BITMAP("limited time lead icon"),
                                        RV_BITMAP("examined-dying lead icon"), RV_BITMAP("dead lead icon")};

// Takes 64 bits so that the sum of two 32-bit figures cannot overflow before it is limited.
int Clamp(int64_t value, int64_t high) { return int(std::clamp<int64_t>(value, 0, high)); }

}  // namespace

const char* const kMaxPhotosIcon = RV_BITMAP("max photos icon");

const char* LeadStatusIcon(int state) {
  // The range is tested before the table is indexed, so an unknown state gives null instead of a
  // read outside it.
  if (state < kLeadExamined || state > kLeadDead || state == kLeadFading) return nullptr;
  return kStatusIcons[state];
}

const char* LeadStatusText(int state) {
  using namespace lead_card_texts;
  switch (state) {
    case kLeadExamined: return kStatusResearched;
    case kLeadNew: return kStatusNew;
    case kLeadLimitedTime: return kStatusLastTurn;
    case kLeadExaminedDying: return kStatusResearchedLastTurn;
    case kLeadDead: return kStatusExpired;
    default: return nullptr;
  }
}

const char* LeadStaffIcon(const SLead& lead) {
  // Both flags together are tested first, since either single test would match too.
  if (lead.reporterAssigned && lead.photographerAssigned) return kStaffIcons[0];
  if (lead.reporterAssigned) return kStaffIcons[1];
  if (lead.photographerAssigned) return kStaffIcons[2];
  return nullptr;
}

const char* LeadDifficultyPicture(int startDifficulty, int lowestGreen, int highestBlack) {
  const int d = startDifficulty;
  // The ends are tested before the colours: 0 is green with the default limits but null when
  // lowestGreen is 1, and 12 is black by default but null when highestBlack is 10.
  if (d < lowestGreen || d > highestBlack) return nullptr;
  if (d <= 2) return kDifficultyPictures[0];
  if (d <= 4) return kDifficultyPictures[1];
  if (d <= 6) return kDifficultyPictures[2];
  if (d <= 8) return kDifficultyPictures[3];
  return kDifficultyPictures[4];
}

// Covers 1 to 10 only, so with the default picture limits a difficulty of 12 has a picture but no
// word.
const char* LeadDifficultyWord(int startDifficulty) {
  using namespace lead_card_texts;
  switch (startDifficulty) {
    case 1:
    case 2: return kVeryEasy;
    case 3:
    case 4: return kEasy;
    case 5:
    case 6: return kAverage;
    case 7:
    case 8: return kHard;
    case 9:
    case 10: return kVeryHard;
    default: return nullptr;
  }
}

SLeadFigures LeadCardFigures(const SLead& lead) {
  SLeadFigures f;
  // Limited to 2 to the power 30, so the conversion to int cannot overflow.
  f.photos = int(std::min<size_t>(lead.photos.size(), 1u << 30));
  const SPhoto* photo = lead.SelectedPhoto();
  // Adds first and clamps afterwards: 9 with a photo's 4 gives 13 and shows 10, while 2 with a
  // photo's -5 shows 0.
  auto sum = [&](int32_t own, int32_t photoValue, int64_t high) {
    return Clamp(int64_t(own) + (photo ? int64_t(photoValue) : 0), high);
  };
  f.a = sum(lead.ratingA, photo ? photo->ratingA : 0, 10);
  f.b = sum(lead.ratingB, photo ? photo->ratingB : 0, 10);
  f.c = sum(lead.ratingC, photo ? photo->ratingC : 0, 10);
  f.d = sum(lead.ratingD, photo ? photo->ratingD : 0, 10);
  f.truth = sum(lead.truth, photo ? photo->truth : 0, 100);
  return f;
}

bool ShowsMaxPhotosIcon(const SLead& lead) { return lead.photos.size() >= 4; }

void FormatPhotoFigures(const SPhoto& photo, char* buffer, size_t size) {
  if (!buffer || size == 0) return;
  // The photo's values go in unclamped, unlike those of LeadCardFigures, and text longer than the
  // buffer is cut.
  std::snprintf(buffer, size, lead_card_texts::kPhotoFigures, photo.ratingA, photo.ratingB, photo.ratingC,
                photo.ratingD, photo.truth);
}
