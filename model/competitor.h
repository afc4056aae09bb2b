// A computer-run paper: a company that picks its stories by a preferred rating.
#pragma once
#include <cstdint>

#include "model/company.h"

class SCompetitor : public SCompany {
 public:
  // Random price 1.1 to 10.0 and preferred rating.
  SCompetitor();

  int32_t preferredRating = 1;  // 1 A, 2 B, 3 C, 4 D

  // The unplaced lead with the highest preferred rating (capped at 10); null when every lead is placed.
  SLead* PickBestStory() const;

  void Save(SSaveWriter& file, int companyIndex) override;
  void Load(SSaveReader& file, int companyIndex) override;
};
