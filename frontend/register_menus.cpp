// Destination rows of the load, save and options screens and the in-game menu.
#include "frontend/register.h"
#include "screens/newsroom/destinations.h"

void RegisterMenuScreens() {}
