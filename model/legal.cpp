// The player's legal actions: apology, settlement, court, the negotiation's motions and counter offers.
#include "model/legal.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "model/company.h"
#include "model/finance_record.h"
#include "model/game.h"
#include "model/lawsuit.h"
#include "model/tutorial.h"

namespace {

// The player's lawsuit list when it holds the lawsuit, else null.
std::vector<SLawsuit*>* PlayerListHolding(SGame& game, const SLawsuit* lawsuit) {
  // Callers test just this result: non-null means both the player and the lawsuit exist, so they
  // may dereference them afterwards. The lawsuit is matched by address and not read until it has
  // been found.
  if (!game.player || !lawsuit) return nullptr;
  auto& list = game.player->openLawsuits;
  return std::find(list.begin(), list.end(), lawsuit) != list.end() ? &list : nullptr;
}

// Takes the lawsuit out of the list for good; the caller decides who frees it.
std::unique_ptr<SLawsuit> Remove(std::vector<SLawsuit*>& list, SLawsuit* lawsuit) {
  // The lawsuit must be in the list, since erasing at end() is undefined; callers prove it with
  // PlayerListHolding. A caller that ignores the returned pointer deletes the lawsuit on that very
  // line.
  list.erase(std::find(list.begin(), list.end(), lawsuit));
  return std::unique_ptr<SLawsuit>(lawsuit);
}

// Needs a player. Without a current finance record the money is still taken, but no legal cost is
// booked.
void BookLegalCost(SGame& game, double amount) {
  SCompany& player = *game.player;
  player.money = float(double(player.money) - amount);
  if (game.currentFinance) game.currentFinance->legalCosts = float(double(game.currentFinance->legalCosts) + amount);
}

// The demand after a motion: a tenth of the first asking sum off or on, truncated, kept within 32 bits.
int32_t MovedDemand(const SLawsuit& lawsuit, bool lower) {
  // The step comes from the first asking sum, not the current one, so it stays the same from
  // motion to motion: base 10000 and asked 9000 give 8000 on success, 10000 on failure.
  const double step = double(lawsuit.baseSettlement) * 0.1;
  const double moved = double(lawsuit.askedSettlement) + (lower ? -step : step);
  // The clamp must come before the cast, as converting an out-of-range double to int32_t is
  // undefined.
  return int32_t(std::clamp(moved, double(std::numeric_limits<int32_t>::min()),
                            double(std::numeric_limits<int32_t>::max())));
}

bool CanNegotiate(const SLawsuit& lawsuit) {
  // IsCaseToSettle goes first because it proves the negotiation pointer non-null. With no motions
  // left the case can still be settled or taken to court.
  return IsCaseToSettle(lawsuit) && lawsuit.negotiation->motionsLeft > 0;
}

}  // namespace

bool IsCaseToSettle(const SLawsuit& lawsuit) {
  // A lawsuit without a negotiation counts as not to settle, so SplitLawsuits puts it in the court
  // column.
  return lawsuit.status == kLawsuitOpen && lawsuit.negotiation && !lawsuit.negotiation->closed;
}

// The output lists are emptied first, so they can be reused. Their pointers are borrowed from the
// company and dangle once a lawsuit ends.
void SplitLawsuits(const SCompany& company, std::vector<SLawsuit*>& toSettle, std::vector<SLawsuit*>& inCourt) {
  toSettle.clear();
  inCourt.clear();
  for (SLawsuit* lawsuit : company.openLawsuits)
    if (lawsuit) (IsCaseToSettle(*lawsuit) ? toSettle : inCourt).push_back(lawsuit);
}

SActionResult Apologize(SGame& game, SLawsuit* lawsuit) {
  auto* list = PlayerListHolding(game, lawsuit);
  // A verdict already given stands: an apology no longer takes the case back.
  if (!list || lawsuit->status != kLawsuitOpen) return SActionResult::kNotAvailable;
  SCompany& player = *game.player;
  player.SetPerception(player.perception - 5);
  // The ignored result deletes the lawsuit here, so nothing may read it afterwards.
  Remove(*list, lawsuit);
  ReportTutorialAction(tutorial_actions::kApologise);
  return SActionResult::kDone;
}

