// The whole game's figures summed over its finance records: papers sold, subscribers, revenue and spending,
// each dollar counted once and in 64 bits.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class SFinanceRecord;

struct SGameTotals {
  int64_t papersSold = 0;
  int64_t subscribers = 0;
  // Whole dollars: each record's amount drops its fraction before it is added.
  int64_t revenue = 0;
  int64_t spending = 0;
};

// A record's money lines, a value that is not finite counted as 0.
double RecordRevenue(const SFinanceRecord& record);
// The spending of record index that was spent on its own turn. Outside tutorials the week's end folds the
// legal, espionage and sabotage costs of the five records before it into its legal line, and the shop,
// expansion and freelance purchases into its shop line; weekEndsFolded says the game did so, and then
// only what is left of those two lines counts, so no dollar is counted twice.
double RecordOwnSpending(const std::vector<SFinanceRecord*>& records, size_t index, bool weekEndsFolded);
SGameTotals SumFinanceRecords(const std::vector<SFinanceRecord*>& records, bool weekEndsFolded);
