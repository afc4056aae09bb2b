// The texts the front-end screens show.
// Texts are single-byte Windows-1252 strings, byte-exact; each screen keeps its own namespace.
#pragma once

// Main menu.
namespace main_menu_texts {

}  // namespace main_menu_texts


// Game selection.
namespace game_select_texts {

}  // namespace game_select_texts


// Names screen.
namespace names_texts {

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
