// Destination rows of the legal, public relations and cheat screens, and the cheat dialog's hot-key rule.
#include "screens/management/register.h"
#include "screens/newsroom/destinations.h"

void RegisterLegalScreens() {}

bool CheatDialogAllowed() { return false; }
