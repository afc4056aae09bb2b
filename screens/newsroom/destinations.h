// Where a screen can send the player. Screens of one folder may build each other directly; across folders
// (and from the shared kit) they go through this table, which each folder fills with its own rows, so the
// libraries stay layered newsroom <- management <- frontend while navigation runs every way.
#pragma once

class SScreen;

enum class SDestination {
  // newsroom
  Office,
  Investigation,
  LeadDetails,         // argument: index of the lead in the player's list
  LeadDetailsNoHud,    // argument: index of the lead in the player's list
  PaperAssembly,
  LeadsTurnResults,
  PublishingResults,
  Newsstand,
  Archive,
  ArchiveIssueViewer,    // argument: index of the issue in the archive
  NewsstandIssueViewer,  // argument: company index (-1 the player, 0 to 3 a competitor)
  TutorialBox,           // argument: the screen id of the screen it runs beside
  Objectives,
  BankruptcyNotice,      // argument: competitor slot 0..3, or DebtWarningArgument for the player's warning
  GameOver,
  // management
  Staff,
  Shop,
  Expansion,
  TrophyCase,
  Reports,
  Freelance,
  Legal,
  PublicRelations,
  AwardDialog,  // argument: index of the award in the player's list
  CheatDialog,
  // front end
  MainMenu,
  GameSelect,          // argument: a tutorial lesson to open the tutorials tab on, or -1 for the first tab
  Names,
  Credits,
  LoadGame,
  InGameLoad,
  SaveGame,
  Options,
  InGameMenu,
  InGameOptions,
  Count
};

constexpr int kDestinationCount = static_cast<int>(SDestination::Count);

using SScreenMaker = SScreen* (*)(int argument);

// Fills one row of the table (a later call replaces an earlier one).
void SetScreenMaker(SDestination destination, SScreenMaker maker);
// A new screen for the destination, or null while no folder has registered one.
SScreen* MakeScreen(SDestination destination, int argument = 0);
bool HasScreenMaker(SDestination destination);
// The destination's name in lower case with dashes ("office", "lead-details"), for tools and test names.
const char* DestinationName(SDestination destination);
// The destination of a name given by DestinationName; false when there is none.
bool FindDestination(const char* name, SDestination* destination);

// The BankruptcyNotice argument of the player's debt warning with turnsLeft (0 to 2) turns left, and back.
constexpr int DebtWarningArgument(int turnsLeft) { return -1 - (turnsLeft < 0 ? 0 : turnsLeft); }
constexpr int DebtWarningTurnsLeft(int argument) { return argument < 0 ? -1 - argument : 0; }
