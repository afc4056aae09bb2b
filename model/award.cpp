// The twelve awards: their texts, thresholds and rewards, the level test and the saved record.
#include "model/award.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/company.h"
#include "model/finance_record.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/text_format.h"

namespace {

// Turns the results of play into award levels and bonuses. TallyPublishedIssue and
// TallySalesStreak bring a company's counters up to date, UpdatePlayerAwards has each award test
// them against one static table, and ApplyReward adds that table's reward to a bonus field. The
// counters must be tallied before the levels are worked out, or the latest issue is left out of
// the test. An award's kind is both its table row and its place in a company's list, so these
// orders must agree.
struct SAwardRow {
  const char* name;
  const char* pictureFormat;
  uint32_t thresholds[3];
  int32_t rewards[3];
  const char* requirement;
  const char* rewardText;
};

// Rows are indexed by kind and so must follow the order of SAwardKind; each trio holds the values
// for levels 1, 2 and 3. Kind 4 at level 2, for example, needs 7 and pays 20.
const SAwardRow kRows[kAwardCount] = {
    {"Klondiv", "klondiv %s", {20, 40, 100}, {1, 2, 3},
     "Publish several stories with a 100% probability of truth and a 10 in A, B, C, and D.",
     "Increases the likelihood of raising the truth and A, B, C, and D factors."},
    {"Grombalven", "grombalven %s", {20, 40, 80}, {1, 2, 3},
     "Publish several stories with a starting difficulty of Hard without being sued.",
     "Leads start off with a lower difficulty."},
    {"Knubblegar", "knubblegar %s", {15, 30, 75}, {5, 10, 15},
     "Publish several issues with at least 70% truth and a 7 in A, B, C, and D.",
     "Increases your potential readership."},
    {"Quarbit Nomp's Widgely", "quarbit nomp's widgely %s", {10, 25, 50}, {10, 20, 30},
     "Win several libel cases.", "Increases the chance to win a court case."},
    {"Gribbler Monka", "gribbler monka %s", {3, 7, 12}, {10, 20, 30},
     "Perform several successful acts of sabotage.",
     "Increases the likelihood of a successful act of sabotage."},
    {"Funk Zimbrolt", "funk zimbrolt %s", {3, 7, 12}, {10, 20, 30},
     "Perform several successful acts of espionage.",
     "Increases the likelihood of a successful act of espionage."},
    {"Twilk Zoph", "twilk zoph %s", {35000, 80000, 200000}, {2, 5, 10},
     "Sell a large number of papers for 5 issues in a row.", "Increases your potential readership."},
    {"Brindo", "brindo %s", {5, 10, 25}, {1, 2, 3}, "Publish several issues with a high level of amusement.",
     "Leads start off with a higher amusement rating."},
    {"Marbly Spixen", "marbly spixen %s", {10, 25, 75}, {5, 10, 15},
     "Publish several stories with 100% probability of truth.",
     "Leads start off with a higher probability of truth."},
    {"Fipple Wombex", "fipple wombex %s", {5, 10, 25}, {1, 2, 3},
     "Publish several issues with a high rating of drama.", "Leads start off with a higher drama rating."},
    {"Wimbleknotty", "wimbleknotty %s", {5, 10, 25}, {1, 2, 3},
     "Publish several issues with a high level of believability.",
     "Leads start off with a higher believability rating."},
    {"Boltwimples", "boltwimples %s", {5, 10, 25}, {1, 2, 3},
     "Publish several issues with a high level of credibility.",
     "Leads start off with a higher credibility rating."},
};

constexpr size_t kTextMax = 1023;

class SKindAward : public SAward {
 public:
  explicit SKindAward(int kind) : kind_(kind) {}
  uint32_t ComputeLevel() override;
  void ApplyReward() override;
  int Kind() const override { return kind_; }

 private:
  int kind_;
};

}  // namespace

// Levels count from 1, the array from 0. A bad kind or level gives 0, a threshold every counter
// meets, so callers must pass valid arguments.
uint32_t AwardThreshold(int kind, int level) {
  if (kind < 0 || kind >= kAwardCount || level < 1 || level > 3) return 0;
  return kRows[kind].thresholds[level - 1];
}

int32_t AwardReward(int kind, int level) {
  if (kind < 0 || kind >= kAwardCount || level < 1 || level > 3) return 0;
  return kRows[kind].rewards[level - 1];
}

// The caller owns the new award. Load later replaces its texts with the saved ones, but the kind
// is fixed here and is not part of the record.
SAward* CreateAward(int kind) {
  if (kind < 0 || kind >= kAwardCount) return nullptr;
  auto* award = new SKindAward(kind);
  award->name = kRows[kind].name;
  award->requirement = kRows[kind].requirement;
  award->rewardText = kRows[kind].rewardText;
  award->pictureFormat = kRows[kind].pictureFormat;
  return award;
}

