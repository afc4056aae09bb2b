// The front end's rows of the destination table.
#include "frontend/register.h"

void RegisterFrontendScreens() {
  RegisterFrontDoorScreens();
  RegisterMenuScreens();
}
