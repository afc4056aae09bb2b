// The player's legal actions on the paper's lawsuits: apology, settlement, court, the negotiation's motions
// and counter offers. The lawsuits stay in the player company's list throughout; the legal screen shows
// views of it (SplitLawsuits) and rebuilds them after every action.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "model/action_result.h"

class SCompany;
class SGame;
class SLawsuit;

// A lawsuit of the cases to settle: still waiting for its verdict and its negotiation is not closed.
bool IsCaseToSettle(const SLawsuit& lawsuit);
// The legal screen's two columns over the company's lawsuits, each in list order: the cases to settle, and
// the lawsuits whose negotiation is closed (sent to court, or talks broken off).
void SplitLawsuits(const SCompany& company, std::vector<SLawsuit*>& toSettle, std::vector<SLawsuit*>& inCourt);

// An apology for any undecided lawsuit of the player: the player's perception drops by 5 (clamped to
// -50..50), no money moves, and the lawsuit ends and is deleted. Reports the tutorial's apology action.
// kNotAvailable for a lawsuit the player does not have or one already decided in court.
SActionResult Apologize(SGame& game, SLawsuit* lawsuit);
// Settles a case to settle: the player pays the current demand (askedSettlement), booked on the legal costs
// line of the current finance record, and the lawsuit ends and is deleted. Reports the tutorial's settle
// action. kNotAvailable when it is not one of the player's cases to settle (a closed case is never settled).
SActionResult SettleLawsuit(SGame& game, SLawsuit* lawsuit);
// Sends a case to settle to court: its negotiation is closed and it moves to the end of the list, so it
// ends the lawsuits column. The verdict comes with the daily turns as for every lawsuit. kAlreadyDone for a
// closed case, kNotAvailable for one the player does not have.
SActionResult GoToCourt(SGame& game, SLawsuit* lawsuit);

// The three motions of the negotiation.
enum class SNegotiationMotion : uint8_t { kThreaten, kSoothe, kCompliment };
enum class SMotionResult : uint8_t { kSucceeded, kFailed, kNotAvailable };
// One motion on a case to settle with motions left: the motion's roll moves the mood, the current demand
// falls by a tenth of the initial demand on success and rises by as much on failure, then the mood is
// clamped (a mood of 0 closes the talks; read the negotiation's closed flag afterwards). kNotAvailable,
// with nothing changed, for a closed or exhausted negotiation or a lawsuit the player does not have.
SMotionResult MakeMotion(SGame& game, SLawsuit* lawsuit, SNegotiationMotion motion);

enum class SOfferResult : uint8_t {
  kAccepted,     // the player paid the offer; the lawsuit has ended
  kCountered,    // the demand was lowered and a motion used; the talks may have closed
  kIgnored,      // below every band (or not above 0): nothing changed, no motion used
  kNotAvailable  // closed or exhausted talks, or not one of the player's cases to settle
};
// A counter offer in whole dollars. Accepted: the player pays the offer (not the demand), booked as legal
// costs, and the lawsuit ends. The ended lawsuit is handed to *accepted when the caller asks for it (the
// negotiation still shows it until it closes), and deleted at once otherwise.
SOfferResult MakeCounterOffer(SGame& game, SLawsuit* lawsuit, int32_t offer,
                              std::unique_ptr<SLawsuit>* accepted = nullptr);
// The offer typed into the counter-offer box: leading blanks, an optional sign, then decimal digits; a
// text that does not start so gives 0, and a number beyond 32 bits is held at the nearest bound.
int32_t ParseCounterOffer(const char* text);
