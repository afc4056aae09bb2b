// The eight scenarios: their settings, texts, goals and the common failure test.
#include "model/scenario.h"

#include "model/award.h"
#include "model/company.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/shop_item.h"
#include "model/subversive_action.h"

namespace {

// Builds the eight scenarios and tests whether one is won or lost. Each constructor hands its
// deadline, texts and start settings to SetUp, which also switches gGameMode, so merely creating a
// scenario changes a global. The goal tests and SScenario::IsFailed keep no progress of their own:
// they look at the current game through gGame each time they are called. CreateScenario goes by
// list position, while CreateScenarioOfType first maps a type number to that position.
SStartSettings Settings(uint32_t photographers, uint32_t reporters, uint32_t leads, float money, uint32_t size,
                        uint8_t pages, float price, int32_t perception, int32_t fame) {
  SStartSettings s;
  s.photographers = photographers;
  s.reporters = reporters;
  s.leads = leads;
  s.money = money;
  s.sizeLevel = size;
  s.pages = pages;
  s.price = price;
  s.perception = perception;
  s.fame = fame;
  return s;
}

// Five of the scenarios share these rivals; the private jet, computer and perfect issue scenarios
// pass stronger ones of their own.
const SStartSettings kStandardCompetitors = Settings(4, 4, 6, 30000, 1, 2, 1.0f, 0, 0);

// The order must match both the index each constructor gives SetUp and the cases of
// CreateScenario. The number of issues is spelled out in the text and passed again as the
// deadline, so change both together. A \x92 escape takes in every hex digit that follows it, so
// the next character must not be 0-9 or a-f.
const char* const kIntroTexts[kScenarioCount] = {
    "The tabloid is in big trouble.  Readership has declined over time and due to too much legal trouble, the "
    "public is tired of hearing about us.  It is up to you to turn the image of this tabloid around.  We need a "
    "positive public perception.  You have 20 Issues to show that this tabloid can be good.",
    "In the history of tabloids, many of the best companies won awards soon after starting up.  These awards help "
    "launch them to fame and fortune.  If your tabloid can pull off the same feat, there is a good chance the same "
    "fortune will come to you.  You have 20 Issues to win four awards.",
    "Everyone has a reason for starting a business, but most of the time it is the same: money, fame, and your own "
    "private jet.  Now you have the perfect opportunity to accomplish a lifelong fantasy and own a private jet.  "
    "You have 30 Issues to raise the money and fly above the clouds.",
    "Your competitors are relentless and uncaring.  They will do anything they can to get ahead, and to prove it "
    "they have committed multiple acts of espionage and sabotage against you.  It is time to fight back.  You have "
    "30 Issues to format three competitors\x92 computers.",
    "You want to prove to the world that no matter how difficult the story is, your tabloid can handle it.  Only "
    "one thing can silence all of the cynics: Winning the Grombalven.  The Grombalven is awarded for publishing "
    "Hard and Very Hard stories and not getting sued.  You have 30 Issues to show that you have what it takes.",
    "Most tabloid papers are mixed, with some stories being better than others in different areas, with only a "
    "small percentage of the stories being flawless, if any.  Seldom are there issues with many flawless stories, "
    "and almost no completely flawless issues.  You have 50 Issues to pull it off.",
    "You have won over the investors with talk of huge returns and now they are giving you the chance to live up "
    "to the huge hype you put behind yourself.  The building has been purchased, the foundation is set, and now it "
    "is time to make money.  You have 100 Issues to make ten million dollars or you\x92ll lose everything.",
    "The key to any new tabloid is awareness, which means that you need to get people to not just buy and read it, "
    "but to also subscribe.  After all, the more copies out there, the more people will learn about it.  You have "
    "200 Issues to get one million people to subscribe to your tabloid.",
};

void SetUp(SScenario& s, int index, uint32_t type, uint32_t deadline, const char* goal, const SStartSettings& player,
           const SStartSettings& competitors) {
  // Loading a saved game relies on this: ReadBody creates the scenario and then takes the mode to
  // restore from gGameMode.
  gGameMode = kModeScenario;
  s.type = type;
  s.deadline = deadline;
  s.goalText = goal;
  s.introText = kIntroTexts[index];
  s.playerSettings = player;
  s.competitorSettings = competitors;
  s.competitorCount = 4;
  s.startTurn = 0;
}

// Null when there is no current game, which the goal tests treat as a goal not met.
SCompany* Player() { return gGame ? gGame->player : nullptr; }

}  // namespace

bool SScenario::IsFailed() {
  SCompany* player = Player();
  if (!player || !gGame) return false;
  // Both limits are still allowed themselves: three weeks of debt pass and the fourth fails, and
  // with a deadline of 20 the game fails once turn / kTurnsPerWeek reaches 21.
  return player->debtWeeks > 3 || gGame->turn / kTurnsPerWeek > deadline;
}

// Adds up the subscribers of all archived issues instead of taking the latest figure: two issues
// with 300000 each count as 600000. The current issue adds nothing until it is in the archive.
// Negative counts are left out, since the cast to unsigned would turn them into huge numbers.
uint32_t ArchivedSubscribers(const SGame& game) {
  uint32_t sum = 0;
  for (const SIssue* issue : game.archive)
    if (issue && issue->subscribers > 0) sum += uint32_t(issue->subscribers);
  return sum;
}

SPerceptionScenario::SPerceptionScenario() {
  SetUp(*this, 0, kPerceptionType, 20, "Bring your public perception out of the negative.",
        Settings(1, 1, 6, 30000, 1, 2, 2.0f, -20, 0), kStandardCompetitors);
}
// Perception starts at -20 and 0 is not enough, so it has to rise by at least 21 points.
bool SPerceptionScenario::IsGoalMet() { return Player() && Player()->perception > 0; }

