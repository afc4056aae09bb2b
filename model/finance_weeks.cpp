// The finance records read as weeks, each dollar counted once.
#include "model/finance_weeks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/finance_record.h"
#include "model/game.h"

namespace {

// The week's end folds the records before it, as many as this.
constexpr size_t kFoldedRecords = 5;

double Finite(double value) { return std::isfinite(value) ? value : 0.0; }

SFinanceSums Lines(const SFinanceRecord& r) {
  SFinanceSums s;
  s.reporterWages = Finite(r.reporterWages);
  s.photographerWages = Finite(r.photographerWages);
  s.legalCosts = Finite(r.legalCosts);
  s.espionageCosts = Finite(r.espionageCosts);
  s.sabotageCosts = Finite(r.sabotageCosts);
  s.shopPurchases = Finite(r.shopPurchases);
  s.expansionPurchases = Finite(r.expansionPurchases);
  s.freelancePurchases = Finite(r.freelancePurchases);
  s.copiesSold = double(r.copiesSold);
  s.coverPrice = Finite(r.coverPrice);
  s.subscribers = double(uint32_t(r.subscribers));
  s.subscriptionPrice = Finite(r.subscriptionPrice);
  s.issueQuality = Finite(r.issueQuality);
  s.money = Finite(r.money);
  return s;
}

bool IsWeekEnd(const SFinanceRecord* r) { return r && r->publishingWeek != 0; }

}  // namespace

void SFinanceSums::Add(const SFinanceSums& o) {
  reporterWages += o.reporterWages;
  photographerWages += o.photographerWages;
  legalCosts += o.legalCosts;
  espionageCosts += o.espionageCosts;
  sabotageCosts += o.sabotageCosts;
  shopPurchases += o.shopPurchases;
  expansionPurchases += o.expansionPurchases;
  freelancePurchases += o.freelancePurchases;
  copiesSold += o.copiesSold;
  coverPrice += o.coverPrice;
  subscribers += o.subscribers;
  subscriptionPrice += o.subscriptionPrice;
  issueQuality += o.issueQuality;
  money += o.money;
}

bool WeekEndsFolded() { return gGameMode != kModeTutorial; }

SFinanceSums RecordOwnLines(const std::vector<SFinanceRecord*>& records, size_t index, bool folded) {
  if (index >= records.size() || !records[index]) return SFinanceSums{};
  SFinanceSums own = Lines(*records[index]);
  // The publishing turn pays no wages: what a week-end record of an older save books there was never paid.
  if (IsWeekEnd(records[index])) own.reporterWages = own.photographerWages = 0;
  if (folded && IsWeekEnd(records[index])) {
    const size_t first = index > kFoldedRecords ? index - kFoldedRecords : 0;
    for (size_t i = first; i < index; ++i) {
      if (!records[i]) continue;
      const SFinanceSums before = Lines(*records[i]);
      own.legalCosts -= before.legalCosts + before.espionageCosts + before.sabotageCosts;
      own.shopPurchases -= before.shopPurchases + before.expansionPurchases + before.freelancePurchases;
    }
    // What is left is the week-end turn's own spending; float rounding cannot make it a refund.
    own.legalCosts = std::max(own.legalCosts, 0.0);
    own.shopPurchases = std::max(own.shopPurchases, 0.0);
  }
  return own;
}

SBudgetColumns ComputeBudgetColumns(const std::vector<SFinanceRecord*>& records, bool folded) {
  SBudgetColumns columns;
  const size_t n = records.size();
  if (n == 0) return columns;
  columns.hasLatestDay = true;
  const size_t latest = (n < 3 || !IsWeekEnd(records[n - 1])) ? n - 1 : n - 2;
  columns.latestDay = RecordOwnLines(records, latest, folded);
  // The week in progress: back from the newest record to the last week-end record.
  size_t i = n;
  while (i > 0 && !IsWeekEnd(records[i - 1])) {
    columns.thisWeek.Add(RecordOwnLines(records, i - 1, folded));
    --i;
  }
  // The last finished week: that week-end record and the records back to the one before it.
  if (i > 0) {
    columns.lastWeek.Add(RecordOwnLines(records, i - 1, folded));
    --i;
    while (i > 0 && !IsWeekEnd(records[i - 1])) {
      columns.lastWeek.Add(RecordOwnLines(records, i - 1, folded));
      --i;
    }
  }
  return columns;
}

void WeeklySeriesValues(const SFinanceSums& week, double values[kWeeklySeries]) {
  const double newsstand = week.NewsstandRevenue();
  const double subscriptions = week.SubscriptionRevenue();
  values[0] = week.Purchases();
  values[1] = week.LegalAndSubversion();
  values[2] = newsstand + subscriptions - (week.Purchases() + week.Wages() + week.LegalAndSubversion());
  values[3] = week.copiesSold;
  values[4] = week.issueQuality;
  values[5] = 0.2 * week.money;
  values[6] = newsstand;
  values[7] = subscriptions;
  values[8] = week.Wages();
  for (int k = 0; k < kWeeklySeries; ++k) values[k] = Finite(values[k]);
}

std::vector<SFinanceSums> LastFinishedWeeks(const std::vector<SFinanceRecord*>& records, size_t maxWeeks, bool folded) {
  std::vector<SFinanceSums> weeks;
  if (maxWeeks == 0) return weeks;
  // The window starts after the week-end record that precedes the last maxWeeks of them.
  size_t start = 0;
  size_t seen = 0;
  for (size_t i = records.size(); i > 0; --i) {
    if (!IsWeekEnd(records[i - 1])) continue;
    if (seen == maxWeeks) {
      start = i;
      break;
    }
    ++seen;
  }
  SFinanceSums running;
  for (size_t i = start; i < records.size(); ++i) {
    running.Add(RecordOwnLines(records, i, folded));
    if (IsWeekEnd(records[i])) {
      weeks.push_back(running);
      running = SFinanceSums{};
    }
  }
  return weeks;
}
