// Destination rows of the main menu, game selection, names and credits screens.
#include "frontend/credits_screen.h"
#include "frontend/game_select_screen.h"
#include "frontend/main_menu_screen.h"
#include "frontend/names_screen.h"
#include "frontend/register.h"
#include "screens/newsroom/destinations.h"

void RegisterFrontDoorScreens() {
  SetScreenMaker(SDestination::MainMenu, [](int) -> SScreen* { return new SMainMenuScreen; });
  // A lesson just finished opens the tutorials tab on the next one; -1 (any negative) the first tab.
  SetScreenMaker(SDestination::GameSelect, [](int lesson) -> SScreen* {
    return lesson < 0 ? new SGameSelectScreen : new SGameSelectScreen(lesson);
  });
  SetScreenMaker(SDestination::Names, [](int) -> SScreen* { return new SNamesScreen; });
  SetScreenMaker(SDestination::Credits, [](int) -> SScreen* { return new SCreditsScreen; });
}
