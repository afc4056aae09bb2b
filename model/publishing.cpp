// The publishing commit and the newsstand's close of the week, as operations the screens call.
#include "model/publishing.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "model/award.h"
#include "model/company.h"
#include "model/competitor.h"
#include "model/enterprise.h"
#include "model/finance_record.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/mastheads.h"
#include "model/scenario.h"
#include "model/tutorial.h"

// A paper's readership factor (raised by the arson sabotage, cut by the penguins of a risk event) scales the
// newsstand sales of the one issue published next, then returns to normal.
void ApplyReadershipFactors(SGame& game) {
  // Starts at -1, the player, and goes on through the competitor slots. A paper without a current
  // issue is skipped before the reset, so its factor waits for its next issue.
  for (int index = -1; index < kCompetitorSlots; ++index) {
    SCompany* paper = game.Company(index);
    if (!paper || !paper->currentIssue) continue;
    // A factor of 1.5 turns 1000 sales into 1500. The cap of 2e9 keeps the product within int32_t,
    // and a negative or non-finite factor leaves the sales alone but is still reset below.
    const float factor = paper->readershipFactor;
    if (std::isfinite(factor) && factor >= 0.0f && factor != 1.0f)
      paper->currentIssue->sales = int32_t(std::min(double(paper->currentIssue->sales) * factor, 2e9));
    paper->readershipFactor = 1.0f;
  }
}

bool CommitPublish(SGame& game) {
  SCompany* player = game.player;
  if (!player || !game.publishingDue || !player->currentIssue) return false;
  player->currentIssue->price = player->price;
  game.AdvanceTurn();
  game.ComputeWeeklySales();
  ApplyReadershipFactors(game);
  game.ComputeSubscribers();
  game.RankPapersBySales();
  player->TallyPublishedIssue();
  for (uint32_t i = 0; i < game.competitorCount && i < uint32_t(kCompetitorSlots); ++i)
    if (game.competitors[i]) game.competitors[i]->TallyPublishedIssue();
  game.UpdatePlayerAwards();

  SIssue* issue = player->currentIssue;
  const float price = player->price;
  // Worked in double from the price in whole cents, so the paper earns what the newsstand shows.
  const double units = double(int64_t(issue->subscribers) * 6 + issue->sales);
  // Each subscriber counts as six copies and each newsstand sale as one: 100 subscribers and 400
  // sales are 1000 units, which at a price of 0.50 bring in 500.
  player->money = float(double(player->money) + units * std::round(double(price) * 100.0) / 100.0);

  SFinanceRecord* record = game.currentFinance;
  // Without a finance record the publishing still counts as done, since money, sales and awards
  // have already changed; only the week's figures are not written.
  if (!record) return true;
  // The player's and the rivals' ratings both go through the page count factor, so that
  // SumRecentIssueScores compares like with like. A rival without an issue gets 0.
  record->issueQuality = ApplyPageCountFactor(issue, float(issue->ComputeQuality()));
  for (int i = 0; i < kCompetitorSlots; ++i) {
    SIssue* theirs = game.competitors[i] ? game.competitors[i]->currentIssue : nullptr;
    record->competitorQuality[i] = theirs ? ApplyPageCountFactor(theirs, float(theirs->ComputeQuality())) : 0.0f;
  }
  record->coverPrice = price;
  record->copiesSold = issue->sales;
  record->subscriptionPrice = price * 0.5f;
  record->subscribers = issue->subscribers;
  return true;
}

SWeekCloseResult CloseWeek(SGame& game) {
  SWeekCloseResult result;
  SCompany* player = game.player;
  if (!player) return result;

  // The archive test keeps an issue that is already filed from being added a second time.
  if (player->currentIssue && !game.IsArchived(player->currentIssue))
    PushBackPointer(game.archive, player->currentIssue);
  if (game.currentFinance) {
    // The filed record now belongs to the list, and a new one takes its place for the coming week.
    // RankPapers reads only the list, so a week counts in the ranking from here on.
    game.currentFinance->publishingWeek = 1;
    PushBackPointer(game.financeRecords, game.currentFinance);
  }
  game.currentFinance = new SFinanceRecord();
  // Counts weeks in a row: a balance of exactly 0 is not debt and sets the count back to 0.
  if (player->money < 0) player->debtWeeks += 1;
  else player->debtWeeks = 0;
  game.TallySalesStreak();
  game.UpdatePlayerAwards();

  auto& steps = result.steps;
  // Queues one step for each new award and asks for 5 more perception each time. The list is
  // emptied afterwards, so that the same award is not shown and rewarded again at the next close.
  auto awards = [&] {
    for (SAward* award : player->newAwards) {
      SWeekCloseStep step{SWeekCloseStep::kAward};
      step.award = award;
      steps.push_back(step);
      player->SetPerception(player->perception + 5);
    }
    player->newAwards.clear();
  };
  auto results = [&] { steps.push_back({SWeekCloseStep::kResults}); };
  auto gameOver = [&](bool won) {
    SWeekCloseStep step{SWeekCloseStep::kGameOver};
    step.won = won;
    steps.push_back(step);
    steps.push_back({SWeekCloseStep::kGameSelect});
  };
  auto warning = [&](int turnsLeft) {
    SWeekCloseStep step{SWeekCloseStep::kWarning};
    step.turnsLeft = turnsLeft;
    steps.push_back(step);
  };

  SScenario* mode = game.modeObject;
  auto* enterprise = dynamic_cast<SEnterprise*>(mode);
  const uint32_t streak = player->debtWeeks;
  // The goal is tested before failure and debt, so a player who meets it in the fourth week of
  // debt still wins.
  if (mode && mode->IsGoalMet()) {
    if (!enterprise) {
      awards();
      gameOver(true);
    } else if (enterprise->level >= 3) {
      gameOver(true);
    } else {
      results();
      awards();
      game.enterpriseBriefingPending = 1;
      // Raised before StartLevel, so that the call sets up the new level and not the one just
      // finished. Level 3 is the last: meeting its goal ends the game above.
      enterprise->level += 1;
      enterprise->StartLevel();
      result.enterpriseLevelUp = true;
    }
  } else if (mode && mode->IsFailed()) {
    gameOver(false);
  } else if (streak >= 4) {
    // The fourth week in debt in a row loses the game, even when the mode itself has not failed.
    gameOver(false);
  } else {
    results();
    awards();
    // The streak is 1 to 3 here, so the warnings give 2, 1 and then 0 turns left.
    if (streak >= 1) warning(3 - int(streak));
  }
  // Only a game that goes on is autosaved, and never a lesson: slot 1 holds the player's own game, and a
  // tutorial game cannot be saved.
  const bool over = std::any_of(steps.begin(), steps.end(),
                                [](const SWeekCloseStep& step) { return step.kind == SWeekCloseStep::kGameOver; });
  // The goal and failure are asked again because StartLevel may have changed the mode's state
  // since the first test.
  result.autosave = mode && !over && !mode->IsGoalMet() && !mode->IsFailed() && gGameMode != kModeTutorial &&
                    !dynamic_cast<STutorial*>(mode);
  return result;
}

