// The game selection.
#include "frontend/game_select_screen.h"

#include <cstdio>

#include "engine/input.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "frontend/texts.h"
#include "model/company.h"
#include "model/competitor.h"
#include "model/enterprise.h"
#include "model/game.h"
#include "model/mastheads.h"
#include "model/scenario.h"
#include "model/tutorial.h"

namespace {
// The last scenario is played at easy; every other one at normal.
constexpr int kEasyScenario = 7;

// This table and the three after it are indexed directly by scenario_ or tutorial_, which count
// from 0, so the picture numbered 1 belongs to entry 0.
constexpr const char* kScenarioTexts[SGameSelectScreen::kEntryCount] = {
    RV_BITMAP("scenario 1 text"), RV_BITMAP("scenario 2 text"), RV_BITMAP("scenario 3 text"),
    RV_BITMAP("scenario 4 text"), RV_BITMAP("scenario 5 text"), RV_BITMAP("scenario 6 text"),
    RV_BITMAP("scenario 7 text"), RV_BITMAP("scenario 8 text")};
constexpr const char* kTutorialTexts[SGameSelectScreen::kEntryCount] = {
    RV_BITMAP("tutorial 1 text"), RV_BITMAP("tutorial 2 text"), RV_BITMAP("tutorial 3 text"),
    RV_BITMAP("tutorial 4 text"), RV_BITMAP("tutorial 5 text"), RV_BITMAP("tutorial 6 text"),
    RV_BITMAP("tutorial 7 text"), RV_BITMAP("tutorial 8 text")};
constexpr const char* kScenarioHighlights[SGameSelectScreen::kEntryCount] = {
    RV_BITMAP("scenario 1 sel"), RV_BITMAP("scenario 2 sel"), RV_BITMAP("scenario 3 sel"),
    RV_BITMAP("scenario 4 sel"), RV_BITMAP("scenario 5 sel"), RV_BITMAP("scenario 6 sel"),
    RV_BITMAP("scenario 7 sel"), RV_BITMAP("scenario 8 sel")};
constexpr const char* kTutorialHighlights[SGameSelectScreen::kEntryCount] = {
    RV_BITMAP("tutorial 1 sel"), RV_BITMAP("tutorial 2 sel"), RV_BITMAP("tutorial 3 sel"),
    RV_BITMAP("tutorial 4 sel"), RV_BITMAP("tutorial 5 sel"), RV_BITMAP("tutorial 6 sel"),
    RV_BITMAP("tutorial 7 sel"), RV_BITMAP("tutorial 8 sel")};
// By difficulty 1..3.
constexpr const char* kEnterpriseTexts[3] = {RV_BITMAP("enterprise easy text"), RV_BITMAP("enterprise normal text"),
                                             RV_BITMAP("enterprise hard text")};
// Indexed by difficulty minus 1, each row giving the highlighted button and its place.
constexpr SSpriteRow kDifficultySelections[3] = {
    {RV_BITMAP("easy button sel"), 74, 97}, {RV_BITMAP("normal button sel"), 74, 148}, {RV_BITMAP("hard button sel"), 74, 199}};
// Easy has no icon.
constexpr const char* kDifficultyIcons[3] = {nullptr, RV_BITMAP("normal difficulty icon"),
                                             RV_BITMAP("hard difficulty icon")};
// Back and Select.
constexpr SButton kButtons[] = {
    {SGameSelectScreen::Layout::kBack, "gs back button roll", 581, 521, kSfxSwitch},
    {SGameSelectScreen::Layout::kOk, "gs select button roll", 657, 521, kSfxSwitch},
};
constexpr int kIconX = 79;
constexpr int kIconY = 250;

// Indexed by tab value in Start and ShowTab, so the order must follow the kTab constants.
constexpr const char* kBackgrounds[4] = {RV_BITMAP("Game Select Menu#2 enterprise"), RV_BITMAP("Game Select Menu#2"),
                                         RV_BITMAP("Game Select Menu copy"), RV_BITMAP("Game Select Menu#2 tutorial")};

// A difficulty held by a loaded game may be anything; the pictures and a new game take it as 1..3.
int ValidDifficulty() { return gDifficulty < 1 ? 1 : gDifficulty > 3 ? 3 : static_cast<int>(gDifficulty); }

// The tutorial's papers: the player's "Tutorial Company" with the first identity, the rivals each a free one.
void NameTutorialPapers(SGame& game) {
  if (!game.player) return;
  std::snprintf(game.player->name, sizeof game.player->name, "%s", game_select_texts::kTutorialCompany);
  game.player->identity = 0;
  for (int i = 0; i < kCompetitorSlots; ++i) {
    SCompetitor* rival = game.competitors[i];
    if (!rival) continue;
    // The player's identity is set above and each rival's before the next pick, so every pick runs
    // with the earlier choices already in the game.
    const int identity = game.PickFreeMastheadIndex(i);
    // Without a usable index the rival keeps the name and identity it already has.
    if (identity < 0 || identity >= kIdentityCount) continue;
    rival->identity = identity;
    std::snprintf(rival->name, sizeof rival->name, "%s", gNewspaperNames[identity]);
  }
}
}  // namespace

