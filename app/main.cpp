// Entry point of the game: picks the SDL backend and starts the shell.
#include "engine/shell.h"
#include "frontend/game_hooks.h"
#include "platform/sdl/sdl_platform.h"

int main() {
  SSdlPlatform backend;
  return RunGame(backend.platform, MakeGameShellHooks());
}
