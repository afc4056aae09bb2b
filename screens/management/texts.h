// The texts the management screens show.
// Texts are single-byte Windows-1252 strings, byte-exact; each screen keeps its own namespace.
// The texts drawn into pictures are not here: the box questions and notices (purchase, fire, staff limit,
// apology, settlement, the act under way, the ban, the award, the cheat box), the button labels, the item
// and act descriptions of the backgrounds live in the picture manifests (media/pictures/manifest/*.txt).
#pragma once

// Staff management, hiring and firing.
namespace staff_texts {
inline constexpr const char* kSortTooltips[8] = {
    " Sort Alphabetically ",   " Sort by Assigned ", " Sort by Pay Per Week ", " Sort by Amusement ",
    " Sort by Believability ", " Sort by Credibility ", " Sort by Drama ",
    " Sort by Reporting / Photography Skill "};
inline constexpr const char* kPageFormat = "Page %i of %i";
inline constexpr const char* kNoLead = "No lead assigned.";
inline constexpr const char* kNoPrerequisites = "No prerequisites.";
inline constexpr const char* kNeedsSuv = "To hire this person, you must own the SUV.";
inline constexpr const char* kNeedsHelicopter = "To hire this person, you must own the Helicopter.";
inline constexpr const char* kNeedsJet = "To hire this person, you must own the Private Jet.";
inline constexpr const char* kNeedsMotorcycle = "To hire this person, you must own the Motorcycle.";
inline constexpr const char* kNeedsSportsCar = "To hire this person, you must own the Sports Car.";
}  // namespace staff_texts


// Trophy case.
namespace trophy_texts {
inline constexpr const char* kTitleFormat = "%s - %s";
inline constexpr const char* kLevelWords[3] = {"Bronze", "Silver", "Gold"};
inline constexpr const char* kUnknownReward = "?";
}  // namespace trophy_texts


// Shop.
namespace shop_texts {
inline constexpr const char* kClickForDescription = "Click on any item for its description.";
inline constexpr const char* kRequiredSizeFormat = "Required company size to buy this item: %i.";
inline constexpr const char* kPurchased = "PURCHASED";
}  // namespace shop_texts


// Building expansion.
namespace expansion_texts {
inline constexpr const char* kSizeNames[5] = {"Small", "Medium", "Large", "Huge", "Massive"};
inline constexpr const char* kNotApplicable = "N/A";
}  // namespace expansion_texts


// Reports.
namespace reports_texts {
inline constexpr const char* kNoDataYet = "No Data Yet";
inline constexpr const char* kSeriesLabels[9][11] = {
    {"$2m", "$1.8m", "$1.6m", "$1.4m", "$1.2m", "$1.0m", "$800k", "$600k", "$400k", "$200k", "$0"},
    {"$200k", "$180k", "$160k", "$140k", "$120k", "$100k", "$80k", "$60k", "$40k", "$20k", "$0"},
    {"$900k", "$800k", "$700k", "$600k", "$500k", "$400k", "$300k", "$200k", "$100k", "$0", "$-100k"},
    {"500k", "450k", "400k", "350k", "300k", "250k", "200k", "150k", "100k", "50k", "0"},
    {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10", "0"},
    {"$9m", "$8m", "$7m", "$6m", "$5m", "$4m", "$3m", "$2m", "$1m", "$0", "$-1m"},
    {"$500k", "$450k", "$400k", "$350k", "$300k", "$250k", "$200k", "$150k", "$100k", "$50k", "$0"},
    {"$500k", "$450k", "$400k", "$350k", "$300k", "$250k", "$200k", "$150k", "$100k", "$50k", "$0"},
    {"$500k", "$450k", "$400k", "$350k", "$300k", "$250k", "$200k", "$150k", "$100k", "$50k", "$0"},
};
}  // namespace reports_texts


// Freelance reporter.
namespace freelance_texts {
inline constexpr const char* kHard = " Hard ";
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


// The cheat dialog and the award dialog show only their pictures.
