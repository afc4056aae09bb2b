// The game's summed figures over its finance records.
#include "model/game_totals.h"

#include <algorithm>
#include <cmath>

#include "model/finance_record.h"

namespace {

// Must match the window of five records that AdvanceTurn folds at the week's end, because
// RecordOwnSpending takes back that same window.
constexpr size_t kFoldedRecords = 5;
// A sum of 500 weeks stays far below this; a damaged record cannot push a total past it.
constexpr double kLargestAmount = 1e15;

// A single NaN or infinity would otherwise spread through every sum it enters.
double Finite(double value) { return std::isfinite(value) ? value : 0.0; }

int64_t WholeDollars(double value) {
  // The clamp comes before the cast, since converting a double outside the range of int64_t is
  // undefined. Truncation goes toward zero: 12.9 gives 12 and -12.9 gives -12.
  value = std::clamp(Finite(value), -kLargestAmount, kLargestAmount);
  return static_cast<int64_t>(std::trunc(value));
}

double LegalLines(const SFinanceRecord& r) {
  return Finite(r.legalCosts) + Finite(r.espionageCosts) + Finite(r.sabotageCosts);
}
double PurchaseLines(const SFinanceRecord& r) {
  return Finite(r.shopPurchases) + Finite(r.expansionPurchases) + Finite(r.freelancePurchases);
}

}  // namespace

double RecordRevenue(const SFinanceRecord& record) {
  return Finite(static_cast<double>(static_cast<uint32_t>(record.subscribers)) * Finite(record.subscriptionPrice) * 12.0) +
         Finite(static_cast<double>(record.copiesSold) * Finite(record.coverPrice));
}

double RecordOwnSpending(const std::vector<SFinanceRecord*>& records, size_t index, bool weekEndsFolded) {
  if (index >= records.size() || !records[index]) return 0.0;
  const SFinanceRecord& r = *records[index];
  double legal = Finite(r.legalCosts);
  double shop = Finite(r.shopPurchases);
  if (weekEndsFolded && r.publishingWeek) {
    const size_t first = index > kFoldedRecords ? index - kFoldedRecords : 0;
    // The earlier records keep their own lines after the fold, so their share is taken off here.
    // Five days with 100 of legal costs each and a week-end legal line of 540 leave 40.
    for (size_t i = first; i < index; ++i) {
      if (!records[i]) continue;
      legal -= LegalLines(*records[i]);
      shop -= PurchaseLines(*records[i]);
    }
    // Float rounding or a damaged record can push the remainder below zero, which would lower the
    // total spending.
    legal = std::max(legal, 0.0);
    shop = std::max(shop, 0.0);
  }
  // The publishing turn pays no wages: what a week-end record of an older save books there was never paid.
  const double wages = r.publishingWeek ? 0.0 : Finite(r.reporterWages) + Finite(r.photographerWages);
  return wages + legal + Finite(r.espionageCosts) +
         Finite(r.sabotageCosts) + shop + Finite(r.expansionPurchases) + Finite(r.freelancePurchases);
}

SGameTotals SumFinanceRecords(const std::vector<SFinanceRecord*>& records, bool weekEndsFolded) {
  SGameTotals totals;
  for (size_t i = 0; i < records.size(); ++i) {
    const SFinanceRecord* r = records[i];
    if (!r) continue;
    totals.papersSold += r->copiesSold;
    totals.subscribers += static_cast<uint32_t>(r->subscribers);
    totals.revenue += WholeDollars(RecordRevenue(*r));
    // The position is passed, not just the record, because a week-end record is worked out from
    // the ones before it.
    totals.spending += WholeDollars(RecordOwnSpending(records, i, weekEndsFolded));
  }
  return totals;
}
