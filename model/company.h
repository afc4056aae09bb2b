// A newspaper company: money and standing, identity, staff, leads, items, awards, lawsuits and actions.
#pragma once
#include <cstdint>
#include <vector>

#include "model/serializable.h"

class SAward;
class SIssue;
class SLawsuit;
class SLead;
class SShopItem;
class SStaffMember;
class SSubversiveAction;

// The company's second saved block, 440 bytes: the bonus block that items and awards refill every turn,
// then the counters that the awards read. All 32-bit, saved in declaration order.
struct SCompanyCounters {
  // Bonus block (26 words), cleared and refilled every turn.
  int32_t spareBonus0 = 0;
  int32_t photographySkillBonus = 0;
  int32_t reportingSkillBonus = 0;
  int32_t staffBonusA = 0, staffBonusB = 0, staffBonusC = 0, staffBonusD = 0;
  int32_t spareBonus1 = 0, spareBonus2 = 0, spareBonus3 = 0, spareBonus4 = 0, spareBonus5 = 0;
  int32_t espionageBonus = 0;
  int32_t sabotageBonus = 0;
  int32_t difficultyBonus = 0;
  int32_t leadBonusA = 0, leadBonusB = 0, leadBonusC = 0, leadBonusD = 0;
  int32_t truthBonus = 0;
  int32_t readershipBonus = 0;
  int32_t courtBonus = 0;
  int32_t subversionBonus = 0;
  int32_t perfectStoryBonus = 0;
  int32_t photoQualityBonus = 0;
  int32_t truthfulWritingBonus = 0;
  uint32_t spareAfterBonus[3] = {};
  uint32_t lawsuitsWon = 0;
  uint32_t spareCounters[21] = {};
  uint32_t ratingIssueTally[15] = {};
  uint32_t unsuedIssueStreak = 0;
  uint32_t espionageSuccesses = 0;
  uint32_t trueStories = 0;
  uint32_t amusementIssues9 = 0, amusementIssues8 = 0, amusementIssues7 = 0;
  uint32_t credibilityIssues9 = 0, credibilityIssues8 = 0, credibilityIssues7 = 0;
  uint32_t qualityStories = 0;
  uint32_t believabilityIssues9 = 0, believabilityIssues8 = 0, believabilityIssues7 = 0;
  uint32_t hardStories = 0;
  uint32_t dramaIssues9 = 0, dramaIssues8 = 0, dramaIssues7 = 0;
  uint32_t perfectStories = 0;
  uint32_t libelWins = 0;
  uint32_t sabotageSuccesses = 0;
  uint32_t debtWeeks = 0;
  uint32_t copiesSoldLastFive = 0;
  uint32_t sabotageActionSuccesses[6] = {};
  uint32_t espionageActionSuccesses[6] = {};
  uint32_t spareTail[10] = {};

  static constexpr int kBonusWords = 26;
  static constexpr int kWords = 110;
  // The bonus block as words, for clearing.
  void ClearBonusBlock();
};
static_assert(sizeof(SCompanyCounters) == 440, "the company's second block is 440 bytes on file");

// The highest cover price a saved game may hold; a larger one is damage.
constexpr float kMaxLoadedPrice = 1000.0f;

class SCompany : public SSerializable, public SCompanyCounters {
 public:
  SCompany();
  ~SCompany() override;
  SCompany(const SCompany&) = delete;
  SCompany& operator=(const SCompany&) = delete;

  uint8_t suedThisWeek = 0;
  float money = 0;
  uint32_t subversionBanWeeks = 0;
  uint32_t startWords[3] = {};
  float readershipFactor = 0;
  uint32_t equipmentMask = 0;
  uint32_t sizeLevel = 0;
  uint8_t pages = 0;
  int32_t identity = 0;
  float price = 2.0f;
  int32_t perception = 0;
  int32_t fame = 0;
  uint32_t bestAwardLevels[12] = {};
  uint32_t spareAfterAwards[3] = {};
  char name[128] = {};
  SIssue* currentIssue = nullptr;
  std::vector<SStaffMember*> photographers;
  std::vector<SStaffMember*> reporters;
  std::vector<SLead*> leads;
  std::vector<SShopItem*> shopItems;
  std::vector<SAward*> awards;
  std::vector<SLawsuit*> openLawsuits;
  std::vector<SLawsuit*> closedLawsuits;
  std::vector<SSubversiveAction*> sabotageActions;
  std::vector<SSubversiveAction*> espionageActions;
  std::vector<SAward*> newAwards;
  uint32_t lastPlaceCount = 0;

  void SetPerception(int32_t value);
  // Deletes the court verdicts of the week (closedLawsuits) once they were shown, and empties the list.
  void ClearVerdicts();
  // One working day's wages: a fifth of each member's weekly pay.
  void PayWages();
  // The court bonus plus 1, 2, 3, 5 or 7 by size level.
  int32_t GetLegalStrength() const;
  // Turns a bankrupt competitor into a fresh one (new staff and leads, starting money).
  void ResetAsCompetitor();
  // Competitor staffing: idle members onto leads without one, best first.
  void AssignIdleReporters();
  void AssignIdlePhotographers();
  // Frees the staff, leads, lawsuits, items, awards and actions (the current issue is the game's care).
  void DeleteMembers();
  void DeleteStaff();
  void DeleteLeads();
  // The company's slot: -1 for the player, 0..3 for a competitor, -2 when the game does not hold it.
  int CompanyIndex() const;

  // The publishing step's award counters over the current issue; defined with the awards.
  void TallyPublishedIssue();

  void Save(SSaveWriter& file, int companyIndex) override;
  void Load(SSaveReader& file, int companyIndex) override;

 protected:
  void SaveCompany(SSaveWriter& file, int companyIndex);
  void LoadCompany(SSaveReader& file, int companyIndex);
};

// True when some photographer or reporter of the player company has no lead.
bool IsAnyPlayerStaffIdle();

template <typename T>
void PushBackPointer(std::vector<T*>& list, T* value) {
  list.push_back(value);
}
