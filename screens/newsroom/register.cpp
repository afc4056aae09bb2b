// The newsroom's rows of the destination table: every newsroom screen is built here and only here.
#include "screens/newsroom/register.h"

#include "model/company.h"
#include "model/game.h"
#include "screens/newsroom/archive_screen.h"
#include "screens/newsroom/bankruptcy_notices.h"
#include "screens/newsroom/destinations.h"
#include "screens/newsroom/game_over_screen.h"
#include "screens/newsroom/investigation_screen.h"
#include "screens/newsroom/issue_viewer.h"
#include "screens/newsroom/lead_details_screen.h"
#include "screens/newsroom/leads_turn_results_screen.h"
#include "screens/newsroom/newsstand_screen.h"
#include "screens/newsroom/objectives_screen.h"
#include "screens/newsroom/office_screen.h"
#include "screens/newsroom/paper_assembly_screen.h"
#include "screens/newsroom/publishing_results_screen.h"
#include "screens/newsroom/tutorial_box.h"

namespace {
// The player's lead at index, or null when the game holds no such lead.
SLead* PlayerLead(int index) {
  SCompany* player = GetGame()->player;
  // The index comes from the destination's argument, so it is checked before use: with three
  // leads, 0 to 2 give a lead, while 3 or -1 gives null instead of a read outside the list.
  if (!player || index < 0 || static_cast<size_t>(index) >= player->leads.size()) return nullptr;
  return player->leads[static_cast<size_t>(index)];
}

// The archived issue of an index, or null when the archive has none there.
SIssue* ArchivedIssue(int index) {
  SGame* game = GetGame();
  // An empty archive gives null for every index, since even 0 fails the size check.
  if (index < 0 || static_cast<size_t>(index) >= game->archive.size()) return nullptr;
  return game->archive[static_cast<size_t>(index)];
}

// Each maker builds its screen when it is called, not at registration, and ignores the argument,
// which these destinations do not use.
void RegisterOfficeScreens() {
  SetScreenMaker(SDestination::Office, [](int) -> SScreen* { return new SOfficeScreen; });
  SetScreenMaker(SDestination::LeadsTurnResults, [](int) -> SScreen* { return new SLeadsTurnResultsScreen; });
}

void RegisterInvestigationScreens() {
  SetScreenMaker(SDestination::Investigation, [](int) -> SScreen* { return new SInvestigationScreen; });
  // The argument is an index into the player's leads. Without a lead there the maker returns null,
  // because the details screens are built around a lead pointer.
  SetScreenMaker(SDestination::LeadDetails, [](int index) -> SScreen* {
    SLead* lead = PlayerLead(index);
    return lead ? new SLeadDetailsScreen(lead) : nullptr;
  });
  SetScreenMaker(SDestination::LeadDetailsNoHud, [](int index) -> SScreen* {
    SLead* lead = PlayerLead(index);
    return lead ? new SLeadDetailsNoHudScreen(lead) : nullptr;
  });
}

void RegisterPublishingScreens() {
  SetScreenMaker(SDestination::PaperAssembly, [](int) -> SScreen* { return new SPaperAssemblyScreen; });
  SetScreenMaker(SDestination::Newsstand, [](int) -> SScreen* { return new SNewsstandScreen; });
  SetScreenMaker(SDestination::PublishingResults, [](int) -> SScreen* { return new SPublishTurnResultsScreen; });
  // One destination serves two notices, told apart by the sign of the argument. A negative value
  // is a debt warning, from which DebtWarningTurnsLeft reads the turns left; from 0 up it is a
  // competitor slot, and a slot of kCompetitorSlots or more falls back to 0.
  SetScreenMaker(SDestination::BankruptcyNotice, [](int argument) -> SScreen* {
    if (argument < 0) return new SBankruptcyWarningDialog(DebtWarningTurnsLeft(argument));
    return new SCompetitorBankruptDialog(GetGame()->Company(argument < kCompetitorSlots ? argument : 0));
  });
  // The argument is 1 for a won game, 0 for a lost one.
  SetScreenMaker(SDestination::GameOver, [](int won) -> SScreen* { return new SGameOverScreen(won ? 1 : 0); });
}

void RegisterArchiveScreens() {
  SetScreenMaker(SDestination::Archive, [](int) -> SScreen* { return new SArchiveScreen; });
  // Unlike the lead details, this viewer is built even when the archive has no such issue, and
  // then receives null.
  SetScreenMaker(SDestination::ArchiveIssueViewer,
                 [](int index) -> SScreen* { return new SArchiveIssueViewScreen(ArchivedIssue(index)); });
  SetScreenMaker(SDestination::NewsstandIssueViewer, [](int index) -> SScreen* {
    SCompany* company = GetGame()->Company(index);
    // Without a company the viewer gets a null issue and the index -1, so the two arguments stay
    // consistent.
    return new SNewsstandIssueViewScreen(company ? company->currentIssue : nullptr, company ? index : -1);
  });
  // The owner is a screen id: SScreen::CheckTutorial passes its own screenId when it queues the
  // box.
  SetScreenMaker(SDestination::TutorialBox, [](int owner) -> SScreen* { return new STutorialBox(owner); });
  SetScreenMaker(SDestination::Objectives, [](int) -> SScreen* { return new SObjectivesScreen; });
}
}  // namespace

// Must run before any screen leads to a newsroom destination, since GoTo and Queue fail while no
// screen is registered for it.
void RegisterNewsroomScreens() {
  RegisterOfficeScreens();
  RegisterInvestigationScreens();
  RegisterPublishingScreens();
  RegisterArchiveScreens();
}
