// Destination rows of the newsroom's investigation screens.
#include "screens/newsroom/destinations.h"
#include "screens/newsroom/register_groups.h"

void RegisterInvestigationScreens() {}
