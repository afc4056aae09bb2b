// The texts the front-end screens show.
// Texts are single-byte Windows-1252 strings, byte-exact; each screen keeps its own namespace.
#pragma once

// Main menu.
namespace main_menu_texts {

}  // namespace main_menu_texts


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


// Credits.
namespace credits_texts {

}  // namespace credits_texts


// Load screens.
namespace load_texts {

}  // namespace load_texts


// Save screen.
namespace save_texts {

}  // namespace save_texts


// Options screens.
namespace options_texts {

}  // namespace options_texts


// In-game menu.
namespace in_game_menu_texts {

}  // namespace in_game_menu_texts
