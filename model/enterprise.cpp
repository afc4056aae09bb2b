// Enterprise mode: level texts, deadlines and the six goals of each level.
#include "model/enterprise.h"

uint32_t gEnterpriseLevel = 1;

SEnterprise::SEnterprise(uint32_t startLevel) : level(startLevel) { type = kEnterpriseType; }
bool SEnterprise::IsGoalMet() { return false; }
void SEnterprise::StartLevel() {}
void SEnterprise::SetDeadline() {}
void SEnterprise::UpdateGoals() {}
