// Destination rows of the legal, public relations and cheat screens, and the cheat dialog's hot-key rule.
#include "screens/management/legal_screen.h"
#include "screens/management/register.h"
#include "screens/newsroom/destinations.h"

void RegisterLegalScreens() {
  SetScreenMaker(SDestination::Legal, [](int) -> SScreen* { return new SLegalScreen; });
}

bool CheatDialogAllowed() { return false; }
