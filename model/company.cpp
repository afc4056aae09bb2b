// Companies: perception, wages, legal strength, the reset of a bankrupt competitor and the saved record.
#include "model/company.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "model/award.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lawsuit.h"
#include "model/lead.h"
#include "model/mastheads.h"
#include "model/shop_item.h"
#include "model/staff_member.h"
#include "model/subversive_action.h"

namespace {

constexpr uint32_t kMaxLeadsOnFile = 4096;
constexpr uint32_t kMaxStaffOnFile = 4096;
constexpr uint32_t kMaxItemsOnFile = 1024;
constexpr uint32_t kMaxLawsuitsOnFile = 4096;
constexpr size_t kMinLeadBytes = 50;
constexpr size_t kMinStaffBytes = 2 + 4 * 10 + 3 * 5 + 8;
constexpr size_t kMinLawsuitBytes = 4 * 8 + 5 + 4 * 13;

template <typename T>
void DeleteAll(std::vector<T*>& list) {
  for (T* p : list) delete p;
  list.clear();
}

}  // namespace

void SCompanyCounters::ClearBonusBlock() {
  static_assert(offsetof(SCompanyCounters, spareAfterBonus) == kBonusWords * 4, "bonus block is 26 words");
  std::memset(static_cast<void*>(this), 0, kBonusWords * 4);
}

SCompany::SCompany() = default;

SCompany::~SCompany() { DeleteMembers(); }

void SCompany::DeleteStaff() {
  DeleteAll(photographers);
  DeleteAll(reporters);
}

void SCompany::DeleteLeads() {
  // Staff never keep a pointer to a lead that is gone.
  for (SStaffMember* m : photographers) m->lead = nullptr, m->assigned = 0;
  for (SStaffMember* m : reporters) m->lead = nullptr, m->assigned = 0;
  DeleteAll(leads);
}

void SCompany::DeleteMembers() {
  DeleteStaff();
  DeleteLeads();
  DeleteAll(shopItems);
  DeleteAll(awards);
  newAwards.clear();
  DeleteAll(openLawsuits);
  DeleteAll(closedLawsuits);
  DeleteAll(sabotageActions);
  DeleteAll(espionageActions);
}

int SCompany::CompanyIndex() const { return gGame ? gGame->FindCompanyIndex(this) : -2; }

void SCompany::ClearVerdicts() {
  std::vector<SLawsuit*> shown;
  shown.swap(closedLawsuits);
  for (SLawsuit* verdict : shown) delete verdict;
}

void SCompany::SetPerception(int32_t value) { perception = std::clamp(value, -50, 50); }

void SCompany::PayWages() {
  for (const SStaffMember* m : reporters) money = static_cast<float>(money - 0.2 * m->pay);
  for (const SStaffMember* m : photographers) money = static_cast<float>(money - 0.2 * m->pay);
}

int32_t SCompany::GetLegalStrength() const {
  static const int32_t kBySize[6] = {1, 1, 2, 3, 5, 7};
  return courtBonus + (sizeLevel >= 1 && sizeLevel <= 5 ? kBySize[sizeLevel] : 1);
}

void SCompany::ResetAsCompetitor() {
  lastPlaceCount = 0;
  int whole = 1 + RandomNumber(9);
  int tenths = 1 + RandomNumber(10);
  price = static_cast<float>(whole + 0.1 * tenths);
  subversionBanWeeks = 0;
  equipmentMask = 0;
  readershipFactor = 1.0f;
  startWords[0] = 0;
  startWords[1] = 0;
  startWords[2] = 1;
  SCompany* player = gGame ? gGame->player : nullptr;
  if (player && player != this) {
    sizeLevel = player->sizeLevel;
    pages = player->pages;
  }
  // A competitor's issue is never archived: the reset discards it rather than leaving it unowned.
  if (currentIssue && gGame && player != this &&
      std::find(gGame->archive.begin(), gGame->archive.end(), currentIssue) == gGame->archive.end()) {
    delete currentIssue;
  }
  currentIssue = nullptr;
  money = 30000.0f;
  perception = 0;
  fame = 0;

  DeleteLeads();  // frees the staff's lead pointers first
  DeleteStaff();
  int n = RandomBetween(3, 2 * static_cast<int>(sizeLevel) + 8);
  for (int i = 0; i < n; ++i) {
    auto* photographer = new SStaffMember(kPhotographer);
    photographer->owner = this;
    photographer->hired = 1;
    PushBackPointer(photographers, photographer);
    auto* reporter = new SStaffMember(kReporter);
    reporter->owner = this;
    reporter->hired = 1;
    PushBackPointer(reporters, reporter);
  }
  int index = CompanyIndex();
  for (int i = 0; i < 2 * static_cast<int>(sizeLevel) + 6; ++i) {
    auto* lead = new SLead();
    lead->Generate(index);
    PushBackPointer(leads, lead);
  }
}

void SCompany::Save(SSaveWriter& file, int companyIndex) { SaveCompany(file, companyIndex); }
void SCompany::Load(SSaveReader& file, int companyIndex) { LoadCompany(file, companyIndex); }

