// Espionage and sabotage actions a paper can run against a competitor: price, risk, fine, ban and effect.
#pragma once
#include <cstdint>
#include <string>

#include "model/action_result.h"
#include "model/serializable.h"

class SCompany;
class SGame;

enum : uint32_t { kEspionage = 0, kSabotage = 1 };
constexpr int kActionsPerKind = 6;

class SSubversiveAction : public SSerializable {
 public:
  explicit SSubversiveAction(uint32_t kind = kEspionage) : kind(kind) {}

  void Save(SSaveWriter& file, int companyIndex) override;
  void Load(SSaveReader& file, int companyIndex) override;
  virtual void Execute();

  // Fills the table values of row index within kind (the risk by gDifficulty).
  void Init(int index);
  // Starts the action against target: charges the cost, books it for the player, marks the action running
  // and makes it the game's last action; the outcome of an earlier run is forgotten. Refused, with nothing
  // charged: kBanned while the owner is banned, kAlreadyDone while this or another action of the owner
  // runs, kTooLittleMoney when the cost is above the money, kNotAvailable without an owner or a target.
  SActionResult Start(SCompany* target);
  // True while any espionage or sabotage action of the company runs.
  static bool AnyRunning(const SCompany& company);
  // The owner's first running action, espionage before sabotage at the same index; null when none runs.
  static SSubversiveAction* FirstRunning(const SCompany& company);
  // The weekly roll: true when not caught.
  bool RollSuccess();
  void HandleCaught();
  // Chance of success in percent as the public-relations screen shows it (5 to 95).
  int SuccessChance() const;
  bool IsOneWeekAction() const { return kind == kSabotage && (index == 0 || index == 2 || index == 4); }
  // After Load: the action belongs to the company whose list holds it; the target reference read from the
  // file becomes a company of the loaded game (none when it names none).
  void ResolveReferences(SGame& game, SCompany* listOwner);

  uint32_t kind = kEspionage;
  uint8_t index = 0;
  uint16_t cost = 0;          // thousands of dollars
  uint8_t turnsNeeded = 1;
  uint8_t risk = 0;           // percent, before bonuses
  uint8_t banWeeks = 0;
  uint16_t fine = 0;          // hundreds of dollars
  uint8_t running = 0;
  uint16_t moneyLoss = 0;     // the target's loss in thousands of dollars
  uint8_t perceptionLoss = 0;
  SCompany* target = nullptr;
  SCompany* owner = nullptr;
  std::string description;
  std::string name;
  uint8_t pendingUndo = 0;
  uint32_t applied = 0;
  uint32_t successes = 0;

  // The references as read from a save file, until ResolveReferences (-1 player, 0..3 competitor, other none).
  int32_t loadedTargetRef = 4;
  int32_t loadedOwnerRef = -1;
};

// The fixed table of the twelve actions, by kind and index.
struct SSubversiveActionRow {
  const char* name;
  uint16_t cost;            // thousands of dollars
  uint8_t risk;             // difficulty 2 and 3; easy is 15 lower
  uint8_t banWeeks;
  uint16_t fine;            // hundreds of dollars
  uint16_t moneyLoss;       // thousands of dollars
  uint8_t perceptionLoss;
  const char* description;
};
const SSubversiveActionRow& GetSubversiveActionRow(uint32_t kind, int index);

// The publishing results' line on the action the player started last: "Your attempt at <name> against
// <paper> was successful." while its success is reported, "... failed." otherwise; empty when there is none.
// The names are filled in by hand, never used as a format.
std::string FormatActionReport(const SGame& game);
// The publishing results' OK: a finished action (one-shot success or failure) stops being reported, a one-week
// effect in force keeps its flag for the next weekly step, and the game forgets the last action.
void AcknowledgeActionReport(SGame& game);
// The public-relations screen's cancel: the action goes back to idle without a refund, and the game forgets
// it as its last action. A one-week effect in force is taken back, since no later weekly step would.
// False when the action was not running (nothing changes then).
bool CancelSubversiveAction(SGame& game, SSubversiveAction& action);
