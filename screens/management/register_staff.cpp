// Destination rows of the staff, shop, expansion, trophy, reports and freelance screens.
#include "screens/management/register.h"
#include "screens/newsroom/destinations.h"

void RegisterStaffScreens() {}