uint32_t SAward::ComputeLevel() { return 0; }
void SAward::ApplyReward() {}

std::string SAward::PictureName(uint32_t atLevel) const {
  static const char* const kMetals[] = {"bronze", "silver", "gold"};
  const char* metal = kMetals[atLevel >= 1 && atLevel <= 3 ? atLevel - 1 : 0];
  // The format comes from the save file: filled by hand, never handed to printf.
  return FormatText(pictureFormat.c_str(), {metal});
}

void SAward::Save(SSaveWriter& file, int) {
  file.U32(level);
  file.String(name);
  file.String(requirement);
  file.String(rewardText);
  file.String(pictureFormat);
}

void SAward::Load(SSaveReader& file, int) {
  level = file.U32();
  if (level > 3) file.Fail();
  file.String(name, kTextMax);
  file.String(requirement, kTextMax);
  file.String(rewardText, kTextMax);
  file.String(pictureFormat, kTextMax);
}

uint32_t AwardCounter(const SCompany& c, int kind, int level) {
  const bool gold = level == 3, silver = level == 2;
  // The four rating kinds keep a separate counter for each level, counting issues that averaged 7,
  // 8 or 9; the other kinds test one counter against all three thresholds.
  switch (kind) {
    case kPerfectStoryAward: return c.perfectStories;
    case kHardStoryAward: return c.hardStories;
    case kQualityIssueAward: return c.qualityStories;
    case kLibelWinAward: return c.libelWins;
    case kSabotageAward: return c.sabotageSuccesses;
    case kEspionageAward: return c.espionageSuccesses;
    case kSalesStreakAward: return c.copiesSoldLastFive;
    case kAmusementAward: return gold ? c.amusementIssues9 : silver ? c.amusementIssues8 : c.amusementIssues7;
    case kTruthAward: return c.trueStories;
    case kDramaAward: return gold ? c.dramaIssues9 : silver ? c.dramaIssues8 : c.dramaIssues7;
    case kBelievabilityAward:
      return gold ? c.believabilityIssues9 : silver ? c.believabilityIssues8 : c.believabilityIssues7;
    case kCredibilityAward:
      return gold ? c.credibilityIssues9 : silver ? c.credibilityIssues8 : c.credibilityIssues7;
  }
  return 0;
}

namespace {

// The quality and sales-streak awards share readershipBonus, so their rewards add up there. Null
// for an unknown kind makes ApplyReward do nothing.
int32_t* RewardField(SCompany& c, int kind) {
  switch (kind) {
    case kPerfectStoryAward: return &c.perfectStoryBonus;
    case kHardStoryAward: return &c.difficultyBonus;
    case kQualityIssueAward: return &c.readershipBonus;
    case kLibelWinAward: return &c.courtBonus;
    case kSabotageAward: return &c.sabotageBonus;
    case kEspionageAward: return &c.espionageBonus;
    case kSalesStreakAward: return &c.readershipBonus;
    case kAmusementAward: return &c.leadBonusA;
    case kTruthAward: return &c.truthBonus;
    case kDramaAward: return &c.leadBonusD;
    case kBelievabilityAward: return &c.leadBonusB;
    case kCredibilityAward: return &c.leadBonusC;
  }
  return nullptr;
}

}  // namespace

// Every kind reads the player's counters and rewards the player, whichever company holds the award.
uint32_t SKindAward::ComputeLevel() {
  SCompany* player = gGame ? gGame->player : nullptr;
  if (!player) return 0;
  // The highest level is tried first, so the first hit is the best one. With 90,000 copies in the
  // sales streak, 200,000 fails and 80,000 passes, which gives level 2.
  for (int l = 3; l >= 1; --l)
    if (AwardCounter(*player, kind_, l) >= AwardThreshold(kind_, l)) return uint32_t(l);
  return 0;
}

// Adds the reward of the current level alone, not of the levels below it, and keeps no record of
// having done so: a second call at the same level pays again.
void SKindAward::ApplyReward() {
  SCompany* player = gGame ? gGame->player : nullptr;
  if (!player || level < 1 || level > 3) return;
  if (int32_t* field = RewardField(*player, kind_)) *field += AwardReward(kind_, int(level));
}

// Awards are appended in kind order to whatever the list already holds, so the lists must be empty
// for index and kind to match. A null game means this one.
void SGame::CreateAwards(SGame* game, int count) {
  SGame* g = game ? game : this;
  auto fill = [](SCompany* company) {
    if (!company) return;
    for (int kind = 0; kind < kAwardCount; ++kind) PushBackPointer(company->awards, CreateAward(kind));
  };
  fill(g->player);
  for (int i = 0; i < count && i < kCompetitorSlots; ++i) fill(g->Company(i));
}

