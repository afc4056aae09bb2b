// Destination rows of the newsroom's archive screens.
#include "model/company.h"
#include "model/game.h"
#include "screens/newsroom/archive_screen.h"
#include "screens/newsroom/destinations.h"
#include "screens/newsroom/issue_viewer.h"
#include "screens/newsroom/objectives_screen.h"
#include "screens/newsroom/register_groups.h"
#include "screens/newsroom/tutorial_box.h"

namespace {
// The archived issue of an index, or null when the archive has none there.
SIssue* ArchivedIssue(int index) {
  SGame* game = GetGame();
  // The check covers both ends: with ten issues, 9 gives the last one, while 10 or -1 gives null.
  if (index < 0 || static_cast<size_t>(index) >= game->archive.size()) return nullptr;
  return game->archive[static_cast<size_t>(index)];
}
}  // namespace

void RegisterArchiveScreens() {
  SetScreenMaker(SDestination::Archive, [](int) -> SScreen* { return new SArchiveScreen; });
  // The issue is looked up when the viewer is built, and a missing one is passed on as null rather
  // than stopping the screen.
  SetScreenMaker(SDestination::ArchiveIssueViewer,
                 [](int index) -> SScreen* { return new SArchiveIssueViewScreen(ArchivedIssue(index)); });
  SetScreenMaker(SDestination::NewsstandIssueViewer, [](int index) -> SScreen* {
    SCompany* company = GetGame()->Company(index);
    // Index and issue go together: without a company the issue is null and the index becomes -1. A
    // company without a current issue still keeps its index.
    return new SNewsstandIssueViewScreen(company ? company->currentIssue : nullptr, company ? index : -1);
  });
  SetScreenMaker(SDestination::TutorialBox, [](int owner) -> SScreen* { return new STutorialBox(owner); });
  SetScreenMaker(SDestination::Objectives, [](int) -> SScreen* { return new SObjectivesScreen; });
}
