// Shop items: price, required company size and the modifiers a bought item adds to its company each turn.
#pragma once
#include <cstdint>
#include <string>

#include "model/serializable.h"

class SCompany;
class SGame;

constexpr int kShopItemCount = 15;
constexpr int kPrivateJetItem = 3;
constexpr int kSuvItem = 0;
constexpr int kMotorBikeItem = 10;

class SShopItem : public SSerializable {
 public:
  SShopItem() = default;

  void Save(SSaveWriter& file, int companyIndex) override;
  void Load(SSaveReader& file, int companyIndex) override;

  // Adds the nineteen modifiers to the company of that index (-1 the player, 0..3 a competitor slot).
  void ApplyBonuses(int companyIndex);

  int32_t staffBonusA = 0, staffBonusB = 0, staffBonusC = 0, staffBonusD = 0;
  int32_t photographySkillBonus = 0;
  int32_t reportingSkillBonus = 0;
  int32_t spareBonus1 = 0, spareBonus2 = 0, spareBonus3 = 0, spareBonus4 = 0;
  int32_t truthBonus = 0;
  int32_t spareBonus0 = 0;
  int32_t subversionBonus = 0;
  int32_t spareValue = 0;
  uint8_t bought = 0;
  int32_t requiredSize = 1;
  int32_t price = 0;
  int32_t leadBonusA = 0, leadBonusB = 0, leadBonusC = 0, leadBonusD = 0;
  int32_t equipmentBit = 0;
  int32_t photoQualityBonus = 0;
  int32_t truthfulWritingBonus = 0;
  std::string description;
  std::string name;
  std::string picture;
};

// Builds item number index (0..14) of the shop's table, unbought.
SShopItem* CreateShopItem(int index);

