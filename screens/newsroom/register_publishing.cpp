// Destination rows of the newsroom's publishing screens.
#include "model/game.h"
#include "screens/newsroom/bankruptcy_notices.h"
#include "screens/newsroom/destinations.h"
#include "screens/newsroom/game_over_screen.h"
#include "screens/newsroom/newsstand_screen.h"
#include "screens/newsroom/paper_assembly_screen.h"
#include "screens/newsroom/publishing_results_screen.h"
#include "screens/newsroom/register_groups.h"

void RegisterPublishingScreens() {
  SetScreenMaker(SDestination::PaperAssembly, [](int) -> SScreen* { return new SPaperAssemblyScreen; });
  SetScreenMaker(SDestination::Newsstand, [](int) -> SScreen* { return new SNewsstandScreen; });
  SetScreenMaker(SDestination::PublishingResults, [](int) -> SScreen* { return new SPublishTurnResultsScreen; });
  // The argument is the competitor slot 0..3.
  SetScreenMaker(SDestination::BankruptcyNotice, [](int slot) -> SScreen* {
    return new SCompetitorBankruptDialog(GetGame()->Company(slot >= 0 && slot < kCompetitorSlots ? slot : 0));
  });
  // The argument is 1 for a won game, 0 for a lost one.
  SetScreenMaker(SDestination::GameOver, [](int won) -> SScreen* { return new SGameOverScreen(won ? 1 : 0); });
}
