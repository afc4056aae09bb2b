// The shop's fifteen items, their saved record and the bonuses a bought item adds to its company.
#include "model/shop_item.h"

#include "model/company.h"
#include "model/finance_record.h"
#include "model/game.h"

namespace {

// Builds the shop's items from a fixed table, saves and loads them, and adds an item's modifiers
// to a company's totals. CreateShopItem copies a table row and then sets the item's effect in a
// switch on the same index. SGame::CreateShopItems gives the player and the competitors a full set
// each, in table order. The saved record carries no field names, so Save and Load must go through
// the fields in exactly the same order.
const char kRequiredText[] = "This may be required to hire certain staff members.";

struct SShopRow {
  const char* name;
  const char* picture;
  int32_t price;
  int32_t requiredSize;
  const char* description;
};

// The row number is the item number. The switch in CreateShopItem and the constants kSuvItem,
// kPrivateJetItem and kMotorBikeItem rely on it, so a row that moves alone would take on another
// item's effect.
const SShopRow kRows[kShopItemCount] = {
    {"SUV", "SUV_14", 150000, 3, kRequiredText},
    {"Polygraph Machine", "POLYGRAPH_14", 200000, 4, "This increases your starting Percentage of Truth by 10%."},
    {"Sky-10 Helicopter", "COPTER_14", 150000, 3, kRequiredText},
    {"Private Jet", "JET_14", 1500000, 5, kRequiredText},
    {"Disguise Kit", "DISGUISE_14", 100000, 2, "This increases the Drama of stories by one."},
    {"Hidden Voice Recorder", "MICRO_14", 50000, 1,
     "This increases the chance that reporters will write more truthful stories."},
    {"Track Tek", "TRACKER_14", 100000, 2, "This increases the Believability of stories by one."},
    {"Secret Camera", "CIGS_14", 50000, 1, "This increases the chance that photographers will take better pictures."},
    {"Super Camera", "CAMERA_14", 100000, 3, "This increases the Photograph skill of all Photographers by one."},
    {"Security System", "SECURITY_14", 100000, 4, "This increases your chance to succeed at Espionage and Sabotage."},
    {"Motor Bike", "BIKE_14", 50000, 1, kRequiredText},
    {"Sports Car", "CAR_14", 100000, 2, kRequiredText},
    {"Surveilance Van", "VAN_14", 100000, 2, "This increases the Credibility of stories by one."},
    {"XYZ 2000 Tablet PC", "PADD_14", 100000, 3, "This increases the Reporter skill of all Reporters by one."},
    {"Night Vision Goggles", "GOOGLES_14", 100000, 2, "This increases the Amusement of stories by one."},
};

constexpr uint32_t kCheckValue = 12345;
// Longest text Load accepts, terminator not counted. A longer one fails the reader, so the table's
// texts have to stay within it.
constexpr size_t kTextMax = 1023;

}  // namespace

// Returns a new heap object that the caller takes over, or null for an index outside the table.
// Modifiers the switch does not set keep their default of 0.
SShopItem* CreateShopItem(int index) {
  if (index < 0 || index >= kShopItemCount) return nullptr;
  const SShopRow& row = kRows[index];
  auto* item = new SShopItem;
  item->name = row.name;
  item->picture = row.picture;
  item->price = row.price;
  item->requiredSize = row.requiredSize;
  item->description = row.description;
  // The equipment bits are separate powers of two, so several can be joined in one mask. They are
  // the same five values the staff constructor picks from for requiredItems.
  switch (index) {
    case 0: item->equipmentBit = 1; break;
    case 1: item->truthBonus = 10; break;
    case 2: item->equipmentBit = 2; break;
    case 3: item->equipmentBit = 4; break;
    case 4: item->leadBonusD = 1; break;
    case 5: item->truthfulWritingBonus = 1; break;
    case 6: item->leadBonusB = 1; break;
    case 7: item->photoQualityBonus = 1; break;
    case 8: item->photographySkillBonus = 1; break;
    case 9: item->subversionBonus = 20; item->spareValue = 20; break;
    case 10: item->equipmentBit = 8; break;
    case 11: item->equipmentBit = 16; break;
    case 12: item->leadBonusC = 1; break;
    case 13: item->reportingSkillBonus = 1; break;
    case 14: item->leadBonusA = 1; break;
  }
  return item;
}