void SCompany::SaveCompany(SSaveWriter& file, int companyIndex) {
  // Block 1, 110 bytes.
  file.U8(suedThisWeek);
  file.U8(0);
  file.U8(0);
  file.U8(0);
  file.F32(money);
  file.U32(subversionBanWeeks);
  for (uint32_t w : startWords) file.U32(w);
  file.F32(readershipFactor);
  file.U32(equipmentMask);
  file.U32(sizeLevel);
  file.U8(pages);
  file.U8(0);
  file.U8(0);
  file.U8(0);
  file.S32(identity);
  file.F32(price);
  file.S32(perception);
  file.S32(fame);
  for (uint32_t level : bestAwardLevels) file.U32(level);
  file.U32(spareAfterAwards[0]);
  file.U8(static_cast<uint8_t>(spareAfterAwards[1] & 0xFF));
  file.U8(static_cast<uint8_t>((spareAfterAwards[1] >> 8) & 0xFF));

  // Block 2, 440 bytes: the counters as words in declaration order.
  uint32_t words[kWords];
  std::memcpy(words, static_cast<const SCompanyCounters*>(this), sizeof words);
  for (uint32_t w : words) file.U32(w);

  file.String(name);
  file.U32(static_cast<uint32_t>(leads.size()));
  for (SLead* lead : leads) lead->Save(file, companyIndex);
  file.U32(static_cast<uint32_t>(photographers.size()));
  for (SStaffMember* m : photographers) m->Save(file, companyIndex);
  file.U32(static_cast<uint32_t>(reporters.size()));
  for (SStaffMember* m : reporters) m->Save(file, companyIndex);
  file.U32(static_cast<uint32_t>(shopItems.size()));
  for (SShopItem* item : shopItems) item->Save(file, companyIndex);
  file.U32(static_cast<uint32_t>(awards.size()));
  for (SAward* award : awards) award->Save(file, companyIndex);
  file.U32(static_cast<uint32_t>(openLawsuits.size()));
  for (SLawsuit* lawsuit : openLawsuits) lawsuit->Save(file, companyIndex);
  file.U32(static_cast<uint32_t>(closedLawsuits.size()));
  for (SLawsuit* lawsuit : closedLawsuits) lawsuit->Save(file, companyIndex);
  file.U32(lastPlaceCount);
}

void SCompany::LoadCompany(SSaveReader& file, int companyIndex) {
  DeleteMembers();

  suedThisWeek = file.U8();
  file.U8();
  file.U8();
  file.U8();
  money = file.F32();
  subversionBanWeeks = file.U32();
  for (uint32_t& w : startWords) w = file.U32();
  readershipFactor = file.F32();
  equipmentMask = file.U32();
  sizeLevel = file.U32();
  pages = file.U8();
  file.U8();
  file.U8();
  file.U8();
  identity = file.S32();
  price = file.F32();
  // A damaged cover price becomes the starting price, and one far beyond anything a game sets is held at
  // 1,000 dollars. Prices a game does set (a price the player's paper was given can pass 10 dollars) are kept
  // as saved, so a game reads back the same; the screens hold it within their own range where they use it.
  if (!std::isfinite(price)) price = 2.0f;
  price = std::clamp(price, 0.0f, kMaxLoadedPrice);
  perception = file.S32();
  fame = file.S32();
  for (uint32_t& level : bestAwardLevels) level = file.U32();
  spareAfterAwards[0] = file.U32();
  uint32_t low = file.U8();
  uint32_t high = file.U8();
  spareAfterAwards[1] = low | high << 8;

  uint32_t words[kWords];
  for (uint32_t& w : words) w = file.U32();
  std::memcpy(static_cast<SCompanyCounters*>(this), words, sizeof words);

  file.String(name, sizeof name);

  uint32_t count = 0;
  file.Count(count, kMaxLeadsOnFile, kMinLeadBytes);
  for (uint32_t i = 0; i < count && file.Ok(); ++i) {
    auto* lead = new SLead();
    lead->Load(file, companyIndex);
    PushBackPointer(leads, lead);
  }
  // The game resolves a member's lead in the lead list of the company it names: this one, while loading.
  for (auto* list : {&photographers, &reporters}) {
    file.Count(count, kMaxStaffOnFile, kMinStaffBytes);
    for (uint32_t i = 0; i < count && file.Ok(); ++i) {
      auto* member = new SStaffMember();
      member->Load(file, companyIndex);
      PushBackPointer(*list, member);
    }
  }
  file.Count(count, kMaxItemsOnFile, 1);
  for (uint32_t i = 0; i < count && file.Ok(); ++i) {
    auto* item = new SShopItem();
    item->Load(file, companyIndex);
    PushBackPointer(shopItems, item);
  }
  // Always the twelve award kinds, whatever the count on file says.
  file.U32();
  for (int kind = 0; kind < kAwardCount; ++kind) {
    SAward* award = CreateAward(kind);
    if (!award) award = new SAward();
    award->Load(file, companyIndex);
    PushBackPointer(awards, award);
  }
  for (auto* list : {&openLawsuits, &closedLawsuits}) {
    file.Count(count, kMaxLawsuitsOnFile, kMinLawsuitBytes);
    for (uint32_t i = 0; i < count && file.Ok(); ++i) {
      auto* lawsuit = new SLawsuit();
      lawsuit->Load(file, companyIndex);
      lawsuit->company = this;
      PushBackPointer(*list, lawsuit);
    }
  }
  currentIssue = nullptr;
  lastPlaceCount = file.U32();
  // Standing from a file within what the rules can reach, so that no later sum overflows.
  SetPerception(perception);
  fame = std::clamp(fame, -1000000, 1000000);
  sizeLevel = std::min<uint32_t>(sizeLevel, 10);
  // The identity indexes the masthead and name tables; a damaged file must not send it past them.
  if (identity < 0 || identity >= kIdentityCount) identity = 0;
}

bool IsAnyPlayerStaffIdle() {
  SCompany* player = GetGame()->player;
  if (!player) return false;
  for (const SStaffMember* m : player->photographers)
    if (!m->assigned) return true;
  for (const SStaffMember* m : player->reporters)
    if (!m->assigned) return true;
  return false;
}
