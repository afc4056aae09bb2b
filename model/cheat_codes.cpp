// The cheat codes and their effects.
#include "model/cheat_codes.h"

#include <memory>

#include "model/award.h"
#include "model/company.h"
#include "model/game.h"
#include "model/lawsuit.h"
#include "model/lead.h"
#include "model/shop_item.h"
#include "model/staff_member.h"

// Matches typed text against a fixed table and changes the game directly. ApplyCheatCode
// upper-cases the text, finds its position here and switches on that number, so table order and
// case numbers must change together. The helpers hand new leads, staff and lawsuits to the
// player's lists, and applicants to the game's.
const char* const gCheatCodes[kCheatCodeCount] = {
    "PLINKORB WESK", "KIRB NOLT",      "BRIM UX TOPAL", "GLUM PAXTER",   "TROD ZI BELK",
    "MOBLIN VEX",    "FUNK ZIMBROLT",  "QUARBIT NOMP'S WIDGELY",         "BOLTWIMPLES",
    "KLONDIV",       "WIMBLEKNOTTY",   "GROMBALVEN",    "MARBLY SPIXEN", "KNUBBLEGAR",
    "TWILK ZOPH",    "GRIBBLER MONKA", "FIPPLE WOMBEX", "BRINDO",        "SLOMPERT OX KLUDE",
    "XAVO'LE BRUM",  "DRUN'KA VELT",   "ZOPP'IN MAWK",  "GLOMBER FRAXIMOUTH",            "MOXEL DRIBB",
};

namespace {
// The player's awards in creation order.
enum SAwardSlot {
  // These values index the player's award list, so they must keep the order in which CreateAwards
  // fills it.
  kSlotPerfectStory, kSlotHardStory, kSlotQualityIssue, kSlotLibelWin, kSlotSabotage, kSlotEspionage,
  kSlotSalesStreak, kSlotAmusement, kSlotTruth, kSlotDrama, kSlotBelievability, kSlotCredibility,
};

void AddLeads(SCompany& player, int count) {
  for (int i = 0; i < count; ++i) {
    auto* lead = new SLead;
    lead->Generate(kPlayerIndex);
    player.leads.push_back(lead);
  }
}

// Each pass adds one of each role, so 7 pairs make 14 applicants; the flag only decides which role
// comes first.
void AddApplicants(SGame& game, int pairs, bool photographerFirst) {
  for (int i = 0; i < pairs; ++i) {
    game.applicants.push_back(new SStaffMember(photographerFirst ? kPhotographer : kReporter));
    game.applicants.push_back(new SStaffMember(photographerFirst ? kReporter : kPhotographer));
  }
}

// The level must rise before ApplyReward, which pays for the current level: going from 1 to 2 on
// the perfect-story award adds 2. The reward goes to the player of gGame, so the company passed in
// must be that one. At level 3 nothing changes.
void RaiseAward(SCompany& player, int slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= player.awards.size() || !player.awards[slot]) return;
  SAward& award = *player.awards[slot];
  if (award.level >= 3) return;
  award.level += 1;
  award.ApplyReward();
}

void HireStar(SCompany& player, int32_t role) {
  auto* member = new SStaffMember(role);
  member->owner = &player;
  member->hired = 1;
  member->skillA = member->skillB = member->skillC = member->skillD = 10;
  member->mainSkill = 10;
  // PayWages takes a fifth of this, so a star costs 20 each time wages are paid.
  member->pay = 100;
  (role == kReporter ? player.reporters : player.photographers).push_back(member);
}

void SueThePlayer(SGame& game, SCompany& player, int count) {
  for (int i = 0; i < count; ++i) {
    // The story only lends the lawsuit its headline and truth; the lawsuit keeps copies of both.
    std::unique_ptr<SLead> story(new SLead);
    story->Generate(kPlayerIndex);
    auto* lawsuit = new SLawsuit(story.get(), &player);
    // Counts down from 5 with the turn within the week: a remainder of 0 leaves 5 days, a
    // remainder of 3 leaves 2.
    lawsuit->daysToCourt = 5 - static_cast<int32_t>(game.turn % kTurnsPerWeek);
    player.openLawsuits.push_back(lawsuit);
  }
}

void BuyEverything(SCompany& player) {
  for (SShopItem* item : player.shopItems) {
    if (!item) continue;
    item->bought = 1;
    item->ApplyBonuses(kPlayerIndex);
    // The bits are added to the mask, so equipment already there stays. No money is taken for the
    // items.
    player.equipmentMask |= static_cast<uint32_t>(item->equipmentBit);
  }
}
}  // namespace

std::string UppercaseCheatText(const std::string& text) {
  std::string upper = text;
  // Only ASCII letters are changed, whatever the locale, so bytes of other characters compare as
  // typed.
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

bool ApplyCheatCode(SGame& game, const std::string& typed) {
  SCompany* player = game.player;
  if (!player) return false;
  const std::string text = UppercaseCheatText(typed);
  int code = -1;
  for (int i = 0; i < kCheatCodeCount && code < 0; ++i)
    if (text == gCheatCodes[i]) code = i;
  if (code < 0) return false;
  // Set as soon as a code matches, even if its effect then changes nothing, such as raising an
  // award already at level 3.
  gCheatUsed = 1;
  // For example, "klondiv" is upper-cased, found at position 9, and raises the perfect-story
  // award.
  switch (code) {
    case 0: AddLeads(*player, 20); break;
    case 1: player->SetPerception(-50); break;
    case 2: player->fame = 0; break;
    case 3: player->SetPerception(50); break;
    case 4: player->fame = 100; break;
    case 5: AddApplicants(game, 7, true); break;
    case 6: RaiseAward(*player, kSlotEspionage); break;
    case 7: RaiseAward(*player, kSlotLibelWin); break;
    case 8: RaiseAward(*player, kSlotCredibility); break;
    case 9: RaiseAward(*player, kSlotPerfectStory); break;
    case 10: RaiseAward(*player, kSlotBelievability); break;
    case 11: RaiseAward(*player, kSlotHardStory); break;
    case 12: RaiseAward(*player, kSlotTruth); break;
    case 13: RaiseAward(*player, kSlotQualityIssue); break;
    case 14: RaiseAward(*player, kSlotSalesStreak); break;
    case 15: RaiseAward(*player, kSlotSabotage); break;
    case 16: RaiseAward(*player, kSlotDrama); break;
    case 17: RaiseAward(*player, kSlotAmusement); break;
    // Combines several other codes and adds the whole shop, company size 5 and 10 pages. The 10
    // pairs bring 20 applicants.
    case 18:
      player->money += 10000000.0f;
      player->fame = 100;
      player->SetPerception(50);
      BuyEverything(*player);
      player->sizeLevel = 5;
      player->pages = 10;
      AddApplicants(game, 10, true);
      AddLeads(*player, 20);
      break;
    case 19: player->money += 10000000.0f; break;
    case 20: player->money += 1000000.0f; break;
    case 21: player->money += 100000.0f; break;
    case 22: SueThePlayer(game, *player, 20); break;
    case 23:
      HireStar(*player, kReporter);
      HireStar(*player, kPhotographer);
      break;
  }
  return true;
}
