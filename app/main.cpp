// Entry point of the game: picks the SDL backend and starts the shell.
#include "engine/shell.h"
#include "frontend/stand_in_menu.h"
#include "platform/sdl/sdl_platform.h"

int main() {
  SSdlPlatform backend;
  SShellHooks hooks;
  hooks.makeMainMenu = CreateMainMenu;
  // management: hooks.cheatDialogAllowed and hooks.makeCheatDialog (the cheat dialog's hot key) go here
  return RunGame(backend.platform, hooks);
}
