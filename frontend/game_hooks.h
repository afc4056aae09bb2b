// What the game program gives the shell: every screen registered, the word file, the main menu, the
// cheat dialog's hot key and the release of the game model. The program and the screen tests share it.
#pragma once
#include "engine/shell.h"

// Fills the whole destination table (newsroom, management, front end).
void RegisterAllScreens();
// The shell hooks of the game; registers every screen first.
SShellHooks MakeGameShellHooks();
