// The texts the front-end screens show.
// Texts are single-byte Windows-1252 strings, byte-exact; each screen keeps its own namespace.
// The texts drawn into pictures are not here: the exit, save and load questions, the menus' button labels,
// the scenario, lesson and difficulty descriptions and the credits live in the picture manifests
// (media/pictures/manifest/*.txt).
#pragma once

// The main menu, the credits and the options screens show only their pictures.


// Game selection.
namespace game_select_texts {
// The tutorial's own paper.
inline constexpr const char* kTutorialCompany = "Tutorial Company";
}  // namespace game_select_texts


// Names screen.
namespace names_texts {
// The name field's prompt; accepted as the name when OK is pressed before any key.
inline constexpr const char* kPrompt = "Company Name";
// The masthead counter: the identity shown and the number of identities.
inline constexpr const char* kImageCounter = "Image %i of %i";
}  // namespace names_texts


// Load screens.
namespace load_texts {
inline constexpr const char* kPageLabel = "Page %i of %i";
inline constexpr const char* kNoFile = "No File";
// A slot whose file does not hold together: listed, never loaded.
inline constexpr const char* kDamaged = "Damaged File";
}  // namespace load_texts


// Save screen.
namespace save_texts {
// Under the list when a slot could not be written (the slot keeps what it held).
inline constexpr const char* kWriteFailed = "The game could not be saved in this slot.";
}  // namespace save_texts


// In-game menu.
namespace in_game_menu_texts {
inline constexpr const char* kIssueNumber = "Issue Number %i";
inline constexpr const char* kWeekdays[5] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
}  // namespace in_game_menu_texts
