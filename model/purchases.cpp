// The player's purchases: shop items, freelance leads, and the building and page expansions.
#include "model/purchases.h"

#include <algorithm>

#include "model/company.h"
#include "model/competitor.h"
#include "model/finance_record.h"
#include "model/game.h"
#include "model/lead.h"
#include "model/shop_item.h"
#include "model/staff_member.h"
#include "model/tutorial.h"

namespace {

// Money tests compare the float money with the price as a float; equal passes.
bool Affords(const SCompany& company, double price) { return float(price) <= company.money; }

// Makes no check of its own: the player's purchases are tested with Affords beforehand, while a
// rival's money may go below zero.
void Pay(SCompany& company, double price) { company.money = float(double(company.money) - price); }

// The member pointer names the line of the finance record to raise. Without a current record
// nothing is booked, though the buyer still pays.
void Book(float SFinanceRecord::*line, SGame& game, double price) {
  if (game.currentFinance) game.currentFinance->*line = float(double(game.currentFinance->*line) + price);
}

// Capped at the number of slots, so that loops using it stay inside game.competitors whatever the
// stored count says.
uint32_t CompetitorsInPlay(const SGame& game) { return std::min<uint32_t>(game.competitorCount, kCompetitorSlots); }

struct SSizeStep {
  int32_t price, pagesNeeded, fameNeeded;
};
// From size level 1 to 4; level 1 needs no more than the two pages every paper has.
constexpr SSizeStep kSizeSteps[4] = {{10000, 2, 10}, {25000, 4, 25}, {100000, 6, 45}, {500000, 8, 70}};
// From 2, 4, 6 and 8 pages: the price and the size level needed.
constexpr int32_t kPagePrices[4] = {10000, 25000, 100000, 500000};

// Level 2 gives the second row: 25000 in money, 4 pages and 25 fame. Level 0, or a level past 4,
// has no step and gives null.
const SSizeStep* SizeStep(uint32_t level) { return level >= 1 && level <= 4 ? &kSizeSteps[level - 1] : nullptr; }

// Maps 2, 4, 6 and 8 pages to steps 0 to 3. An odd count, or 10 pages and more, gives -1: nothing
// further to buy.
int PageStep(uint32_t pages) { return pages >= 2 && pages <= 8 && pages % 2 == 0 ? int(pages / 2 - 1) : -1; }

}  // namespace

// Changes nothing, so a screen can ask at any time. The order of the tests decides which reason is
// given when several apply: size comes before money.
SActionResult CanBuyItem(const SGame& game, int index) {
  const SCompany* player = game.player;
  if (!player || index < 0 || size_t(index) >= player->shopItems.size() || !player->shopItems[index])
    return SActionResult::kNotAvailable;
  const SShopItem& item = *player->shopItems[index];
  if (item.bought) return SActionResult::kAlreadyDone;
  // A negative required size is raised to 0 first; cast to unsigned as it stands, it would become
  // a huge level that no company reaches.
  if (player->sizeLevel < uint32_t(std::max(item.requiredSize, 0))) return SActionResult::kCompanyTooSmall;
  if (!Affords(*player, item.price)) return SActionResult::kTooLittleMoney;
  return SActionResult::kDone;
}

SActionResult BuyItem(SGame& game, int index) {
  // The test is made again here, so a refused purchase returns its reason with nothing changed,
  // and the pointers used below are known to be set.
  const SActionResult allowed = CanBuyItem(game, index);
  if (!Succeeded(allowed)) return allowed;
  SCompany& player = *game.player;
  SShopItem& item = *player.shopItems[index];
  item.bought = 1;
  item.ApplyBonuses(kPlayerIndex);
  Book(&SFinanceRecord::shopPurchases, game, item.price);
  player.equipmentMask |= uint32_t(item.equipmentBit);
  Pay(player, item.price);
  if (index == 5) ReportTutorialAction(tutorial_actions::kBuyRecorder);
  if (index == kMotorBikeItem) ReportTutorialAction(tutorial_actions::kBuyMotorBike);
  return SActionResult::kDone;
}

