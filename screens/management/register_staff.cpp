// Destination rows of the staff, shop, expansion, trophy, reports and freelance screens.
#include "screens/management/expansion_screen.h"
#include "screens/management/freelance_screen.h"
#include "screens/management/register.h"
#include "screens/management/reports_screen.h"
#include "screens/management/shop_screen.h"
#include "screens/management/staff_screen.h"
#include "screens/management/trophy_screen.h"
#include "screens/newsroom/destinations.h"

// Registers makers for six management screens in the destination table. Each maker is a lambda
// without captures that ignores its int argument and returns a new screen as a raw pointer, so the
// caller takes over its ownership. Nothing is built here; a screen's constructor runs when its
// maker is called.
void RegisterStaffScreens() {
  SetScreenMaker(SDestination::Staff, [](int) -> SScreen* { return new SStaffScreen; });
  SetScreenMaker(SDestination::Shop, [](int) -> SScreen* { return new SShopScreen; });
  SetScreenMaker(SDestination::Expansion, [](int) -> SScreen* { return new SExpansionScreen; });
  SetScreenMaker(SDestination::TrophyCase, [](int) -> SScreen* { return new STrophyScreen; });
  SetScreenMaker(SDestination::Reports, [](int) -> SScreen* { return new SReportsScreen; });
  SetScreenMaker(SDestination::Freelance, [](int) -> SScreen* { return new SFreelanceScreen; });
}
