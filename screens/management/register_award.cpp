// Destination row of the award dialog.
#include "screens/management/register.h"
#include "screens/newsroom/destinations.h"

void RegisterAwardScreens() {}