SGameSelectScreen::SGameSelectScreen() { Init(); }

SGameSelectScreen::SGameSelectScreen(int lessonCompleted) {
  Init();
  // Selects the lesson after the completed one: 3 gives 4. After the last lesson, 7, or for a
  // negative number, it goes back to the first. Init has to run before this, since it resets both
  // the lesson and the tab.
  tutorial_ = lessonCompleted >= 0 && lessonCompleted + 1 < kEntryCount ? lessonCompleted + 1 : 0;
  tab_ = kTabTutorials;
}

void SGameSelectScreen::Init() {
  // A finished or abandoned lesson leaves nothing behind for the next game: no tutorial object, no step,
  // no tutorial mode on a game that no longer runs a lesson.
  LeaveTutorial();
  scenario_ = 0;
  tutorial_ = 0;
  tab_ = kTabEnterprise;
}

void SGameSelectScreen::Start() {
  SScreen::Start();
  // The order of the Add calls fixes the slots that the rest of the class addresses by constant:
  // background, description, difficulty selection, difficulty icon, button rollovers, scenario
  // highlights, tutorial highlights. The null entries hold a place until Replace fills them.
  sprites.Add(kBackgrounds[tab_ == kTabTutorials ? kTabTutorials : kTabEnterprise], 0, 0);
  sprites.Add(nullptr, Layout::kDescriptionX, Layout::kDescriptionY);
  sprites.Add(nullptr, 0, 0);
  sprites.Add(nullptr, kIconX, kIconY);
  AddButtonRollovers(sprites, kButtons);
  if (tab_ != kTabTutorials) {
    tab_ = kTabEnterprise;
    ShowDescription(kEnterpriseTexts[ValidDifficulty() - 1]);
  } else {
    ShowDescription(kTutorialTexts[tutorial_]);
  }
  ShowDifficulty(ValidDifficulty());
  // Entries lie 51 pixels apart, from y 97 for entry 0 to y 454 for entry 7. Both sets of
  // highlights share these places, and Draw shows at most one of them.
  for (int i = 0; i < kEntryCount; ++i) sprites.Add(kScenarioHighlights[i], 74, 97 + 51 * i);
  for (int i = 0; i < kEntryCount; ++i) sprites.Add(kTutorialHighlights[i], 74, 97 + 51 * i);
}

// A null name only hides the description: the slot keeps its old picture and Draw skips it.
void SGameSelectScreen::ShowDescription(const char* name) {
  descriptionShown_ = name != nullptr;
  if (name) sprites.Replace(kDescription, name, Layout::kDescriptionX, Layout::kDescriptionY);
}

void SGameSelectScreen::ShowDifficulty(int difficulty) {
  // The tables are indexed without a check, so difficulty must be 1 to 3; callers pass
  // ValidDifficulty() or a button's index plus 1.
  const SSpriteRow& row = kDifficultySelections[difficulty - 1];
  sprites.Replace(kDifficultySelection, row.name, row.x, row.y);
  const char* icon = kDifficultyIcons[difficulty - 1];
  // Easy leaves the previous icon in its slot, and this flag keeps Draw from showing it.
  iconShown_ = icon != nullptr;
  if (icon) sprites.Replace(kDifficultyIcon, icon, kIconX, kIconY);
}

// Each list keeps its own selection, so returning to the scenarios or tutorials shows the entry
// chosen there before.
void SGameSelectScreen::ShowTab(int tab) {
  sprites.Replace(kBackground, kBackgrounds[tab], 0, 0);
  switch (tab) {
    case kTabTutorials: ShowDescription(kTutorialTexts[tutorial_]); break;
    case kTabFreePlay: ShowDescription(nullptr); break;
    case kTabScenarios: ShowDescription(kScenarioTexts[scenario_]); break;
    default: ShowDescription(kEnterpriseTexts[ValidDifficulty() - 1]); break;
  }
  tab_ = tab;
}

bool SGameSelectScreen::RunDifficultyButtons(bool withDescription) {
  for (int i = 0; i < 3; ++i) {
    const SRect rect = Layout::Difficulty(i);
    if (!WasRectClicked(0, &rect, false, kSfxSwitch)) continue;
    if (withDescription) ShowDescription(kEnterpriseTexts[i]);
    ShowDifficulty(i + 1);
    // Stored globally at once, so the choice holds on both tabs with difficulty buttons and for
    // the game started later.
    gDifficulty = static_cast<uint32_t>(i + 1);
    return true;
  }
  return false;
}

