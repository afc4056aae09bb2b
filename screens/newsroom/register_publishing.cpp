// Destination rows of the newsroom's publishing screens.
#include "screens/newsroom/destinations.h"
#include "screens/newsroom/register_groups.h"

void RegisterPublishingScreens() {}
