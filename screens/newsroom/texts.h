// The texts the newsroom screens show.
// Texts are single-byte Windows-1252 strings, byte-exact; each screen keeps its own namespace.
#pragma once

// HUD bar and end of turn.
namespace hud_texts {

}  // namespace hud_texts


// Office and its risk-event box.
namespace office_texts {

}  // namespace office_texts


// Lead lists and lead cards.
namespace lead_card_texts {

}  // namespace lead_card_texts


// Leads turn results and the photo disposal box.
namespace leads_turn_texts {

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
// A photo's own figures.
inline constexpr const char* kPhotoHover = " A: %i B: %i C: %i D: %i T: %i%% ";
// Status hover texts by lead state; none for a fading lead.
inline constexpr const char* kStatusHover[6] = {" Researched ", " New ", nullptr, " Last Turn ",
                                                " Researched / Last Turn ", " Expired "};
// Difficulty words by start difficulty 0..10; none outside 1..10.
inline constexpr const char* kDifficultyHover[11] = {nullptr,  " Very Easy ", " Very Easy ", " Easy ",
                                                     " Easy ", " Average ",   " Average ",   " Hard ",
                                                     " Hard ", " Very Hard ", " Very Hard "};
}  // namespace investigation_texts


// Lead details and the story word game.
namespace lead_details_texts {

// The word categories by category number; entry 0 is empty.
inline constexpr int kWordCategoryCount = 62;
inline constexpr const char* kWordCategoryNames[kWordCategoryCount] = {
    "",
    "A Number", "Activity", "Adjective", "Adverb (-ly)", "Animal", "Animals", "Aquatic Animal",
    "Article of Clothing", "Articles of Clothing", "Body Part", "Body Parts", "Building", "Buildings", "City",
    "Color", "Country", "Dead Celebrity", "Electric Appliance", "Emotion", "Family Member", "Family Members",
    "Female Celebrity", "Former President", "Furniture", "Furniture (Plural)", "Game", "Group of People",
    "Historical Figure", "Last Name", "Length of Time", "Liquid", "Location", "Male Celebrity", "Man's Name",
    "Movie", "Mythical Creature", "Mythical Creatures", "Nationality", "Natural Disaster", "Natural Disasters",
    "Object", "Objects", "Organization", "Percentage", "Person's Name", "Planet", "Politician",
    "Verb (Present)", "Profession", "Professions", "Room in House", "Season", "Sickness", "Store Name",
    "Time Period", "TV Show", "Type of Food", "Types of Food", "Verb Ending in -ed", "Verb Ending in -ing",
    "Woman's Name",
};
}  // namespace lead_details_texts


// Paper assembly, publishing and issue assembly.
namespace assembly_texts {

}  // namespace assembly_texts


// Newsstand.
namespace newsstand_texts {

}  // namespace newsstand_texts


// Publishing results.
namespace publishing_results_texts {

}  // namespace publishing_results_texts


// Bankruptcy notices and game over.
namespace notice_texts {

}  // namespace notice_texts


// Archive and issue viewers.
namespace archive_texts {

}  // namespace archive_texts


// Tutorial box and objectives.
namespace tutorial_texts {

}  // namespace tutorial_texts