SActionResult CanBuyLead(const SGame& game, const SLead* offer) {
  // The offer is looked up by address before any of its fields are read, so a pointer that is not
  // among the current offers is refused without being followed.
  if (!game.player || !offer ||
      std::find(game.freelanceLeads.begin(), game.freelanceLeads.end(), offer) == game.freelanceLeads.end())
    return SActionResult::kNotAvailable;
  if (offer->purchased) return SActionResult::kAlreadyDone;
  if (!Affords(*game.player, offer->price)) return SActionResult::kTooLittleMoney;
  return SActionResult::kDone;
}

SActionResult BuyLead(SGame& game, SLead* offer) {
  const SActionResult allowed = CanBuyLead(game, offer);
  if (!Succeeded(allowed)) return allowed;
  SCompany& player = *game.player;
  Pay(player, offer->price);
  Book(&SFinanceRecord::freelancePurchases, game, offer->price);
  // The lead is not taken out of freelanceLeads, so both lists now point to the same object. The
  // purchased mark set next is what stops a second sale.
  PushBackPointer(player.leads, offer);
  offer->purchased = 1;
  ReportTutorialAction(tutorial_actions::kBuyFreelanceLead);
  return SActionResult::kDone;
}

int32_t CompanySizePrice(uint32_t sizeLevel) {
  const SSizeStep* step = SizeStep(sizeLevel);
  // Here, as in the other lookups of prices and needs, 0 means that there is no such step, not
  // that it is free.
  return step ? step->price : 0;
}

int32_t CompanySizePagesNeeded(uint32_t sizeLevel) {
  const SSizeStep* step = SizeStep(sizeLevel);
  return step ? step->pagesNeeded : 0;
}

int32_t CompanySizeFameNeeded(uint32_t sizeLevel) {
  const SSizeStep* step = SizeStep(sizeLevel);
  return step ? step->fameNeeded : 0;
}

int32_t PagesPrice(uint32_t pages) {
  const int step = PageStep(pages);
  return step >= 0 ? kPagePrices[step] : 0;
}

uint32_t PagesSizeNeeded(uint32_t pages) {
  const int step = PageStep(pages);
  // The size level needed is one more than the step: 4 pages are step 1 and need level 2.
  return step >= 0 ? uint32_t(step + 1) : 0;
}

// Leaving level 3 takes 100000 in money, 6 pages and 45 fame. Money is tested first, so a player
// short of everything is told about the money.
SActionResult CanBuyCompanySize(const SGame& game) {
  const SCompany* player = game.player;
  if (!player) return SActionResult::kNotAvailable;
  const SSizeStep* step = SizeStep(player->sizeLevel);
  if (!step) return SActionResult::kLimitReached;
  if (!Affords(*player, step->price)) return SActionResult::kTooLittleMoney;
  // The smallest paper already has the pages the first step asks for; only the fame counts there.
  if (player->sizeLevel >= 2 && player->pages < step->pagesNeeded) return SActionResult::kRequirementNotMet;
  if (player->fame < step->fameNeeded) return SActionResult::kRequirementNotMet;
  return SActionResult::kDone;
}

// Pages and size hold each other back: going from 4 to 6 pages needs size level 2, and going from
// size level 3 to 4 needs those 6 pages.
SActionResult CanBuyPages(const SGame& game) {
  const SCompany* player = game.player;
  if (!player) return SActionResult::kNotAvailable;
  const int step = PageStep(player->pages);
  if (step < 0) return SActionResult::kLimitReached;
  if (!Affords(*player, kPagePrices[step])) return SActionResult::kTooLittleMoney;
  if (player->sizeLevel < uint32_t(step + 1)) return SActionResult::kCompanyTooSmall;
  return SActionResult::kDone;
}

