// Entry point of the game: picks the SDL backend and starts the shell.
#include "engine/shell.h"
#include "frontend/stand_in_menu.h"
#include "model/game.h"
#include "model/player_stories.h"
#include "model/word_file.h"
#include "platform/sdl/sdl_platform.h"

namespace {

bool OpenGameWordFile(std::string& error) {
  if (OpenWordFile("media\\final.wrd")) return true;
  error = WordFileError();
  return false;
}

// The game's photos and the player stories' own photos are sprites: they go before the bitmap cache.
void ReleaseGameModel() {
  DeleteGame();
  ReleaseUserContent();
}

}  // namespace

int main() {
  SSdlPlatform backend;
  SShellHooks hooks;
  hooks.makeMainMenu = CreateMainMenu;
  hooks.openWordFile = OpenGameWordFile;
  hooks.closeWordFile = CloseWordFile;
  hooks.releaseGame = ReleaseGameModel;
  // management: hooks.cheatDialogAllowed and hooks.makeCheatDialog (the cheat dialog's hot key) go here
  return RunGame(backend.platform, hooks);
}
