// A lawsuit over a published story: the amounts at stake, the paper's chance in court and the countdown.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "model/negotiation.h"
#include "model/serializable.h"

class SCompany;
class SLead;

enum SLawsuitStatus : int32_t { kLawsuitWon = 0, kLawsuitLost = 1, kLawsuitOpen = 3 };

class SLawsuit : public SSerializable {
 public:
  // A blank lawsuit, filled by Load.
  SLawsuit();
  // A new open lawsuit over a published story; marks the story sued.
  SLawsuit(SLead* story, SCompany* company);
  ~SLawsuit() override;

  int32_t status = kLawsuitOpen;
  int32_t severity = 0;
  int32_t daysToCourt = 0;
  int32_t demand = 0;
  int32_t baseSettlement = 0;
  int32_t askedSettlement = 0;
  int32_t winChance = 0;
  std::string headline;
  SCompany* company = nullptr;
  std::unique_ptr<SNegotiation> negotiation;
  int32_t truth = 0;

  // 5 to 95 percent; drawn once at creation.
  int32_t ComputeWinChance();
  // The court's verdict: won or lost, with the paper's perception moved.
  void DecideInCourt();

  void Save(SSaveWriter& file, int companyIndex) override;
  void Load(SSaveReader& file, int companyIndex) override;
};
