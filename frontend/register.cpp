// The front end's rows of the destination table.
#include "frontend/register.h"

#include "frontend/credits_screen.h"
#include "frontend/game_select_screen.h"
#include "frontend/in_game_menu.h"
#include "frontend/load_screens.h"
#include "frontend/main_menu_screen.h"
#include "frontend/names_screen.h"
#include "frontend/options_screen.h"
#include "frontend/save_screen.h"
#include "screens/newsroom/destinations.h"

// Fills the table that turns a destination into a screen: each row pairs an SDestination with a
// small function that allocates the screen and returns the pointer. Nothing is built here; a
// screen comes into being when its maker is called. Makers take one int, which only the GameSelect
// row reads.
void RegisterFrontendScreens() {
  SetScreenMaker(SDestination::MainMenu, [](int) -> SScreen* { return new SMainMenuScreen; });
  // A lesson just finished opens the tutorials tab on the next one; -1 (any negative) the first tab.
  SetScreenMaker(SDestination::GameSelect, [](int lesson) -> SScreen* {
    // Lesson 0 counts as a lesson and is passed on; only values below zero take the constructor
    // without an argument.
    return lesson < 0 ? new SGameSelectScreen : new SGameSelectScreen(lesson);
  });
  SetScreenMaker(SDestination::Names, [](int) -> SScreen* { return new SNamesScreen; });
  SetScreenMaker(SDestination::Credits, [](int) -> SScreen* { return new SCreditsScreen; });
  SetScreenMaker(SDestination::LoadGame, [](int) -> SScreen* { return new SLoadGameScreen; });
  SetScreenMaker(SDestination::InGameLoad, [](int) -> SScreen* { return new SInGameLoadScreen; });
  SetScreenMaker(SDestination::SaveGame, [](int) -> SScreen* { return new SSaveGameScreen; });
  // Derives from the InGameOptions row's class and overrides GoBack, so swapping the two rows
  // would lead OK and Cancel to the wrong menu.
  SetScreenMaker(SDestination::Options, [](int) -> SScreen* { return new SOptionsScreen; });
  SetScreenMaker(SDestination::InGameMenu, [](int) -> SScreen* { return new SInGameMenuScreen; });
  SetScreenMaker(SDestination::InGameOptions, [](int) -> SScreen* { return new SInGameOptionsScreen; });
}
