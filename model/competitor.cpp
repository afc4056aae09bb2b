// Competitors: the random start and the choice of the best story by the preferred rating.
#include "model/competitor.h"

#include <algorithm>

#include "model/lead.h"
#include "model/randomness.h"

// Draws a rival's cover price and rating taste when it is built, picks the lead that suits that
// taste, and stores the taste right after the common company data. The price runs from 1 + 0.1 to
// 9 + 1.0.
SCompetitor::SCompetitor() {
  int whole = 1 + RandomNumber(9);
  int tenths = 1 + RandomNumber(10);
  price = static_cast<float>(whole + 0.1 * tenths);
  preferredRating = 1 + RandomNumber(4);
}

SLead* SCompetitor::PickBestStory() const {
  SLead* candidate = nullptr;
  for (SLead* lead : leads) {
    if (!lead->placed) {
      candidate = lead;
      break;
    }
  }
  // A preferred rating outside 1 to 4, which Load accepts as read, settles for the first unplaced
  // lead.
  if (!candidate || preferredRating < 1 || preferredRating > 4) return candidate;
  auto value = [this](const SLead* lead) {
    int32_t v = preferredRating == 1 ? lead->ratingA
                : preferredRating == 2 ? lead->ratingB
                : preferredRating == 3 ? lead->ratingC
                                       : lead->ratingD;
    return std::min(v, 10);
  };
  for (SLead* lead : leads) {
    if (lead->placed) continue;
    // Strictly greater keeps the earlier lead on a tie; ratings of 10 and 13 tie because of the
    // cap.
    if (value(lead) > value(candidate)) candidate = lead;
  }
  return candidate;
}

void SCompetitor::Save(SSaveWriter& file, int companyIndex) {
  SaveCompany(file, companyIndex);
  file.S32(preferredRating);
}

void SCompetitor::Load(SSaveReader& file, int companyIndex) {
  LoadCompany(file, companyIndex);
  preferredRating = file.S32();
}
