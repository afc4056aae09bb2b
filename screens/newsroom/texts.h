// The texts the newsroom screens show.
// Texts are single-byte Windows-1252 strings, byte-exact; each screen keeps its own namespace.
// The texts drawn into pictures (the boxes' questions and notices, their button labels, the titles and the
// column headings of the backgrounds) are not here: they live in the picture manifests,
// media/pictures/manifest/*.txt, with the pictures that show them.
#pragma once

#include "model/word_categories.h"

// HUD bar and end of turn: the buttons' tooltips, then the two gauges'. The end-of-turn and idle-staff
// questions are drawn into their box pictures.
namespace hud_texts {
inline constexpr const char* kOptions = " Options ";
inline constexpr const char* kObjectives = " Objectives ";
inline constexpr const char* kArchives = " Archives ";
inline constexpr const char* kInvestigation = " Investigation ";
inline constexpr const char* kStaff = " Staff Management ";
inline constexpr const char* kReports = " Reports ";
inline constexpr const char* kTrophyCase = " Trophy Case ";
inline constexpr const char* kShopping = " Shopping ";
inline constexpr const char* kExpansion = " Expansion ";
inline constexpr const char* kLegal = " Legal Defense ";
inline constexpr const char* kPublicRelations = " Public Relations ";
inline constexpr const char* kFreelance = " Freelance Reporter ";
inline constexpr const char* kFame = " Fame ";
inline constexpr const char* kPerception = " Public Perception ";
}  // namespace hud_texts


// Office and its risk-event box.
namespace office_texts {
// Room tooltips, by room.
inline constexpr const char* kRoomTooltips[10] = {
    " Buy upgrades and new equipment ",
    " Hire and fire staff ",
    " View your current lawsuits ",
    " Buy freelance leads ",
    " See financial information ",
    " Perform espionage and sabotage on your competitors ",
    " Investigate leads ",
    " Upgrade your office and paper ",
    " See trophies you have won ",
    " View old issues of your tabloid ",
};
}  // namespace office_texts


// Lead lists and lead cards.
namespace lead_card_texts {
// Hover texts of the status icon, by lead state (none for a fading lead).
inline constexpr const char* kStatusResearched = " Researched ";
inline constexpr const char* kStatusNew = " New ";
inline constexpr const char* kStatusLastTurn = " Last Turn ";
inline constexpr const char* kStatusResearchedLastTurn = " Researched / Last Turn ";
inline constexpr const char* kStatusExpired = " Expired ";
// Hover texts over the difficulty column.
inline constexpr const char* kVeryEasy = " Very Easy ";
inline constexpr const char* kEasy = " Easy ";
inline constexpr const char* kAverage = " Average ";
inline constexpr const char* kHard = " Hard ";
inline constexpr const char* kVeryHard = " Very Hard ";
// A photo's own figures, over its thumbnail.
inline constexpr const char* kPhotoFigures = " A: %i B: %i C: %i D: %i T: %i%% ";
}  // namespace lead_card_texts


// Leads turn results and the photo disposal box.
namespace leads_turn_texts {
inline constexpr const char* kResearchStatus = "Research Status:    A     B     C     D     %";
inline constexpr const char* kNewPhoto = "New Photo Generated!";
inline constexpr const char* kPageOf = "Page %i of %i";
}  // namespace leads_turn_texts


// Investigation and its staff actions.
namespace investigation_texts {

// Staff header tooltips, in the order name, assigned, A, B, C, D, main skill, pay.
inline constexpr const char* kStaffSortLabels[8] = {
    " Sort Alphabetically ", " Sort by Assigned ",     " Sort by Amusement ",
    " Sort by Believability ", " Sort by Credibility ", " Sort by Drama ",
    " Sort by Reporting / Photography Skill ", " Sort by Pay Per Week ",
};
// Lead header tooltips, from left to right.
inline constexpr const char* kLeadSortLabels[10] = {
    " Sort by Lead Status ", " Sort by Lead Name ", " Sort by Number of Photos ", " Sort by Assigned ",
    " Sort by Amusement ",   " Sort by Believability ", " Sort by Credibility ", " Sort by Drama ",
    " Sort by Truth % ",     " Sort by Difficulty ",
};
inline constexpr const char* kPageLabel = "Page %i of %i";

}  // namespace investigation_texts


// Lead details and the story word game.
namespace lead_details_texts {

// The word categories by category number; entry 0 is empty.
using ::kWordCategoryCount;
using ::kWordCategoryNames;
}  // namespace lead_details_texts


