// Destination rows of the legal, public relations and cheat screens, and the cheat dialog's hot-key rule.
#include "screens/management/cheat_dialog.h"
#include "screens/management/legal_screen.h"
#include "screens/management/public_relations_screen.h"
#include "screens/management/register.h"
#include "screens/newsroom/destinations.h"

void RegisterLegalScreens() {
  SetScreenMaker(SDestination::Legal, [](int) -> SScreen* { return new SLegalScreen; });
  SetScreenMaker(SDestination::PublicRelations, [](int) -> SScreen* { return new SPublicRelationsScreen; });
  SetScreenMaker(SDestination::CheatDialog, [](int) -> SScreen* { return new SCheatDialog; });
}

bool CheatDialogAllowed() { return CheatDialogAllowedNow(); }