SActionResult SettleLawsuit(SGame& game, SLawsuit* lawsuit) {
  auto* list = PlayerListHolding(game, lawsuit);
  if (!list || !IsCaseToSettle(*lawsuit)) return SActionResult::kNotAvailable;
  // Must precede Remove, which frees the lawsuit that holds the demand.
  BookLegalCost(game, double(lawsuit->askedSettlement));
  Remove(*list, lawsuit);
  ReportTutorialAction(tutorial_actions::kSettleLawsuit);
  return SActionResult::kDone;
}

SActionResult GoToCourt(SGame& game, SLawsuit* lawsuit) {
  auto* list = PlayerListHolding(game, lawsuit);
  if (!list) return SActionResult::kNotAvailable;
  if (!IsCaseToSettle(*lawsuit)) return SActionResult::kAlreadyDone;
  // The check above has already ruled out a null negotiation.
  lawsuit->negotiation->closed = 1;
  // Only the pointer moves to the back; the lawsuit itself stays alive and in the list.
  list->erase(std::find(list->begin(), list->end(), lawsuit));
  list->push_back(lawsuit);
  return SActionResult::kDone;
}

SMotionResult MakeMotion(SGame& game, SLawsuit* lawsuit, SNegotiationMotion motion) {
  if (!PlayerListHolding(game, lawsuit) || !CanNegotiate(*lawsuit)) return SMotionResult::kNotAvailable;
  SNegotiation& talks = *lawsuit->negotiation;
  bool success = false;
  switch (motion) {
    case SNegotiationMotion::kThreaten: success = talks.Threaten(); break;
    case SNegotiationMotion::kSoothe: success = talks.Soothe(); break;
    case SNegotiationMotion::kCompliment: success = talks.Compliment(); break;
  }
  // The motion has already changed mood and motionsLeft. A success lowers the demand, so the flag
  // passes straight through as "lower".
  lawsuit->askedSettlement = MovedDemand(*lawsuit, success);
  talks.ClampMood();
  return success ? SMotionResult::kSucceeded : SMotionResult::kFailed;
}

SOfferResult MakeCounterOffer(SGame& game, SLawsuit* lawsuit, int32_t offer, std::unique_ptr<SLawsuit>* accepted) {
  auto* list = PlayerListHolding(game, lawsuit);
  if (!list || !CanNegotiate(*lawsuit)) return SOfferResult::kNotAvailable;
  // Nothing or less is below every band, whatever the demand.
  if (offer <= 0) return SOfferResult::kIgnored;
  SNegotiation& talks = *lawsuit->negotiation;
  // EvaluateCounterOffer returns false both for a lowered demand and for an ignored offer, but
  // only the former uses a motion. At mood 6 with asked and base at 10000, 7000 is accepted, 5000
  // cuts the demand to 9400, and 999 is ignored.
  const int32_t motionsBefore = talks.motionsLeft;
  if (talks.EvaluateCounterOffer(lawsuit, offer)) {
    BookLegalCost(game, double(offer));
    // From here the unique_ptr owns the lawsuit; if the caller passed no place for it, it is
    // deleted on return, and talks dangles with it.
    std::unique_ptr<SLawsuit> ended = Remove(*list, lawsuit);
    if (accepted) *accepted = std::move(ended);
    return SOfferResult::kAccepted;
  }
  return talks.motionsLeft != motionsBefore ? SOfferResult::kCountered : SOfferResult::kIgnored;
}

int32_t ParseCounterOffer(const char* text) {
  if (!text) return 0;
  const auto* c = reinterpret_cast<const unsigned char*>(text);
  while (*c == ' ' || *c == '\t') ++c;
  bool negative = false;
  // Steps past one sign and notes whether it was a minus. A second sign is no digit, so "--5"
  // gives 0.
  if (*c == '+' || *c == '-') negative = *c++ == '-';
  int64_t value = 0;
  while (*c >= '0' && *c <= '9') {
    // Capping at 2^40 after each digit keeps a long number from overflowing 64 bits, yet stays
    // beyond 32 bits so the final clamp still yields the bound. Reading stops at the first
    // non-digit: "3,000" gives 3.
    value = std::min<int64_t>(value * 10 + (*c - '0'), int64_t(1) << 40);
    ++c;
  }
  if (negative) value = -value;
  return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
