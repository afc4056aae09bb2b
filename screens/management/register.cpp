// The management screens' rows of the destination table, and the cheat dialog's hot-key rule.
#include "screens/management/register.h"

#include "model/company.h"
#include "model/game.h"
#include "screens/management/award_dialog.h"
#include "screens/management/cheat_dialog.h"
#include "screens/management/expansion_screen.h"
#include "screens/management/freelance_screen.h"
#include "screens/management/legal_screen.h"
#include "screens/management/public_relations_screen.h"
#include "screens/management/reports_screen.h"
#include "screens/management/shop_screen.h"
#include "screens/management/staff_screen.h"
#include "screens/management/trophy_screen.h"
#include "screens/newsroom/destinations.h"

// Hands the destination table one maker per management screen, so that a screen can be built from
// its SDestination value. Each maker returns a new object as a raw pointer, which leaves its
// ownership to the caller. The int argument is ignored except by the award dialog's maker, which
// uses it to pick one of the player's awards.
void RegisterManagementScreens() {
  SetScreenMaker(SDestination::Staff, [](int) -> SScreen* { return new SStaffScreen; });
  SetScreenMaker(SDestination::Shop, [](int) -> SScreen* { return new SShopScreen; });
  SetScreenMaker(SDestination::Expansion, [](int) -> SScreen* { return new SExpansionScreen; });
  SetScreenMaker(SDestination::TrophyCase, [](int) -> SScreen* { return new STrophyScreen; });
  SetScreenMaker(SDestination::Reports, [](int) -> SScreen* { return new SReportsScreen; });
  SetScreenMaker(SDestination::Freelance, [](int) -> SScreen* { return new SFreelanceScreen; });
  SetScreenMaker(SDestination::Legal, [](int) -> SScreen* { return new SLegalScreen; });
  SetScreenMaker(SDestination::PublicRelations, [](int) -> SScreen* { return new SPublicRelationsScreen; });
  SetScreenMaker(SDestination::CheatDialog, [](int) -> SScreen* { return new SCheatDialog; });
  // The argument is the award's index in the player's list of awards.
  SetScreenMaker(SDestination::AwardDialog, [](int index) -> SScreen* {
    // Read when the maker runs, not at registration, so the rows can be filled before there is a
    // player.
    SCompany* player = GetGame()->player;
    // The tests run left to right: the null player first, then the negative index before the cast,
    // where -1 would become a huge size_t. With 3 awards, 0 to 2 pick one, and 3 gives a dialog
    // with a null award.
    SAward* award = player && index >= 0 && static_cast<size_t>(index) < player->awards.size() ? player->awards[index]
                                                                                             : nullptr;
    return new SAwardDialog(award);
  });
}

// Forwards to the cheat dialog's own rule, so callers need only this small header.
bool CheatDialogAllowed() { return CheatDialogAllowedNow(); }
