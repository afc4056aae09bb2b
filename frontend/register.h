// The front end's rows of the destination table.
#pragma once

// Fills the front-end rows.
void RegisterFrontendScreens();

// The groups of rows, each filled in its own file.
// Main menu, game selection, names, credits.
void RegisterFrontDoorScreens();
// Load and save screens, options screens, in-game menu.
void RegisterMenuScreens();
