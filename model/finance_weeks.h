// The finance records read as weeks: what each record spent on its own turn, the sums of a week, and the
// nine weekly figures the reports plot. A week is the records after one week-end record up to and including
// the next (five day records and the publishing record); every dollar counts once, in the line it was
// spent on, and a value that is not finite counts as 0.
#pragma once
#include <cstddef>
#include <vector>

class SFinanceRecord;
class SGame;

// The lines of one record or the sums of several, in double.
struct SFinanceSums {
  double reporterWages = 0, photographerWages = 0;
  double legalCosts = 0, espionageCosts = 0, sabotageCosts = 0;
  double shopPurchases = 0, expansionPurchases = 0, freelancePurchases = 0;
  double copiesSold = 0, coverPrice = 0, subscribers = 0, subscriptionPrice = 0, issueQuality = 0, money = 0;

  void Add(const SFinanceSums& other);
  double Wages() const { return reporterWages + photographerWages; }
  double LegalAndSubversion() const { return legalCosts + sabotageCosts + espionageCosts; }
  double Purchases() const { return shopPurchases + expansionPurchases + freelancePurchases; }
  double TotalExpenses() const { return Wages() + LegalAndSubversion() + Purchases(); }
  double NewsstandRevenue() const { return copiesSold * coverPrice; }
  // A week's subscriptions: subscribers x subscription price x 12.
  double SubscriptionRevenue() const { return subscribers * subscriptionPrice * 12.0; }
};

// Outside tutorials the week's end adds the legal, espionage and sabotage costs of the five records before
// it to its own legal line, and their shop, expansion and freelance purchases to its shop line.
bool WeekEndsFolded();
// Record index as spent on its own turn: a week-end record's legal and shop lines without what the week's
// end folded into them (when folded), never below 0.
SFinanceSums RecordOwnLines(const std::vector<SFinanceRecord*>& records, size_t index, bool folded);

// The three budget columns: the latest day, the week in progress and the last finished week.
struct SBudgetColumns {
  bool hasLatestDay = false;
  SFinanceSums latestDay, thisWeek, lastWeek;
};
SBudgetColumns ComputeBudgetColumns(const std::vector<SFinanceRecord*>& records, bool folded);

// The nine weekly figures, by series: purchases, legal and subversion, profit, copies sold, issue rating,
// money (a fifth of the week's end-of-turn money), newsstand revenue, subscription revenue, wages.
constexpr int kWeeklySeries = 9;
void WeeklySeriesValues(const SFinanceSums& week, double values[kWeeklySeries]);
// The sums of the last finished weeks, oldest first, at most maxWeeks (the week in progress is left out).
std::vector<SFinanceSums> LastFinishedWeeks(const std::vector<SFinanceRecord*>& records, size_t maxWeeks, bool folded);
