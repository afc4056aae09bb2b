// The eight scenarios: their settings, texts, goals and the common failure test.
#include "model/scenario.h"

bool SScenario::IsFailed() { return false; }

SPerceptionScenario::SPerceptionScenario() {}
bool SPerceptionScenario::IsGoalMet() { return false; }
SFourAwardsScenario::SFourAwardsScenario() {}
bool SFourAwardsScenario::IsGoalMet() { return false; }
SPrivateJetScenario::SPrivateJetScenario() {}
bool SPrivateJetScenario::IsGoalMet() { return false; }
SFormatComputersScenario::SFormatComputersScenario() {}
bool SFormatComputersScenario::IsGoalMet() { return false; }
STopAwardScenario::STopAwardScenario() {}
bool STopAwardScenario::IsGoalMet() { return false; }
SPerfectIssueScenario::SPerfectIssueScenario() {}
bool SPerfectIssueScenario::IsGoalMet() { return false; }
STenMillionScenario::STenMillionScenario() {}
bool STenMillionScenario::IsGoalMet() { return false; }
SMillionSubscribersScenario::SMillionSubscribersScenario() {}
bool SMillionSubscribersScenario::IsGoalMet() { return false; }

SScenario* CreateScenario(int index) { return nullptr; }
SScenario* CreateScenarioOfType(uint32_t type) { return nullptr; }
