// Destination row of the award dialog.
#include "model/company.h"
#include "model/game.h"
#include "screens/management/award_dialog.h"
#include "screens/management/register.h"
#include "screens/newsroom/destinations.h"

void RegisterAwardScreens() {
  // The argument is the award's index in the player's list of awards.
  SetScreenMaker(SDestination::AwardDialog, [](int index) -> SScreen* {
    SCompany* player = GetGame()->player;
    SAward* award = player && index >= 0 && static_cast<size_t>(index) < player->awards.size() ? player->awards[index]
                                                                                             : nullptr;
    return new SAwardDialog(award);
  });
}
