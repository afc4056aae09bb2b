// The game's shell hooks.
#include "frontend/game_hooks.h"

#include <string>

#include "engine/node.h"
#include "frontend/register.h"
#include "model/game.h"
#include "model/player_stories.h"
#include "model/word_file.h"
#include "screens/management/register.h"
#include "screens/newsroom/destinations.h"
#include "screens/newsroom/register.h"
#include "screens/newsroom/screen.h"

namespace {
// Connects the game to the shell through a set of plain functions: opening and closing the word
// file, making the main menu and the cheat dialog, and releasing the game's data. Screens are made
// only when the shell calls for them. Opening the word file writes error on failure alone and
// leaves it untouched on success.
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

SNode* MakeMainMenu() { return MakeScreen(SDestination::MainMenu); }

SNode* MakeCheatDialog() { return MakeScreen(SDestination::CheatDialog); }
}  // namespace

void RegisterAllScreens() {
  RegisterNewsroomScreens();
  RegisterManagementScreens();
  RegisterFrontendScreens();
}

SShellHooks MakeGameShellHooks() {
  // Comes first because the main menu and cheat dialog hooks make their screens by destination,
  // which relies on the filled table.
  RegisterAllScreens();
  SShellHooks hooks;
  hooks.makeMainMenu = MakeMainMenu;
  hooks.openWordFile = OpenGameWordFile;
  hooks.closeWordFile = CloseWordFile;
  hooks.releaseGame = ReleaseGameModel;
  hooks.cheatDialogAllowed = CheatDialogAllowed;
  hooks.makeCheatDialog = MakeCheatDialog;
  return hooks;
}