SFourAwardsScenario::SFourAwardsScenario() {
  SetUp(*this, 1, kFourAwardsType, 20, "Win four awards.", Settings(4, 4, 6, 30000, 1, 2, 2.0f, 0, 0),
        kStandardCompetitors);
}
bool SFourAwardsScenario::IsGoalMet() {
  SCompany* player = Player();
  if (!player) return false;
  int won = 0;
  // Each award counts once whatever its level, so raising one award further brings the goal no
  // closer.
  for (const SAward* award : player->awards)
    if (award && award->level > 0) ++won;
  return won >= 4;
}

SPrivateJetScenario::SPrivateJetScenario() {
  SetUp(*this, 2, kPrivateJetType, 30, "Buy a private jet.", Settings(15, 15, 30, 50000, 5, 10, 2.0f, 0, 80),
        Settings(14, 14, 30, 50000, 3, 10, 1.0f, 0, 80));
}
bool SPrivateJetScenario::IsGoalMet() {
  SCompany* player = Player();
  // The size and null tests must come before the item is read, as the list may be shorter than
  // kPrivateJetItem.
  return player && player->shopItems.size() > size_t(kPrivateJetItem) && player->shopItems[kPrivateJetItem] &&
         player->shopItems[kPrivateJetItem]->bought;
}

SFormatComputersScenario::SFormatComputersScenario() {
  SetUp(*this, 3, kFormatComputersType, 30, "Format three of your competitors computers.",
        Settings(9, 9, 15, 50000, 3, 6, 2.0f, 0, 40), Settings(8, 8, 15, 50000, 3, 6, 1.0f, 0, 40));
}
bool SFormatComputersScenario::IsGoalMet() {
  SCompany* player = Player();
  // Only the total of successes in this one entry is tested, not which competitors they were
  // against.
  return player && player->sabotageActionSuccesses[5] >= 3;
}

STopAwardScenario::STopAwardScenario() {
  SetUp(*this, 4, kTopAwardType, 30, "Win the Grombalven award.", Settings(1, 1, 6, 30000, 1, 2, 2.0f, 0, 0),
        kStandardCompetitors);
}
bool STopAwardScenario::IsGoalMet() {
  SCompany* player = Player();
  // Level 1 or better: a level that rose past bronze within one issue still counts.
  return player && player->awards.size() > size_t(kHardStoryAward) && player->awards[kHardStoryAward] &&
         player->awards[kHardStoryAward]->level >= 1;
}

SPerfectIssueScenario::SPerfectIssueScenario() {
  SetUp(*this, 5, kPerfectIssueType, 50, "Create the perfect issue.",
        Settings(15, 15, 20, 200000, 5, 10, 2.0f, 0, 80), Settings(14, 14, 20, 200000, 5, 10, 1.0f, 0, 80));
}
bool SPerfectIssueScenario::IsGoalMet() {
  SCompany* player = Player();
  SIssue* issue = player ? player->currentIssue : nullptr;
  if (!issue) return false;
  const int slots = issue->UsedSlots();
  // Without this test an issue with no used slots would pass the loop below unchecked and win.
  if (slots == 0) return false;
  // One empty slot or one story short of perfect fails the whole issue; slots beyond UsedSlots are
  // not looked at.
  for (int s = 0; s < slots; ++s)
    if (!issue->stories[s] || !issue->stories[s]->IsPerfectStory()) return false;
  return true;
}

STenMillionScenario::STenMillionScenario() {
  SetUp(*this, 6, kTenMillionType, 100, "Earn 10 million dollars.", Settings(1, 1, 6, 30000, 1, 2, 2.0f, 0, 0),
        kStandardCompetitors);
}
// Exactly 10000000 does not win. Around that value a float moves in steps of 1, so the goal is met
// from 10000001.
bool STenMillionScenario::IsGoalMet() { return Player() && Player()->money > 10000000.0f; }

SMillionSubscribersScenario::SMillionSubscribersScenario() {
  SetUp(*this, 7, kMillionSubscribersType, 200, "Obtain one million subscribers.",
        Settings(4, 4, 6, 30000, 1, 2, 2.0f, 0, 0), kStandardCompetitors);
}
// Exactly one million is enough here, unlike the money goal above.
bool SMillionSubscribersScenario::IsGoalMet() { return gGame && ArchivedSubscribers(*gGame) >= 1000000; }

// The caller owns the new scenario. An index outside 0 to 7 gives null and leaves gGameMode as it
// was.
SScenario* CreateScenario(int index) {
  switch (index) {
    case 0: return new SPerceptionScenario;
    case 1: return new SFourAwardsScenario;
    case 2: return new SPrivateJetScenario;
    case 3: return new SFormatComputersScenario;
    case 4: return new STopAwardScenario;
    case 5: return new SPerfectIssueScenario;
    case 6: return new STenMillionScenario;
    case 7: return new SMillionSubscribersScenario;
  }
  return nullptr;
}

SScenario* CreateScenarioOfType(uint32_t type) {
  // Indexed by type, holding positions for CreateScenario: type 0 gives 4, the top award scenario,
  // and type 7 gives 1, the four awards one. Saved games store the type, so an entry that no
  // longer fits its type constant would load a different scenario than the one saved.
  static const int kIndexOfType[kScenarioCount] = {4, 0, 6, 5, 2, 3, 7, 1};
  // The range test comes first so that an unknown type returns null and never reads past the
  // table.
  return type < kScenarioCount ? CreateScenario(kIndexOfType[type]) : nullptr;
}