SActionResult BuyCompanySize(SGame& game) {
  const SActionResult allowed = CanBuyCompanySize(game);
  if (!Succeeded(allowed)) return allowed;
  SCompany& player = *game.player;
  // Read before the level goes up, because the price depends on it: from level 2 the player pays
  // 25000, while a lookup afterwards would give 100000.
  const int32_t price = CompanySizePrice(player.sizeLevel);
  player.sizeLevel += 1;
  Pay(player, price);
  Book(&SFinanceRecord::expansionPurchases, game, price);
  // The field stays level: every competitor grows to the same size and pays the same, affordable or not.
  for (uint32_t i = 0; i < CompetitorsInPlay(game); ++i) {
    SCompetitor* rival = game.competitors[i];
    if (!rival) continue;
    // Set to the player's level, not raised by one, so a rival that was ahead or behind ends up
    // level as well.
    rival->sizeLevel = player.sizeLevel;
    Pay(*rival, price);
  }
  ReportTutorialAction(tutorial_actions::kBuyCompanySize);
  return SActionResult::kDone;
}

SActionResult BuyPages(SGame& game) {
  const SActionResult allowed = CanBuyPages(game);
  if (!Succeeded(allowed)) return allowed;
  SCompany& player = *game.player;
  // As with the size, the price must be read before the page count changes. CanBuyPages lets
  // through only 2, 4, 6 or 8 pages, so the new count is at most 10.
  const int32_t price = PagesPrice(player.pages);
  player.pages = uint8_t(player.pages + 2);
  Pay(player, price);
  Book(&SFinanceRecord::expansionPurchases, game, price);
  for (uint32_t i = 0; i < CompetitorsInPlay(game); ++i) {
    SCompetitor* rival = game.competitors[i];
    if (!rival) continue;
    // Two more, whatever its pages were, but never past the most a paper has (a save holding more would
    // not load again).
    rival->pages = uint8_t(std::min<int>(rival->pages + 2, kMostPages));
    Pay(*rival, price);
  }
  // New leads go to the player and the rivals alike, and new staff both to the applicants and
  // straight to the rivals.
  AddLeads(game);
  AddApplicants(game);
  ReportTutorialAction(tutorial_actions::kBuyPages);
  return SActionResult::kDone;
}

void AddLeads(SGame& game) {
  // The cast to int is needed: compared with an unsigned count, the starting index of -1 would
  // turn into a huge number and the loop would never run.
  for (int index = kPlayerIndex; index < int(CompetitorsInPlay(game)); ++index) {
    SCompany* paper = game.Company(index);
    if (!paper) continue;
    for (int i = 0; i < 4; ++i) {
      auto* lead = new SLead();
      lead->Generate(index);
      PushBackPointer(paper->leads, lead);
    }
  }
}

void AddApplicants(SGame& game) {
  // Adds two reporters and two photographers to the shared list of applicants, where they belong
  // to no paper yet.
  for (int i = 0; i < 2; ++i) {
    PushBackPointer(game.applicants, new SStaffMember(kReporter));
    PushBackPointer(game.applicants, new SStaffMember(kPhotographer));
  }
  for (uint32_t c = 0; c < CompetitorsInPlay(game); ++c) {
    SCompetitor* rival = game.competitors[c];
    if (!rival) continue;
    for (int i = 0; i < 2; ++i) {
      // Rivals do not hire from the applicants: each gets two photographers and two reporters of
      // its own, already employed.
      for (int32_t role : {kPhotographer, kReporter}) {
        auto* member = new SStaffMember(role);
        // Owner and hired mark are set before AdjustForDifficulty, so that the call sees the
        // member as this rival's employee.
        member->owner = rival;
        member->hired = 1;
        member->AdjustForDifficulty();
        PushBackPointer(role == kPhotographer ? rival->photographers : rival->reporters, member);
      }
    }
  }
}
