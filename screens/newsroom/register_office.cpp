// Destination rows of the newsroom's office screens.
#include "screens/newsroom/destinations.h"
#include "screens/newsroom/leads_turn_results_screen.h"
#include "screens/newsroom/office_screen.h"
#include "screens/newsroom/register_groups.h"

// Registers makers for the office and the leads turn results; each call of a maker builds a new
// screen and ignores the argument.
void RegisterOfficeScreens() {
  SetScreenMaker(SDestination::Office, [](int) -> SScreen* { return new SOfficeScreen; });
  SetScreenMaker(SDestination::LeadsTurnResults, [](int) -> SScreen* { return new SLeadsTurnResultsScreen; });
}
