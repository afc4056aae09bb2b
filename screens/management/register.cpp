// The management screens' rows of the destination table.
#include "screens/management/register.h"

void RegisterManagementScreens() {
  RegisterStaffScreens();
  RegisterLegalScreens();
  RegisterAwardScreens();
}
