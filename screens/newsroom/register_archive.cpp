// Destination rows of the newsroom's archive screens.
#include "screens/newsroom/destinations.h"
#include "screens/newsroom/register_groups.h"

void RegisterArchiveScreens() {}