// Paper assembly, publishing and issue assembly.
namespace assembly_texts {
inline constexpr const char* kSortLabels[8] = {
    " Sort by Lead Status ",  " Sort by Lead Name ", " Sort by Amusement ", " Sort by Believability ",
    " Sort by Credibility ",  " Sort by Drama ",     " Sort by Truth % ",   " Sort by Difficulty "};
// By lead state 0..5; none for a fading lead.
inline constexpr const char* kStatusTexts[6] = {" Researched ", " New ", nullptr, " Last Turn ",
                                                " Researched / Last Turn ", " Expired "};
inline constexpr const char* kPageOfPages = "Page %i of %i";
}  // namespace assembly_texts


// Newsstand.
namespace newsstand_texts {
inline constexpr const char* kPrice = "$%.2f";
inline constexpr const char* kIncome = "$%s";
}  // namespace newsstand_texts


// Publishing results.
namespace publishing_results_texts {
inline constexpr const char* kCaseWon = "You won the case involving \"%s\"!";
inline constexpr const char* kCaseLost = "You lost $%i over the case involving \"%s\".";
inline constexpr const char* kPageOfPages = "Page %i of %i";
}  // namespace publishing_results_texts


// Bankruptcy notices and game over.
namespace notice_texts {
inline constexpr const char* kLastChance =
    "This is your last chance.  If you don't make some money by the end of this publishing turn, you will lose "
    "the game.";
inline constexpr const char* kTurnsLeft =
    "If you don't pull your company's finances out of the negative in %i turn(s), you will go bankrupt.";
inline constexpr const char* kRankTitles[11] = {
    "Typing Monkey - Abysmal", "Swamp Dweller - Horrible", "Plinkorb Weskr - Bad",  "UFO Chaser - Shoddy",
    "Celebrity Stalker - Mediocre", "Penguin Herder - Decent", "Talk of the Town - Good", "Gossip Guru - Great",
    "Media Mogul - Awesome", "Rumorvale - Master", "Amazing Cheat!"};
inline constexpr const char* kSizeWords[5] = {"Small", "Medium", "Large", "Huge", "Massive"};
}  // namespace notice_texts


// Archive and issue viewers.
namespace archive_texts {
inline constexpr const char* kPageLabel = "Page %i of %i";
inline constexpr const char* kSaveAsHtmlTooltip = " Save As HTML ";
inline constexpr const char* kViewPaperTooltip = " View Paper ";
// Over the saved-as-HTML notice when the page itself could not be written.
inline constexpr const char* kExportFailed = "The page could not be written.";
}  // namespace archive_texts


// Tutorial box and objectives.
namespace tutorial_texts {
// Objectives: the scenario goal by the scenario's type.
inline constexpr const char* kScenarioGoals[8] = {
    "Receive the Grombalven Award.",
    "Raise Public Perception to above Zero.",
    "Earn Ten Million Dollars.",
    "Publish a full 10 page issue with perfect stories.",
    "Buy a private jet.",
    "Successfully sabotage competitors\x92 computers three times.",
    "Get a cumulative total of 1,000,000 subscribers.",
    "Win any four awards.",
};
// Objectives: the six Enterprise goals of each level (1 to 3).
inline constexpr const char* kEnterpriseGoals[3][6] = {
    {"Get a 'Grombalven' Award \x96 Bronze", "Get cash reserves of $100,000",
     "Publish a Perfect Issue \x96 Two Pages", "Buy a Motorbike", "Three Successful Acts of Espionage / Sabotage",
     "Get cumulative total of 10,000 Subscribers"},
    {"Get a 'Grombalven' Award \x96 Silver", "Get cash reserves of $1,000,000",
     "Publish a Perfect Issue \x96 Six Pages", "Buy a SUV", "Three Successful Acts of Espionage / Sabotage",
     "Get cumulative total of 75,000 Subscribers"},
    {"Get a 'Grombalven' Award \x96 Gold", "Get cash reserves of $5,000,000",
     "Publish a Perfect Issue \x96 Ten Pages", "Buy a Private Jet", "Three Successful Acts of Espionage / Sabotage",
     "Get cumulative total of 200,000  Subscribers"},
};
inline constexpr const char* kFreePlayLine = "HAVE FUN!!!  If your money is in the negative for three turns, you lose!";
}  // namespace tutorial_texts
