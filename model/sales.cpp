// The weekly sales of every paper, subscribers, and the ranking by sales that hands out fame.
#include <algorithm>

#include "model/company.h"
#include "model/competitor.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lead.h"

namespace {
// Turns each paper's current issue into sales, then subscribers, then fame. ComputeWeeklySales
// works in two passes: it first adds up the ratings of the player's and rivals' stories, then
// hands the finished totals and one shared set of random weights to each issue. ComputeSubscribers
// and RankPapersBySales both read the sales kept on the issues, so those must be worked out first.
// A paper without a current issue is skipped, or ranks with 0 sales.
int32_t Cap10(int32_t v) { return static_cast<uint32_t>(v) > 10u ? 10 : v; }
}  // namespace

// At difficulty 1, a paper of 10 pages and size 5 gets h = 4 and (4800 + 15000) * 5 = 99000; any
// difficulty outside 1 to 3 gives a flat 5000.
int32_t SGame::MarketSize(const SCompany* paper) {
  const int32_t h = paper->pages / 2 - 1;
  const int32_t size = static_cast<int32_t>(paper->sizeLevel);
  switch (gDifficulty) {
    case 1: return (h * 1200 + 15000) * size;
    case 2: return (h * 925 + 13500) * size;
    case 3: return (h * 850 + 11000) * size;
    default: return 5000;
  }
}

void SGame::ComputeWeeklySales() {
  float weights[4];
  for (float& w : weights) w = static_cast<float>(1 + RandomNumber(100));

  const uint32_t rivals = std::min<uint32_t>(competitorCount, kCompetitorSlots);
  int32_t totals[4] = {0, 0, 0, 0};
  auto addTotals = [&totals](const SIssue* issue) {
    if (!issue) return;
    for (int s = 0; s < issue->UsedSlots(); ++s) {
      const SLead* story = issue->stories[s];
      if (!story) continue;
      totals[0] += Cap10(story->ratingA);
      totals[1] += Cap10(story->ratingB);
      totals[2] += Cap10(story->ratingC);
      totals[3] += Cap10(story->ratingD);
    }
  };
  addTotals(player->currentIssue);
  for (uint32_t i = 0; i < rivals; ++i) addTotals(competitors[i]->currentIssue);

  if (player->currentIssue) {
    player->currentIssue->ComputeSales(weights, totals, MarketSize(player), player->fame, player->perception);
  }
  for (uint32_t i = 0; i < rivals; ++i) {
    SCompetitor* c = competitors[i];
    SIssue* issue = c->currentIssue;
    if (!issue) continue;
    double fair = issue->FairPrice(c->fame, c->perception);
    int r = RandomNumber(101);
    // r = 0 puts the price 5% above fair, r = 50 exactly on it and r = 100 5% below.
    double price = fair + (50 - r) * 0.001 * fair;
    c->price = static_cast<float>(std::max(price, 0.75));
    issue->price = c->price;
    issue->ComputeSales(weights, totals, MarketSize(c), c->fame, c->perception);
  }
}

void SGame::ComputeSubscribers() {
  auto subscribe = [](SIssue* issue) {
    // The division drops the remainder first: sales of 1003 at quality 50 give 250 * 0.5 = 125.
    if (issue) issue->subscribers = static_cast<int32_t>(issue->ComputeQuality() * 0.01 * (issue->sales / 4));
  };
  subscribe(player->currentIssue);
  for (SCompetitor* c : competitors) subscribe(c->currentIssue);
}

void SGame::RankPapersBySales() {
  std::vector<SCompany*> papers;
  for (SCompetitor* c : competitors) papers.push_back(c);
  papers.push_back(player);
  auto sales = [](const SCompany* p) { return p->currentIssue ? p->currentIssue->sales : 0; };
  // The player was added last and the sort is stable, so a tie in sales goes to the competitor.
  std::stable_sort(papers.begin(), papers.end(),
                   [&](const SCompany* a, const SCompany* b) { return sales(a) > sales(b); });
  static const int32_t kFame[3] = {2, 1, 1};
  for (int i = 0; i < 3; ++i) papers[i]->fame += kFame[i];
  for (int i = 0; i < 4; ++i) {
    // Size 3 caps fame at 60, so a first place at 59 gains one point, not two.
    int32_t cap = 20 * static_cast<int32_t>(papers[i]->sizeLevel);
    papers[i]->fame = std::min(papers[i]->fame, cap);
  }
}
