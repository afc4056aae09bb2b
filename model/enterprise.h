// Enterprise mode: three levels of six goals each, under one deadline per level.
#pragma once
#include <cstdint>
#include <string>

#include "model/scenario.h"

constexpr int kEnterpriseGoalCount = 6;

class SEnterprise : public SScenario {
 public:
  // Sets gGameMode 2 and starts the given level (1..3).
  explicit SEnterprise(uint32_t level);
  bool IsGoalMet() override;

  // Clears the goals, sets the deadline and the level's text.
  void StartLevel();
  // The game's week plus 100, 75 or 50 by difficulty.
  void SetDeadline();
  void SetDeadline(uint32_t turn);
  // Tests the goals not yet done; a goal once done stays done for the level.
  void UpdateGoals();

  uint8_t goals[kEnterpriseGoalCount] = {};
  uint32_t level = 1;
  std::string levelText;
};

// The Enterprise level reached in this run (1..3).
extern uint32_t gEnterpriseLevel;
