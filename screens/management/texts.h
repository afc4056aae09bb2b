// The texts the management screens show.
// Texts are single-byte Windows-1252 strings, byte-exact; each screen keeps its own namespace.
#pragma once

// Staff management, hiring and firing.
namespace staff_texts {

}  // namespace staff_texts


// Trophy case.
namespace trophy_texts {

}  // namespace trophy_texts


// Shop.
namespace shop_texts {

}  // namespace shop_texts


// Building expansion.
namespace expansion_texts {

}  // namespace expansion_texts


// Reports.
namespace reports_texts {

}  // namespace reports_texts


// Freelance reporter.
namespace freelance_texts {

}  // namespace freelance_texts


// Legal defense and negotiation.
namespace legal_texts {
inline constexpr const char* kPageFormat = "Page %i of %i";
inline constexpr const char* kWinChanceFormat = "%i%%";
inline constexpr const char* kMotionsLeft = "Motions left: %i.";
inline constexpr const char* kThreatWorked = "The threat appeared to work.  Motions left: %i.";
inline constexpr const char* kThreatFailed = "The threat did not appear to work.  Motions left: %i.";
inline constexpr const char* kComplimentWorked = "The compliment appeared to work.  Motions left: %i.";
inline constexpr const char* kComplimentFailed = "The compliment did not appear to work.  Motions left: %i.";
inline constexpr const char* kSoothingWorked = "The soothing appeared to work.  Motions left: %i.";
inline constexpr const char* kSoothingFailed = "The soothing did not appear to work.  Motions left: %i.";
inline constexpr const char* kOfferAccepted = "The plantiff has accepted your offer.";
inline constexpr const char* kOfferCountered = "The plantiff has countered your offer.  Motions left: %i.";
inline constexpr const char* kNegotiationClosed = "The negotiations are now closed and the plantiff will not settle.";
inline constexpr const char* kOfferHelp =
    "Enter a counter offer in the box, and hit this to see if the plaintiff accepts.";
inline constexpr const char* kThreatenHelp =
    "Threaten the plaintiff, and hope they are intimidated instead of angered.";
inline constexpr const char* kComplimentHelp =
    "Give the plaintiff a compliment, and hope they don't see straight through your shallow words.";
inline constexpr const char* kSootheHelp =
    "Try to soothe the plaintiff, and hope your attempts relax them instead of irritate them.";
// Shown over the apology button of a lawsuit whose verdict is in (it can no longer be apologised away).
inline constexpr const char* kVerdictIn = " Verdict given ";

}  // namespace legal_texts


// Public relations.
namespace pr_texts {
inline constexpr const char* kPunishmentFormat = "$%i fine, %i turn(s) without %s.";
inline constexpr const char* kEspionage = "Espionage";
inline constexpr const char* kSabotage = "Sabotage";
inline constexpr const char* kChanceFormat = "%i%%";
// "<act> is currently being carried out against <paper>.  Click CANCEL ..." (the names are filled in as text).
inline constexpr const char* kRunningMiddle = " is currently being carried out against ";
inline constexpr const char* kRunningEnd =
    ".  Click CANCEL to cancel this action. Please note, you will not be refunded your fee.";
inline constexpr const char* kBanFormat = "You may not perform any subversive actions for %i week(s).";

}  // namespace pr_texts


// Cheat dialog.
namespace cheat_texts {

}  // namespace cheat_texts


// Award dialog.
namespace award_texts {

}  // namespace award_texts
