// Enterprise mode: level texts, deadlines and the six goals of each level.
#include "model/enterprise.h"

#include "model/award.h"
#include "model/company.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/shop_item.h"

uint32_t gEnterpriseLevel = 1;

namespace {

const char* const kLevelTexts[3] = {
    "Welcome to Enterprise!  In order to be successful, you have a limited time to build up your tabloid and "
    "complete several tasks.  You must earn $100,000 dollars, get a cumulative total of 10,000 subscribers, buy a "
    "motor bike, publish at least a two-page perfect issue, complete three successful acts of sabotage and/or "
    "espionage, and win a bronze-level Grombalven.  Good luck!",
    "Congratulations!  You made it to the next level of Enterprise.  Your goals are similar, but also much "
    "tougher.  You must earn $1,000,000, get cumulative total of 75,000 subscribers, buy an SUV, publish at least a "
    "six-page perfect issue, complete three successful acts of sabotage and/or espionage, and win a silver-level "
    "Grombalven.  Keep up the good work!",
    "Way to go!  You are at the last level of Enterprise.  These are the toughest goals yet.  You must earn "
    "$5,000,000, get cumulative total of 200,000 subscribers, buy a private jet, publish a full ten-page perfect "
    "issue, complete three successful acts of sabotage and/or espionage, and win a gold-level Grombalven.  "
    "Complete these, and you\x92ve won the game!",
};

const float kMoneyTargets[3] = {100000.0f, 1000000.0f, 5000000.0f};
const int kItems[3] = {kMotorBikeItem, kSuvItem, kPrivateJetItem};
const uint32_t kSubscriberTargets[3] = {10000, 75000, 200000};

uint32_t ClampLevel(uint32_t level) { return level < 1 ? 1 : level > 3 ? 3 : level; }

SStartSettings Settings(uint32_t staff, float price) {
  SStartSettings s;
  s.photographers = staff;
  s.reporters = staff;
  s.leads = 6;
  s.money = 30000;
  s.sizeLevel = 1;
  s.pages = 2;
  s.price = price;
  return s;
}

}  // namespace

SEnterprise::SEnterprise(uint32_t startLevel) {
  gGameMode = kModeEnterprise;
  level = ClampLevel(startLevel);
  type = kEnterpriseType;
  competitorCount = 4;
  startTurn = 0;
  StartLevel();
  // A new game starts at its own start turn, whatever game is running while the mode object is made.
  SetDeadline(startTurn);
  playerSettings = Settings(1, 2.0f);
  competitorSettings = Settings(4, 1.0f);
}

void SEnterprise::StartLevel() {
  level = ClampLevel(level);
  for (uint8_t& goal : goals) goal = 0;
  SetDeadline();
  levelText = kLevelTexts[level - 1];
}

void SEnterprise::SetDeadline() { SetDeadline(gGame ? gGame->turn : startTurn); }

void SEnterprise::SetDeadline(uint32_t turn) {
  const uint32_t weeks = gDifficulty == 1 ? 100 : gDifficulty == 3 ? 50 : 75;
  deadline = turn / kTurnsPerWeek + weeks;
}

void SEnterprise::UpdateGoals() {
  SCompany* player = gGame ? gGame->player : nullptr;
  if (!player) return;
  const uint32_t L = ClampLevel(level);
  if (!goals[0] && player->awards.size() > size_t(kHardStoryAward) && player->awards[kHardStoryAward] &&
      player->awards[kHardStoryAward]->level >= L)
    goals[0] = 1;
  if (!goals[1] && player->money >= kMoneyTargets[L - 1]) goals[1] = 1;
  if (!goals[2] && player->currentIssue) {
    // A perfect issue of at least 4L - 2 pages: every story slot of its pages filled with a perfect story.
    SIssue* issue = player->currentIssue;
    const int slots = issue->UsedSlots();
    bool perfect = issue->pages >= 4 * L - 2 && slots > 0;
    for (int s = 0; perfect && s < slots; ++s) perfect = issue->stories[s] && issue->stories[s]->IsPerfectStory();
    if (perfect) goals[2] = 1;
  }
  const int item = kItems[L - 1];
  if (!goals[3] && player->shopItems.size() > size_t(item) && player->shopItems[item] && player->shopItems[item]->bought)
    goals[3] = 1;
  // Three more successful acts on each level: the counts run on from level to level.
  if (!goals[4] && player->espionageSuccesses + player->sabotageSuccesses >= 3 * L) goals[4] = 1;
  if (!goals[5] && ArchivedSubscribers(*gGame) >= kSubscriberTargets[L - 1]) goals[5] = 1;
}

bool SEnterprise::IsGoalMet() {
  UpdateGoals();
  for (uint8_t goal : goals)
    if (!goal) return false;
  // The level reached in this run: asking twice in one week must not skip a level.
  const uint32_t reached = level + 1 > 3 ? 3 : level + 1;
  if (gEnterpriseLevel < reached) gEnterpriseLevel = reached;
  return true;
}