float SumRecentIssueScores(const SGame& game, int records, int paper) {
  if (paper < kPlayerIndex || paper >= kCompetitorSlots || records <= 0) return 0.0f;
  const size_t count = game.financeRecords.size();
  const size_t n = std::min(size_t(records), count);
  int32_t total = 0;
  for (size_t i = 0; i < n; ++i) {
    // Walks back from the newest record: with 10 records and n = 3 it reads 9, 8 and 7. As n is at
    // most count, the index cannot wrap below zero.
    const SFinanceRecord* record = game.financeRecords[count - 1 - i];
    if (!record) continue;
    const float rating = paper == kPlayerIndex ? record->issueQuality : record->competitorQuality[paper];
    // Added in double and held within 32 bits before the fraction is dropped.
    const double sum = double(total) + (std::isfinite(rating) ? double(rating) : 0.0);
    // Dropping the fraction at each step matters: ratings 2.6 and 2.6 give 2, then int(4.6) = 4,
    // where a single cut at the end would give 5.
    total = int32_t(std::clamp(sum, double(INT32_MIN), double(INT32_MAX)));
  }
  return float(total);
}

int RankPapers(const SGame& game, SCompany* ranked[5]) {
  static const int kOrder[5] = {kPlayerIndex, 0, 1, 2, 3};
  const int n = int(std::min<size_t>(game.financeRecords.size(), 3));
  float sums[5] = {};
  // With no records yet, the sums stay 0 and the fixed order decides, which puts the player first.
  if (n > 0)
    for (int k = 0; k < 5; ++k) sums[k] = SumRecentIssueScores(game, n, kOrder[k]);
  bool taken[5] = {};
  int playerPlace = 0;
  for (int place = 0; place < 5; ++place) {
    // The first paper, in the fixed order, whose sum is at least every other's left: ties go to the earlier.
    int best = -1;
    // Sums of 5 for the player and 7, 7, 0, 5 for slots 0 to 3 rank as slot 0, slot 1, player,
    // slot 3, slot 2, and the function returns 2. One paper is taken per place, so best is always
    // found.
    for (int k = 0; k < 5; ++k)
      if (!taken[k] && (best < 0 || sums[k] > sums[best])) best = k;
    taken[best] = true;
    // May be null when the game has no paper at that index; callers must test the entry before
    // using it.
    ranked[place] = game.Company(kOrder[best]);
    if (kOrder[best] == kPlayerIndex) playerPlace = place;
  }
  return playerPlace;
}

SCompany* CountLastPlace(SGame& game) {
  SCompany* ranked[5] = {};
  RankPapers(game, ranked);
  SCompany* last = ranked[4];
  // Stops at the largest value, because wrapping to 0 would wipe out the record of last places.
  if (last && last->lastPlaceCount < UINT32_MAX) last->lastPlaceCount += 1;
  return last;
}

std::vector<SCompetitor*> ResetBankruptCompetitors(SGame& game) {
  std::vector<SCompetitor*> reset;
  SCompany* ranked[5] = {};
  // The order is fixed before the first reset, so resetting one paper cannot change which papers
  // the loop visits.
  RankPapers(game, ranked);
  for (SCompany* paper : ranked) {
    // The sixth last place is the one that triggers a reset. The player's paper is passed over,
    // whatever its count.
    if (!paper || paper == game.player || paper->lastPlaceCount <= 5) continue;
    const int slot = game.FindCompanyIndex(paper);
    if (slot < 0 || slot >= kCompetitorSlots) continue;
    paper->ResetAsCompetitor();
    reset.push_back(game.competitors[slot]);
  }
  return reset;
}

bool GiveNewIdentity(SGame& game, SCompany& paper) {
  const int slot = game.FindCompanyIndex(&paper);
  if (slot < 0 || slot >= kCompetitorSlots) return false;
  const int32_t identity = game.PickFreeMastheadIndex(kCompetitorSlots);
  // Checked before anything is written, because the index also picks the name from
  // gNewspaperNames; a refusal leaves the paper as it was.
  if (identity < 0 || identity >= kIdentityCount) return false;
  paper.identity = identity;
  std::snprintf(paper.name, sizeof paper.name, "%s", gNewspaperNames[identity]);
  return true;
}
