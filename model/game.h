// The one game: mode object, turn counter, the player's paper and four competitors, applicants, the
// freelance offer, the archive of published issues, finance records and the events.
#pragma once
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "model/random_event.h"
#include "model/randomness.h"
#include "model/risk_event.h"
#include "model/serializable.h"

class SAward;
class SCompany;
class SCompetitor;
class SFinanceRecord;
class SIssue;
class SLead;
class SScenario;
class SStaffMember;
class SSubversiveAction;

constexpr int kCompetitorSlots = 4;
constexpr int kPlayerIndex = -1;

// The values of gGameMode.
enum SGameMode : uint32_t { kModeFreePlay = 0, kModeScenario = 1, kModeEnterprise = 2, kModeTutorial = 3 };

// A week is six turns: Monday (0) to Friday (4) are working days, and 5 is the publishing step, on which
// the turn counter never rests. The issue number is turn / kTurnsPerWeek + 1.
constexpr uint32_t kTurnsPerWeek = 6;
constexpr uint32_t kMonday = 0;
constexpr uint32_t kFriday = 4;
constexpr uint32_t kPublishingDay = 5;
inline uint32_t Weekday(uint32_t turn) { return turn % kTurnsPerWeek; }

// kModeFreePlay, kModeScenario, kModeEnterprise or kModeTutorial.
extern uint32_t gGameMode;
// 1 easy, 2 normal, 3 hard.
extern uint32_t gDifficulty;
extern uint8_t gCheatUsed;
// A fixed seed for replayable runs (the simulation and tests); 0 seeds each new game from the clock.
extern uint32_t gGameSeed;

// Counts the games built in this run: each game's serial tells it apart from a later game that happens to
// reuse its address (screens that remember a lead across visits compare both).
inline uint32_t gGamesBuilt = 0;

class SGame : public SSerializable {
 public:
  // The default game (free play without a mode object).
  SGame();
  // A new game from a mode object's starting settings; the game takes the mode object.
  static SGame* SGameForMode(SScenario* mode);
  // The shell that a saved game is read into.
  static SGame* SGameEmpty();
  ~SGame() override;
  SGame(const SGame&) = delete;
  SGame& operator=(const SGame&) = delete;

  // This game's place in gGamesBuilt, never saved.
  const uint32_t serial = ++gGamesBuilt;
  SScenario* modeObject = nullptr;
  uint8_t scenarioBriefingPending = 0;
  uint8_t enterpriseBriefingPending = 0;
  uint32_t competitorCount = kCompetitorSlots;
  uint8_t weekEnded = 0;
  uint32_t publishingDue = 0;
  uint32_t turn = 0;
  uint8_t eventPending = 0;
  std::vector<SLead*> freelanceLeads;
  std::vector<SStaffMember*> applicants;
  std::vector<SIssue*> archive;
  // Whether the issue is in the archive, without walking it: the archive only grows at its end (or is
  // emptied), so the index takes in what was appended since the last question.
  bool IsArchived(const SIssue* issue);
  SCompany* player = nullptr;
  SCompetitor* competitors[kCompetitorSlots] = {};
  std::vector<SAward*> spareAwards;
  std::vector<SFinanceRecord*> financeRecords;
  SFinanceRecord* currentFinance = nullptr;
  SRandomEvent randomEvent;
  SRiskEvent riskEvent;
  SSubversiveAction* lastSubversiveAction = nullptr;

  void Initialize();

  // The paper of a company index: -1 the player, 0..3 a competitor slot; null for any other index.
  SCompany* Company(int index) const;
  // -1 for the player company, 0 to 3 for a competitor slot, -2 for any other pointer.
  int FindCompanyIndex(const SCompany* company) const;
  // A newspaper identity 0..14 used neither by the player nor by competitors 0..n-1; -1 when none.
  int32_t PickFreeMastheadIndex(int n) const;

  // The turn cycle.
  void AdvanceTurn();
  void ClearBonusBlocks();
  void ApplyItemBonuses();
  void ApplyAwardRewards();
  void TurnOverApplicants();
  void RunStaffDay();
  void CountDownLawsuits();
  void RefreshFreelanceLeads();
  void ReleaseAllStaff();
  void RaiseLawsuits();
  void AgeLeads();
  void CloseDecidedLawsuits();
  void AddWeeklyLeads();
  void FillApplicants();

  // The publishing steps, run by the publishing commit after AdvanceTurn, in this order.
  void ComputeWeeklySales();
  void ComputeSubscribers();
  void RankPapersBySales();
  // Market size of a paper by difficulty, pages and size level.
  static int32_t MarketSize(const SCompany* paper);

  // Defined with the shop items, awards and subversive actions.
  void CreateShopItems(int competitorCount);
  void CreateAwards(SGame* game, int competitorCount);
  void ProgressPlayerActions();
  void UpdatePlayerAwards();
  void TallySalesStreak();
  // Puts every archived issue that no paper has as its current issue into its compact form (SIssue::Pack);
  // the publishing step calls it once the week's new issues replaced the old ones, the archive's issue
  // viewer when it ends.
  void PackArchive();

 private:
  struct SEmptyTag {};
  explicit SGame(SEmptyTag);
  void InstallAsCurrent();
  void StartPublishingStep();

 private:
  // Serials, not addresses: an issue deleted and another made in its place never pass for each other.
  std::unordered_set<uint64_t> archiveIndex_;
  size_t archiveIndexed_ = 0;
  uint64_t archiveLast_ = 0;  // the serial of the entry the index ended with
};

// The current game, built as the default game on first use.
extern SGame* gGame;
SGame* GetGame();
void DeleteGame();