void SGame::UpdatePlayerAwards() {
  if (!player) return;
  for (size_t i = 0; i < player->awards.size() && i < kAwardCount; ++i) {
    SAward* award = player->awards[i];
    if (!award) continue;
    award->level = award->ComputeLevel();
    // The level is worked out afresh and can fall, as when the sales streak drops, but the best
    // level only rises. An award is therefore announced once for each new best. The newAwards list
    // borrows the pointer; the awards list owns it.
    if (award->level > player->bestAwardLevels[i]) {
      player->bestAwardLevels[i] = award->level;
      PushBackPointer(player->newAwards, award);
    }
  }
}

void SGame::TallySalesStreak() {
  if (!player) return;
  // The last five publishing weeks, found from the end: the walk does not grow with the game.
  const SFinanceRecord* weeks[5] = {};
  size_t found = 0;
  // Fills weeks from the newest to the fifth newest, skipping null records and weeks without an
  // issue. With fewer than five, the counter keeps its earlier value.
  for (size_t i = financeRecords.size(); i-- > 0 && found < 5;)
    if (const SFinanceRecord* record = financeRecords[i]; record && record->publishingWeek) weeks[found++] = record;
  if (found < 5) return;
  // Added in double, oldest first, and held within the counter's range, so a hostile record cannot wrap it.
  double sum = 0;
  for (size_t i = 5; i-- > 0;) sum += double(weeks[i]->copiesSold);
  player->copiesSoldLastFive = uint32_t(std::clamp(sum, 0.0, double(UINT32_MAX)));
}

void SCompany::TallyPublishedIssue() {
  SIssue* issue = currentIssue;
  if (!issue) return;
  // Stands before the test for an empty issue, so an issue with no stories still lengthens or
  // breaks the streak.
  unsuedIssueStreak = suedThisWeek ? 0 : unsuedIssueStreak + 1;
  const int slots = issue->UsedSlots();
  int filled = 0;
  int32_t sums[4] = {};  // A, B, C, D
  for (int s = 0; s < slots; ++s) {
    SLead* story = issue->stories[s];
    if (!story) continue;
    ++filled;
    // The story tests are independent, so one story can raise several counters. Each call adds to
    // them again, so an issue must be tallied only once.
    if (story->startDifficulty >= 7 && !story->sued) hardStories += 1;
    if (story->IsPerfectStory()) perfectStories += 1;
    if (story->truth >= 100) trueStories += 1;
    if (story->ratingA >= 7 && story->ratingB >= 7 && story->ratingC >= 7 && story->ratingD >= 7 && story->truth >= 70)
      qualityStories += 1;
    // Ratings are capped at 10 so that one very high story cannot carry a weak one: 14 and 4 count
    // as 10 and 4, averaging 7 instead of 9.
    sums[0] += std::min(story->ratingA, 10);
    sums[1] += std::min(story->ratingB, 10);
    sums[2] += std::min(story->ratingC, 10);
    sums[3] += std::min(story->ratingD, 10);
  }
  if (filled == 0) return;
  struct SRatingCounters {
    uint32_t* c7;
    uint32_t* c8;
    uint32_t* c9;
    int tally;  // first word of the rating's group in ratingIssueTally
  };
  // In the order A, D, C, B.
  const SRatingCounters counters[4] = {
      {&amusementIssues7, &amusementIssues8, &amusementIssues9, 0},
      {&dramaIssues7, &dramaIssues8, &dramaIssues9, 12},
      {&credibilityIssues7, &credibilityIssues8, &credibilityIssues9, 8},
      {&believabilityIssues7, &believabilityIssues8, &believabilityIssues9, 4},
  };
  // Maps the A, D, C, B order of the counters to the A, B, C, D order of the sums. Both lists must
  // change together, or a rating would credit another's counters.
  const int sumIndex[4] = {0, 3, 2, 1};
  for (int k = 0; k < 4; ++k) {
    // Empty slots do not lower the average, and the division drops the fraction: 7, 8 and 8 make
    // 23 / 3 = 7.
    int32_t average = sums[sumIndex[k]] / filled;
    const SRatingCounters& c = counters[k];
    // The tests are cumulative: an average of 9 raises all three counters, so issues that count
    // for gold also count for bronze and silver.
    if (average >= 7) {
      *c.c7 += 1;
      ratingIssueTally[c.tally] += 1;
    }
    if (average >= 8) {
      *c.c8 += 1;
      ratingIssueTally[c.tally + 1] += 1;
    }
    if (average >= 9) {
      *c.c9 += 1;
      ratingIssueTally[c.tally + 2] += 1;
    }
  }
}
