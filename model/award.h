// The twelve awards, each with three levels, the thresholds they test and the bonus each level brings.
#pragma once
#include <cstdint>
#include <string>

#include "model/serializable.h"

class SCompany;

constexpr int kAwardCount = 12;
enum SAwardKind : int {
  kPerfectStoryAward, kHardStoryAward, kQualityIssueAward, kLibelWinAward, kSabotageAward, kEspionageAward,
  kSalesStreakAward, kAmusementAward, kTruthAward, kDramaAward, kBelievabilityAward, kCredibilityAward,
};

class SAward : public SSerializable {
 public:
  SAward() = default;

  void Save(SSaveWriter& file, int companyIndex) override;
  void Load(SSaveReader& file, int companyIndex) override;
  // The level the player's counters reach now (0..3); the base kind reaches none.
  virtual uint32_t ComputeLevel();
  // Adds the reward of the current level to the player's bonus block; the base kind gives none.
  virtual void ApplyReward();
  // The award's kind (0..11), or -1 for the plain base kind.
  virtual int Kind() const { return -1; }

  // The bitmap name of this award at a level (1..3): the picture format with "bronze", "silver" or "gold".
  std::string PictureName(uint32_t atLevel) const;

  uint32_t level = 0;
  std::string name;
  std::string requirement;
  std::string rewardText;
  std::string pictureFormat;
};

// An award of that kind (0..11) with the texts of its table row and level 0; null for other kinds.
SAward* CreateAward(int kind);
// The counter each level of a kind tests, from a company's counters (level 1..3).
uint32_t AwardCounter(const SCompany& company, int kind, int level);
uint32_t AwardThreshold(int kind, int level);
int32_t AwardReward(int kind, int level);
