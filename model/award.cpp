// The twelve awards: their texts, thresholds and rewards, the level test and the saved record.
#include "model/award.h"

#include "model/text_format.h"

namespace {

struct SAwardRow {
  const char* name;
  const char* pictureFormat;
  uint32_t thresholds[3];
  int32_t rewards[3];
  const char* requirement;
  const char* rewardText;
};

const SAwardRow kRows[kAwardCount] = {
    {"Klondiv", "klondiv %s", {20, 40, 100}, {1, 2, 3},
     "Publish several stories with a 100% probability of truth and a 10 in A, B, C, and D.",
     "Increases the likelihood of raising the truth and A, B, C, and D factors."},
    {"Grombalven", "grombalven %s", {20, 40, 80}, {1, 2, 3},
     "Publish several stories with a starting difficulty of Hard without being sued.",
     "Leads start off with a lower difficulty."},
    {"Knubblegar", "knubblegar %s", {15, 30, 75}, {5, 10, 15},
     "Publish several issues with at least 70% truth and a 7 in A, B, C, and D.",
     "Increases your potential readership."},
    {"Quarbit Nomp's Widgely", "quarbit nomp's widgely %s", {10, 25, 50}, {10, 20, 30},
     "Win several libel cases.", "Increases the chance to win a court case."},
    {"Gribbler Monka", "gribbler monka %s", {3, 7, 12}, {10, 20, 30},
     "Perform several successful acts of sabotage.",
     "Increases the likelihood of a successful act of sabotage."},
    {"Funk Zimbrolt", "funk zimbrolt %s", {3, 7, 12}, {10, 20, 30},
     "Perform several successful acts of espionage.",
     "Increases the likelihood of a successful act of espionage."},
    {"Twilk Zoph", "twilk zoph %s", {35000, 80000, 200000}, {2, 5, 10},
     "Sell a large number of papers for 5 issues in a row.", "Increases your potential readership."},
    {"Brindo", "brindo %s", {5, 10, 25}, {1, 2, 3}, "Publish several issues with a high level of amusement.",
     "Leads start off with a higher amusement rating."},
    {"Marbly Spixen", "marbly spixen %s", {10, 25, 75}, {5, 10, 15},
     "Publish several stories with 100% probability of truth.",
     "Leads start off with a higher probability of truth."},
    {"Fipple Wombex", "fipple wombex %s", {5, 10, 25}, {1, 2, 3},
     "Publish several issues with a high rating of drama.", "Leads start off with a higher drama rating."},
    {"Wimbleknotty", "wimbleknotty %s", {5, 10, 25}, {1, 2, 3},
     "Publish several issues with a high level of believability.",
     "Leads start off with a higher believability rating."},
    {"Boltwimples", "boltwimples %s", {5, 10, 25}, {1, 2, 3},
     "Publish several issues with a high level of credibility.",
     "Leads start off with a higher credibility rating."},
};

constexpr size_t kTextMax = 1023;

class SKindAward : public SAward {
 public:
  explicit SKindAward(int kind) : kind_(kind) {}
  uint32_t ComputeLevel() override;
  void ApplyReward() override;
  int Kind() const override { return kind_; }

 private:
  int kind_;
};

}  // namespace

uint32_t AwardThreshold(int kind, int level) {
  if (kind < 0 || kind >= kAwardCount || level < 1 || level > 3) return 0;
  return kRows[kind].thresholds[level - 1];
}

int32_t AwardReward(int kind, int level) {
  if (kind < 0 || kind >= kAwardCount || level < 1 || level > 3) return 0;
  return kRows[kind].rewards[level - 1];
}

SAward* CreateAward(int kind) {
  if (kind < 0 || kind >= kAwardCount) return nullptr;
  auto* award = new SKindAward(kind);
  award->name = kRows[kind].name;
  award->requirement = kRows[kind].requirement;
  award->rewardText = kRows[kind].rewardText;
  award->pictureFormat = kRows[kind].pictureFormat;
  return award;
}

uint32_t SAward::ComputeLevel() { return 0; }
void SAward::ApplyReward() {}

std::string SAward::PictureName(uint32_t atLevel) const {
  static const char* const kMetals[] = {"bronze", "silver", "gold"};
  const char* metal = kMetals[atLevel >= 1 && atLevel <= 3 ? atLevel - 1 : 0];
  // The format comes from the save file: filled by hand, never handed to printf.
  return FormatText(pictureFormat.c_str(), {metal});
}

void SAward::Save(SSaveWriter& file, int) {
  file.U32(level);
  file.String(name);
  file.String(requirement);
  file.String(rewardText);
  file.String(pictureFormat);
}

void SAward::Load(SSaveReader& file, int) {
  level = file.U32();
  if (level > 3) file.Fail();
  file.String(name, kTextMax);
  file.String(requirement, kTextMax);
  file.String(rewardText, kTextMax);
  file.String(pictureFormat, kTextMax);
}

uint32_t AwardCounter(const SCompany& company, int kind, int level) { return 0; }

uint32_t SKindAward::ComputeLevel() { return 0; }
void SKindAward::ApplyReward() {}
