// Raw form of a finance record: nineteen little-endian 32-bit values in field order.
#include "model/finance_record.h"

#include <cmath>

void SFinanceRecord::WriteRaw(SSaveWriter& file) const {
  file.F32(reporterWages);
  file.F32(photographerWages);
  file.F32(legalCosts);
  file.F32(espionageCosts);
  file.F32(sabotageCosts);
  file.F32(shopPurchases);
  file.F32(expansionPurchases);
  file.F32(freelancePurchases);
  file.S32(copiesSold);
  file.F32(coverPrice);
  file.S32(subscribers);
  file.F32(subscriptionPrice);
  file.F32(issueQuality);
  file.F32(money);
  for (float q : competitorQuality) file.F32(q);
  file.U32(publishingWeek);
}

namespace {
// A line from a file that is no number (infinite or not a number) counts as nothing.
float FiniteF32(SSaveReader& file) {
  const float value = file.F32();
  return std::isfinite(value) ? value : 0.0f;
}
}  // namespace

void SFinanceRecord::ReadRaw(SSaveReader& file) {
  reporterWages = FiniteF32(file);
  photographerWages = FiniteF32(file);
  legalCosts = FiniteF32(file);
  espionageCosts = FiniteF32(file);
  sabotageCosts = FiniteF32(file);
  shopPurchases = FiniteF32(file);
  expansionPurchases = FiniteF32(file);
  freelancePurchases = FiniteF32(file);
  copiesSold = file.S32();
  coverPrice = FiniteF32(file);
  subscribers = file.S32();
  subscriptionPrice = FiniteF32(file);
  issueQuality = FiniteF32(file);
  money = FiniteF32(file);
  for (float& q : competitorQuality) q = FiniteF32(file);
  publishingWeek = file.U32();
}