void SShopItem::Save(SSaveWriter& file, int) {
  file.String(description);
  file.String(name);
  file.String(picture);
  file.U32(kCheckValue);
  // This list is the record's layout, not the order of the class: spareBonus0 comes after
  // truthBonus, away from the other spare values.
  for (int32_t v : {staffBonusA, staffBonusB, staffBonusC, staffBonusD, photographySkillBonus, reportingSkillBonus,
                    spareBonus1, spareBonus2, spareBonus3, spareBonus4, truthBonus, spareBonus0, subversionBonus,
                    spareValue})
    file.S32(v);
  // The flag takes four bytes in the record, its value and three zeros, which Load steps over one
  // by one.
  file.U8(bought);
  file.U8(0);
  file.U8(0);
  file.U8(0);
  for (int32_t v : {requiredSize, price, leadBonusA, leadBonusB, leadBonusC, leadBonusD, equipmentBit,
                    photoQualityBonus, truthfulWritingBonus})
    file.S32(v);
}

// Checks no read itself. After a bad read the remaining texts come back empty and the numbers 0,
// so the caller has to test the reader before using the item.
void SShopItem::Load(SSaveReader& file, int) {
  file.String(description, kTextMax);
  file.String(name, kTextMax);
  file.String(picture, kTextMax);
  file.U32();  // check value, not tested
  for (int32_t* v : {&staffBonusA, &staffBonusB, &staffBonusC, &staffBonusD, &photographySkillBonus,
                     &reportingSkillBonus, &spareBonus1, &spareBonus2, &spareBonus3, &spareBonus4, &truthBonus,
                     &spareBonus0, &subversionBonus, &spareValue})
    *v = file.S32();
  bought = file.U8() != 0;
  file.U8();
  file.U8();
  file.U8();
  for (int32_t* v : {&requiredSize, &price, &leadBonusA, &leadBonusB, &leadBonusC, &leadBonusD, &equipmentBit,
                     &photoQualityBonus, &truthfulWritingBonus})
    *v = file.S32();
}

// Adds to the company's totals and does not look at bought, so the caller picks the items. A
// second call adds again: a truthBonus of 10 would count as 20 unless the totals are reset in
// between.
void SShopItem::ApplyBonuses(int companyIndex) {
  SCompany* company = gGame ? gGame->Company(companyIndex) : nullptr;
  if (!company) return;
  company->staffBonusA += staffBonusA;
  company->staffBonusB += staffBonusB;
  company->staffBonusC += staffBonusC;
  company->staffBonusD += staffBonusD;
  company->photographySkillBonus += photographySkillBonus;
  company->reportingSkillBonus += reportingSkillBonus;
  company->spareBonus0 += spareBonus0;
  company->spareBonus1 += spareBonus1;
  company->spareBonus2 += spareBonus2;
  company->spareBonus3 += spareBonus3;
  company->spareBonus4 += spareBonus4;
  company->truthBonus += truthBonus;
  company->subversionBonus += subversionBonus;
  company->leadBonusA += leadBonusA;
  company->leadBonusB += leadBonusB;
  company->leadBonusC += leadBonusC;
  company->leadBonusD += leadBonusD;
  company->photoQualityBonus += photoQualityBonus;
  company->truthfulWritingBonus += truthfulWritingBonus;
}

// Each company gets its own objects, so bought is kept per company. The lists are not emptied
// first, so a second call would add another fifteen items.
void SGame::CreateShopItems(int count) {
  auto fill = [](SCompany* company) {
    if (!company) return;
    for (int i = 0; i < kShopItemCount; ++i) PushBackPointer(company->shopItems, CreateShopItem(i));
  };
  fill(player);
  // A count above kCompetitorSlots is cut to the slots there are, and a slot without a company is
  // skipped by the null test in fill.
  for (int i = 0; i < count && i < kCompetitorSlots; ++i) fill(Company(i));
}
