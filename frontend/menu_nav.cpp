// Going back to the main menu.
#include "frontend/menu_nav.h"

#include "frontend/stand_in_menu.h"
#include "screens/newsroom/screen.h"

void GoToMainMenu(SScreen* from) {
  if (from->GoTo(SDestination::MainMenu)) return;
  from->AppendSibling(CreateMainMenu());
  from->leaving = 1;
}
