// Destination rows of the main menu, game selection, names and credits screens.
#include "frontend/register.h"
#include "screens/newsroom/destinations.h"

void RegisterFrontDoorScreens() {}
