// Destination rows of the newsroom's investigation screens.
#include "model/company.h"
#include "model/game.h"
#include "screens/newsroom/destinations.h"
#include "screens/newsroom/investigation_screen.h"
#include "screens/newsroom/lead_details_screen.h"
#include "screens/newsroom/register_groups.h"

namespace {
// The player's lead at index, or null when the game holds no such lead.
SLead* PlayerLead(int index) {
  SCompany* player = GetGame()->player;
  if (!player || index < 0 || static_cast<size_t>(index) >= player->leads.size()) return nullptr;
  return player->leads[static_cast<size_t>(index)];
}
}  // namespace

void RegisterInvestigationScreens() {
  SetScreenMaker(SDestination::Investigation, [](int) -> SScreen* { return new SInvestigationScreen; });
  SetScreenMaker(SDestination::LeadDetails, [](int index) -> SScreen* {
    SLead* lead = PlayerLead(index);
    return lead ? new SLeadDetailsScreen(lead) : nullptr;
  });
  SetScreenMaker(SDestination::LeadDetailsNoHud, [](int index) -> SScreen* {
    SLead* lead = PlayerLead(index);
    return lead ? new SLeadDetailsNoHudScreen(lead) : nullptr;
  });
}
