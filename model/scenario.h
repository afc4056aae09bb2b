// The game-mode objects: their starting settings, goals and deadlines, and the eight scenarios.
#pragma once
#include <cstdint>
#include <string>

#include "model/serializable.h"

// What a game builder gives one company when a mode object starts a game.
struct SStartSettings {
  uint32_t photographers = 0;
  uint32_t reporters = 0;
  uint32_t leads = 0;
  uint32_t researchDays = 1;
  uint32_t startWords[3] = {0, 0, 1};
  uint32_t spare0 = 0;
  uint8_t spare1 = 0;
  float money = 0;
  uint32_t spare2 = 0;
  uint32_t equipmentMask = 0;
  uint32_t sizeLevel = 1;
  uint8_t pages = 2;
  float price = 1.0f;
  int32_t perception = 0;
  int32_t fame = 0;
};

// Mode-object type numbers as the save file stores them.
enum SScenarioType : uint32_t {
  kTopAwardType = 0, kPerceptionType = 1, kTenMillionType = 2, kPerfectIssueType = 3, kPrivateJetType = 4,
  kFormatComputersType = 5, kMillionSubscribersType = 6, kFourAwardsType = 7, kEnterpriseType = 8,
  // Tutorials are never reloaded; the reader knows only 0 to 8.
  kTutorialType = 9,
};

constexpr int kScenarioCount = 8;

class SScenario : public SSerializable {
 public:
  SScenario() = default;
  void Save(SSaveWriter&, int) override {}
  void Load(SSaveReader&, int) override {}
  virtual bool IsGoalMet() { return false; }
  // Lost after more than three weeks of debt or past the deadline (same for every mode but the tutorial).
  virtual bool IsFailed();

  std::string goalText;
  uint32_t deadline = 0;
  uint32_t type = 0;
  std::string introText;
  SStartSettings competitorSettings;
  SStartSettings playerSettings;
  uint32_t competitorCount = 4;
  uint32_t startTurn = 0;
};

class SPerceptionScenario : public SScenario {
 public:
  SPerceptionScenario();
  bool IsGoalMet() override;
};
class SFourAwardsScenario : public SScenario {
 public:
  SFourAwardsScenario();
  bool IsGoalMet() override;
};
class SPrivateJetScenario : public SScenario {
 public:
  SPrivateJetScenario();
  bool IsGoalMet() override;
};
class SFormatComputersScenario : public SScenario {
 public:
  SFormatComputersScenario();
  bool IsGoalMet() override;
};
class STopAwardScenario : public SScenario {
 public:
  STopAwardScenario();
  bool IsGoalMet() override;
};
class SPerfectIssueScenario : public SScenario {
 public:
  SPerfectIssueScenario();
  bool IsGoalMet() override;
};
class STenMillionScenario : public SScenario {
 public:
  STenMillionScenario();
  bool IsGoalMet() override;
};
class SMillionSubscribersScenario : public SScenario {
 public:
  SMillionSubscribersScenario();
  bool IsGoalMet() override;
};

// The scenario of the game-select list at index 0..7 (sets gGameMode 1); null for any other index.
SScenario* CreateScenario(int index);
class SGame;
// The subscribers of every issue in the game's archive, summed.
uint32_t ArchivedSubscribers(const SGame& game);

// The scenario that carries a save-file type number 0..7; null for any other.
SScenario* CreateScenarioOfType(uint32_t type);
