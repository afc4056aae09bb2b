// The screen ids the tutorial steps wait for, of every screen of the three screen folders. A screen sets
// its id in its constructor and some change it at run time (by tab, or while a box is up); every screen
// not listed keeps kScreenNone. The values are those of the tutorial step tables and never change.
#pragma once

enum SScreenId : int {
  kScreenNone = -1,  // trophy case, tutorial box, objectives, notices, game over, menus, cheat dialog
  kScreenOffice = 0,
  kScreenStaffPhotographers = 2,
  kScreenStaffReporters = 3,
  kScreenStaffApplicants = 4,
  kScreenInvestigationPhotographers = 6,
  kScreenInvestigationReporters = 7,
  kScreenArchive = 8,
  kScreenReportsBudget = 11,
  kScreenReportsGraphs = 12,
  kScreenFreelance = 13,
  kScreenLegal = 14,
  kScreenLegalNegotiation = 15,
  kScreenEspionage = 17,
  kScreenSabotage = 18,
  kScreenShop = 19,
  kScreenExpansion = 20,
  kScreenLeadDetails = 22,
  kScreenLeadDetailsNoHud = 23,
  kScreenLoad = 25,  // both load screens
  kScreenNames = 26,
  kScreenNewsstand = 27,
  kScreenOptions = 28,  // the main menu's options and the in-game menu
  kScreenInGameMenu = 28,
  kScreenArchiveIssueView = 30,
  kScreenNewsstandIssueView = 31,
  kScreenSave = 32,
  kScreenPaperAssembly = 33,
  kScreenLeadsTurnResults = 34,
  kScreenPublishingResults = 35,
  kScreenAwardDialog = 36,
  kScreenPhotoDisposal = 37,  // the leads turn results while the photo disposal box is up
};
