// Going back to the main menu.
#include "frontend/menu_nav.h"

#include "screens/newsroom/screen.h"

void GoToMainMenu(SScreen* from) { from->GoTo(SDestination::MainMenu); }