// The caller passes scenario_ or tutorial_ by reference, so a click changes that tab's own choice.
// The highlight needs no update here, because Draw picks it from the same index.
bool SGameSelectScreen::RunEntries(int& selected, const char* const* descriptions) {
  for (int i = 0; i < kEntryCount; ++i) {
    const SRect rect = Layout::Entry(i);
    if (!WasRectClicked(0, &rect, false, kSfxSwitch)) continue;
    selected = i;
    ShowDescription(descriptions[i]);
    return true;
  }
  return false;
}

void SGameSelectScreen::Run(double dt) {
  elapsed += dt;
  if (Has(EndRequested)) {
    End();
    return;
  }

  // Tabs are answered before the switch below, so the areas tested there already belong to the tab
  // just opened.
  if (WasRectClicked(0, &Layout::kTutorialsTab, false, kSfxSwitch)) ShowTab(kTabTutorials);
  if (WasRectClicked(0, &Layout::kFreePlayTab, false, kSfxSwitch)) ShowTab(kTabFreePlay);
  if (WasRectClicked(0, &Layout::kScenariosTab, false, kSfxSwitch)) ShowTab(kTabScenarios);
  if (WasRectClicked(0, &Layout::kEnterpriseTab, false, kSfxSwitch)) ShowTab(kTabEnterprise);

  switch (tab_) {
    case kTabEnterprise: RunDifficultyButtons(true); break;
    case kTabScenarios: RunEntries(scenario_, kScenarioTexts); break;
    case kTabFreePlay: RunDifficultyButtons(false); break;
    default: RunEntries(tutorial_, kTutorialTexts); break;
  }
  // The clicks are answered here and the rollovers drawn last.
  if (RunButton(kButtons[1], nullptr)) StartChosenGame();
  // Back is tried only while the screen is not leaving, so it cannot override the destination of a
  // game just started.
  if (!leaving && RunButton(kButtons[0], nullptr)) GoTo(SDestination::MainMenu);

  Draw();
  if (leaving) End();
}

// Difficulty is settled before a game is created, since it is a global the new game can read.
// Enterprise, free play and scenarios go on to the names screen, while a lesson returns early with
// the office as its destination.
void SGameSelectScreen::StartChosenGame() {
  switch (tab_) {
    case kTabEnterprise:
      gDifficulty = static_cast<uint32_t>(ValidDifficulty());
      // The level reached earlier in this run carries over to the new game.
      gGameMode = kModeEnterprise;
      SGame::SGameForMode(new SEnterprise(gEnterpriseLevel));
      // Set on both sides of the construction, so the mode is in place while the game is built and
      // still holds afterwards.
      gGameMode = kModeEnterprise;
      break;
    case kTabFreePlay:
      gDifficulty = static_cast<uint32_t>(ValidDifficulty());
      gGameMode = kModeFreePlay;
      new SGame();  // becomes the current game
      gGameMode = kModeFreePlay;
      break;
    case kTabScenarios:
      // Replaces whatever difficulty was picked on the other tabs.
      gDifficulty = scenario_ == kEasyScenario ? 1 : 2;
      SGame::SGameForMode(CreateScenario(scenario_));
      gGameMode = kModeScenario;
      break;
    default: {
      SGame* game = SGame::SGameForMode(new STutorial(tutorial_));
      gGameMode = kModeTutorial;
      // Lessons count from 0, so these are the fifth, seventh and eighth. Their preparation runs
      // once the game exists and the mode is tutorial.
      if (tutorial_ == 4) PrepareTutorialIssue();
      if (tutorial_ == 6) PrepareTutorialLeads();
      if (tutorial_ == 7) PrepareTutorialDubiousLeads();
      NameTutorialPapers(*game);
      // A lesson names its own papers and starts in the office.
      GoTo(SDestination::Office);
      return;
    }
  }
  GoTo(SDestination::Names);
}

void SGameSelectScreen::Draw() {
  // A leaving screen skips the background and the list highlights, so its last frame holds at most
  // the description, the free play difficulty pictures and the rollovers.
  if (!leaving) sprites.Draw(kBackground);
  if (descriptionShown_) sprites.Draw(kDescription);
  const bool difficulties = tab_ == kTabFreePlay || (tab_ == kTabEnterprise && !leaving);
  if (difficulties) {
    sprites.Draw(kDifficultySelection);
    if (iconShown_) sprites.Draw(kDifficultyIcon);
  }
  if (!leaving && tab_ == kTabTutorials) sprites.Draw(kFirstTutorialHighlight + size_t(tutorial_));
  if (!leaving && tab_ == kTabScenarios) sprites.Draw(kFirstScenarioHighlight + size_t(scenario_));
  // Drawn last so that the rollovers lie on top of the other pictures.
  DrawButtonRollover(kButtons[1], sprites.At(kOkRoll));
  DrawButtonRollover(kButtons[0], sprites.At(kBackRoll));
}

void SGameSelectScreen::End() {
  sprites.ReleaseAll();
  SScreen::End();
}
