// One turn's income and spending lines, shown by the reports and stored raw in the save body.
#pragma once
#include <cstdint>

#include "model/serializable.h"

class SFinanceRecord : public SSerializable {
 public:
  // The 19 32-bit fields below, in this order, are the record's 76 bytes on file.
  static constexpr int kRawSize = 76;

  float reporterWages = 0;
  float photographerWages = 0;
  float legalCosts = 0;
  float espionageCosts = 0;
  float sabotageCosts = 0;
  float shopPurchases = 0;
  float expansionPurchases = 0;
  float freelancePurchases = 0;
  int32_t copiesSold = 0;
  float coverPrice = 0;
  int32_t subscribers = 0;
  float subscriptionPrice = 0;
  float issueQuality = 0;
  float money = 0;
  float competitorQuality[4] = {0, 0, 0, 0};
  uint32_t publishingWeek = 0;

  // The game writes and reads these records as raw 76-byte blocks (its own Save and Load stay empty).
  void WriteRaw(SSaveWriter& file) const;
  void ReadRaw(SSaveReader& file);
};
