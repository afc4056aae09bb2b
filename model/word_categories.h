// The word game's category names by category number; entry 0 is empty. The word compiler checks the word
// sources against them, and the word game shows them.
#pragma once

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
