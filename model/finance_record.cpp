// Raw form of a finance record: nineteen little-endian 32-bit values in field order.
#include "model/finance_record.h"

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

void SFinanceRecord::ReadRaw(SSaveReader& file) {
  reporterWages = file.F32();
  photographerWages = file.F32();
  legalCosts = file.F32();
  espionageCosts = file.F32();
  sabotageCosts = file.F32();
  shopPurchases = file.F32();
  expansionPurchases = file.F32();
  freelancePurchases = file.F32();
  copiesSold = file.S32();
  coverPrice = file.F32();
  subscribers = file.S32();
  subscriptionPrice = file.F32();
  issueQuality = file.F32();
  money = file.F32();
  for (float& q : competitorQuality) q = file.F32();
  publishingWeek = file.U32();
}
