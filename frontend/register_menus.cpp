// Destination rows of the load, save and options screens and the in-game menu.
#include "frontend/in_game_menu.h"
#include "frontend/load_screens.h"
#include "frontend/options_screen.h"
#include "frontend/register.h"
#include "frontend/save_screen.h"
#include "screens/newsroom/destinations.h"

// Sets the makers of six destinations, each ignoring its int argument and returning a newly
// allocated screen. RegisterFrontendScreens sets the same six rows with the same makers, so a
// change to a row here has to be made there as well.
void RegisterMenuScreens() {
  SetScreenMaker(SDestination::LoadGame, [](int) -> SScreen* { return new SLoadGameScreen; });
  SetScreenMaker(SDestination::InGameLoad, [](int) -> SScreen* { return new SInGameLoadScreen; });
  SetScreenMaker(SDestination::SaveGame, [](int) -> SScreen* { return new SSaveGameScreen; });
  SetScreenMaker(SDestination::Options, [](int) -> SScreen* { return new SOptionsScreen; });
  SetScreenMaker(SDestination::InGameMenu, [](int) -> SScreen* { return new SInGameMenuScreen; });
  SetScreenMaker(SDestination::InGameOptions, [](int) -> SScreen* { return new SInGameOptionsScreen; });
}
