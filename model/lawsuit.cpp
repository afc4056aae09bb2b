// Lawsuits: creation over a published story, the chance in court, the verdict and the saved record.
#include "model/lawsuit.h"

#include <algorithm>

#include "model/company.h"
#include "model/game.h"
#include "model/lead.h"
#include "model/randomness.h"

namespace {
constexpr size_t kMaxHeadlineLength = 4095;
}

SLawsuit::SLawsuit() = default;
SLawsuit::~SLawsuit() = default;

SLawsuit::SLawsuit(SLead* story, SCompany* paper) {
  // The paper, truth and severity must be in place before ComputeWinChance runs below, because it
  // reads all three.
  company = paper;
  if (story) {
    headline = story->GetHeadline();
    story->sued = 1;
    truth = std::min(story->truth, 100);
  }
  daysToCourt = 5;
  status = kLawsuitOpen;

  // A lawsuit without a paper draws its severity as for size 1.
  switch (paper ? paper->sizeLevel : 1) {
    case 2: severity = RandomBetween(1, 4); break;
    case 3: severity = RandomBetween(2, 6); break;
    case 4: severity = RandomBetween(3, 8); break;
    case 5: severity = RandomBetween(5, 10); break;
    default: severity = RandomBetween(1, 3); break;  // size 1, and any size no game reaches
  }
  // Both amounts scale with severity: a severity of 4 gives a demand of 4000 and a settlement of
  // 2000 at difficulty 1, 20000 and 10000 at difficulty 3, and 10000 and 4000 otherwise.
  switch (gDifficulty) {
    case 1: demand = severity * 1000; baseSettlement = severity * 500; break;
    case 3: demand = severity * 5000; baseSettlement = severity * 2500; break;
    default: demand = severity * 2500; baseSettlement = severity * 1000; break;
  }
  askedSettlement = baseSettlement;
  winChance = ComputeWinChance();
  negotiation = std::make_unique<SNegotiation>();
  negotiation->Init();
}

// Adds legal bonus, truth and luck, then shifts the sum by how the paper's strength compares with
// the severity. With bonus 5, truth 50, luck 10 and severity 3, a strength of 6 adds 25 * 3 / 3
// and gives 90, while a strength of 1 takes off 16.67 and gives 48. Each call draws new luck, so a
// second call may give another chance.
int32_t SLawsuit::ComputeWinChance() {
  const int32_t legal = company ? company->courtBonus : 0;
  const int32_t strength = company ? company->GetLegalStrength() : 1;
  const int32_t s = severity;
  const int32_t t = truth;
  const int32_t luck = 1 + RandomNumber(20);
  double value = static_cast<double>(legal + t + luck);
  // A severity of 0 cannot come from the rules; it adds nothing rather than dividing by zero.
  if (s != 0) value += static_cast<double>(t / 2) * (strength - s) / s;
  int32_t chance = static_cast<int32_t>(value);
  return std::clamp(chance, 5, 95);
}

void SLawsuit::DecideInCourt() {
  int32_t r = 1 + RandomNumber(101);
  // A draw equal to the chance still wins: 60 wins on a draw of 60 and loses on 61.
  if (winChance >= r) {
    status = kLawsuitWon;
    if (company) company->SetPerception(company->perception + 5);
  } else {
    status = kLawsuitLost;
    if (company) company->SetPerception(company->perception - 2);
  }
}

void SLawsuit::Save(SSaveWriter& file, int) {
  file.S32(status);
  file.S32(severity);
  file.S32(daysToCourt);
  file.S32(demand);
  file.S32(baseSettlement);
  file.S32(askedSettlement);
  file.S32(baseSettlement);
  file.S32(winChance);
  file.String(headline);
  if (negotiation) {
    negotiation->SaveState(file);
  } else {
    // A blank negotiation is written so that the record keeps the layout Load expects.
    SNegotiation().SaveState(file);
  }
}

void SLawsuit::Load(SSaveReader& file, int companyIndex) {
  status = file.S32();
  severity = file.S32();
  daysToCourt = file.S32();
  demand = file.S32();
  baseSettlement = file.S32();
  askedSettlement = file.S32();
  baseSettlement = file.S32();
  winChance = file.S32();
  file.String(headline, kMaxHeadlineLength);
  negotiation = std::make_unique<SNegotiation>();
  negotiation->Init();
  negotiation->LoadState(file);
  // The record holds no company, so the link is made again from the index the caller passes.
  company = gGame ? gGame->Company(companyIndex) : nullptr;
  // Amounts from a file stay where the talks' arithmetic cannot overflow.
  for (int32_t* v : {&severity, &daysToCourt, &demand, &baseSettlement, &askedSettlement, &winChance}) {
    *v = std::clamp(*v, -1000000000, 1000000000);
  }
}
