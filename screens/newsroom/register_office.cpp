// Destination rows of the newsroom's office screens.
#include "screens/newsroom/destinations.h"
#include "screens/newsroom/register_groups.h"

void RegisterOfficeScreens() {}
