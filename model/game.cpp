// The game object: its builders, accessor and teardown, company lookup and the free-masthead pick.
#include "model/game.h"

#include <algorithm>
#include <ctime>

#include "model/company.h"
#include "model/award.h"
#include "model/competitor.h"
#include "model/finance_record.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/player_stories.h"
#include "model/scenario.h"
#include "model/staff_member.h"
#include "model/subversive_action.h"
#include "model/tutorial.h"

// Builds, replaces and tears down the running game, which gGame points to. A full game comes
// either from Initialize, with fixed free-play values, or from SGameForMode, with a mode's
// settings; both make the new object current and seed the random numbers before they create
// companies, staff and leads. SGameEmpty creates just the companies and leaves gGame alone. The
// destructor sorts out objects that two lists may share, so that they are not freed twice.
SGame* gGame = nullptr;
uint32_t gGameMode = kModeFreePlay;
uint32_t gDifficulty = 2;
uint8_t gCheatUsed = 0;
uint32_t gGameSeed = 0;

namespace {

// A nonzero gGameSeed repeats the same draws from game to game; zero takes the clock instead.
void SeedFromClock() { SRand(gGameSeed ? gGameSeed : static_cast<uint32_t>(std::time(nullptr))); }

// Callers pass adjust for rivals only, so the player's starting staff skip the difficulty
// adjustment. A role other than kPhotographer lands among the reporters.
SStaffMember* Hire(SCompany* company, int32_t role, bool adjust) {
  auto* m = new SStaffMember(role);
  m->owner = company;
  m->hired = 1;
  if (adjust) m->AdjustForDifficulty();
  PushBackPointer(role == kPhotographer ? company->photographers : company->reporters, m);
  return m;
}

void AddLeads(SCompany* company, int index, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    auto* lead = new SLead();
    lead->Generate(index);
    PushBackPointer(company->leads, lead);
  }
}

// Actions are appended in Init order, so on a new company entry i of either list is the one made
// with Init(i).
void AddActions(SCompany* company) {
  for (uint32_t kind : {uint32_t(kEspionage), uint32_t(kSabotage)}) {
    for (int i = 0; i < kActionsPerKind; ++i) {
      auto* action = new SSubversiveAction(kind);
      action->Init(i);
      action->owner = company;
      action->running = 0;
      action->pendingUndo = 0;
      action->target = nullptr;
      action->applied = 0;
      action->successes = 0;
      PushBackPointer(kind == kEspionage ? company->espionageActions : company->sabotageActions, action);
    }
  }
}

// The staff and lead counts are left to the caller. A rival's random price from its constructor is
// overwritten here, while its preferred rating stays random.
void ApplySettings(SCompany* company, const SStartSettings& s) {
  company->equipmentMask = s.equipmentMask;
  for (int i = 0; i < 3; ++i) company->startWords[i] = s.startWords[i];
  company->sizeLevel = s.sizeLevel;
  company->pages = s.pages;
  company->money = s.money;
  company->price = s.price;
  company->perception = s.perception;
  company->fame = s.fame;
  // The settings carry no readership factor; a new paper starts at normal readership, as in free play.
  company->readershipFactor = 1.0f;
  company->currentIssue = nullptr;
  company->subversionBanWeeks = 0;
}

}  // namespace

// Starts a whole free-play game when none is running; to ask whether there is a game, test gGame
// itself.
SGame* GetGame() {
  if (!gGame) new SGame();  // the builder makes itself the current game
  return gGame;
}

void DeleteGame() {
  // Quitting a lesson leaves the tutorial too, so no later screen finds tutorial mode without a tutorial.
  if (gGame && gTutorial && gGame->modeObject == gTutorial) LeaveTutorial();
  delete gGame;
  gGame = nullptr;
}

SGame::SGame() { Initialize(); }

SGame::SGame(SEmptyTag) {}

void SGame::InstallAsCurrent() {
  // Building a game replaces the one before it.
  SGame* old = gGame;
  gGame = this;
  if (old && old != this) {
    // The old game is current again while it is deleted, so teardown code that looks at gGame
    // finds the game it belongs to. Its destructor then sets gGame to null, hence the second
    // assignment of this.
    gGame = old;
    delete old;
    gGame = this;
  }
}

SGame* SGame::SGameEmpty() {
  auto* game = new SGame(SEmptyTag{});
  game->player = new SCompany();
  for (SCompetitor*& c : game->competitors) c = new SCompetitor();
  return game;
}

// The order of the steps also fixes the order of the random draws, so moving one can change the
// game that a given seed produces.
void SGame::Initialize() {
  lastSubversiveAction = nullptr;
  scenarioBriefingPending = enterpriseBriefingPending = eventPending = 0;
  InstallAsCurrent();
  gGameMode = kModeFreePlay;
  SeedFromClock();
  modeObject = nullptr;
  competitorCount = kCompetitorSlots;
  ResetRiskEventGlobals();
  ResetTutorialGlobals(nullptr);

  player = new SCompany();
  for (SCompetitor*& c : competitors) c = new SCompetitor();
  turn = 0;
  currentFinance = new SFinanceRecord();
  weekEnded = 0;
  publishingDue = 0;
  ReloadUserContent();

  // The staff rules read the player's size level, so it stands before any member is drawn.
  player->sizeLevel = 1;
  player->pages = 2;

  // No price is set in this loop: rivals keep the random one from their constructor.
  for (uint32_t i = 0; i < competitorCount; ++i) {
    SCompetitor* c = competitors[i];
    c->subversionBanWeeks = 0;
    c->equipmentMask = 0;
    c->readershipFactor = 1.0f;
    c->startWords[0] = 0;
    c->startWords[1] = 0;
    c->startWords[2] = 1;
    c->sizeLevel = 1;
    c->pages = 2;
    c->currentIssue = nullptr;
    c->money = 30000.0f;
    c->perception = 0;
    c->fame = 0;
    for (int k = 0; k < 4; ++k) {
      Hire(c, kPhotographer, true);
      Hire(c, kReporter, true);
    }
    AddLeads(c, static_cast<int>(i), 6);
  }

  player->subversionBanWeeks = 0;
  player->equipmentMask = 0;
  player->readershipFactor = 1.0f;
  player->startWords[0] = 0;
  player->startWords[1] = 0;
  player->startWords[2] = 1;
  player->currentIssue = nullptr;
  player->money = 30000.0f;
  player->price = 2.0f;
  player->perception = 0;
  player->fame = 0;
  Hire(player, kPhotographer, false);
  Hire(player, kReporter, false);
  AddLeads(player, kPlayerIndex, 6);

  RefreshFreelanceLeads();
  CreateShopItems(competitorCount);
  CreateAwards(this, competitorCount);
  AddActions(player);
  for (uint32_t i = 0; i < competitorCount; ++i) AddActions(competitors[i]);

  // Four reporters and two photographers apply; unlike staff made by Hire, they get no owner here
  // and are not marked hired.
  for (int32_t role : {kReporter, kPhotographer, kReporter, kPhotographer, kReporter, kReporter}) {
    PushBackPointer(applicants, new SStaffMember(role));
  }
}

// gGameMode must be set before the call, because the briefing flags are read from it; the
// SEnterprise constructor does so. The game takes ownership of mode and deletes it in its
// destructor, so mode must not belong to the running game, which is deleted when the new one is
// installed. A null mode gives turn 0, default settings and all rival slots.
SGame* SGame::SGameForMode(SScenario* mode) {
  auto* game = new SGame(SEmptyTag{});
  game->lastSubversiveAction = nullptr;
  SeedFromClock();
  game->modeObject = mode;
  game->eventPending = 0;
  game->scenarioBriefingPending = gGameMode == kModeScenario;
  game->enterpriseBriefingPending = gGameMode == kModeEnterprise;
  game->competitorCount = mode ? std::min<uint32_t>(mode->competitorCount, kCompetitorSlots) : kCompetitorSlots;
  game->InstallAsCurrent();
  ResetRiskEventGlobals();
  ResetTutorialGlobals(mode);
  game->turn = mode ? mode->startTurn : 0;
  game->currentFinance = new SFinanceRecord();
  game->weekEnded = 0;
  game->publishingDue = 0;

  game->player = new SCompany();
  // Slots beyond the mode's count still hold a company, so every per-paper loop over the four slots is safe.
  for (SCompetitor*& c : game->competitors) c = new SCompetitor();

  const SStartSettings playerSettings = mode ? mode->playerSettings : SStartSettings{};
  const SStartSettings rivalSettings = mode ? mode->competitorSettings : SStartSettings{};
  SCompany* player = game->player;
  // The staff rules read the player's size level, so it stands before any member is drawn.
  ApplySettings(player, playerSettings);
  for (uint32_t i = 0; i < playerSettings.photographers; ++i) Hire(player, kPhotographer, false);
  for (uint32_t i = 0; i < playerSettings.reporters; ++i) Hire(player, kReporter, false);
  AddLeads(player, kPlayerIndex, playerSettings.leads);

  const uint32_t days = playerSettings.researchDays;
  if (days > 1) {
    // Photographer i is paired with lead i, so two photographers and six leads work on leads 0 and
    // 1.
    for (size_t i = 0; i < playerSettings.leads && i < playerSettings.photographers &&
                       i < player->leads.size() && i < player->photographers.size();
         ++i) {
      SStaffMember* m = player->photographers[i];
      SLead* lead = player->leads[i];
      if (lead->photographerAssigned) continue;
      // The assignment lasts just for the TakePhoto calls, one per research day, and is then
      // undone so that both start the game free.
      m->assigned = 1;
      m->lead = lead;
      lead->photographerAssigned = 1;
      for (uint32_t d = 0; d < days; ++d) m->TakePhoto();
      m->assigned = 0;
      m->lead = nullptr;
      lead->photographerAssigned = 0;
    }
  }

  // Rivals can be hired before their settings are applied, because the size level that the staff
  // rules read is the player's, set earlier.
  for (uint32_t i = 0; i < game->competitorCount; ++i) {
    SCompetitor* c = game->competitors[i];
    for (uint32_t k = 0; k < rivalSettings.photographers; ++k) Hire(c, kPhotographer, true);
    for (uint32_t k = 0; k < rivalSettings.reporters; ++k) Hire(c, kReporter, true);
    ApplySettings(c, rivalSettings);
    AddLeads(c, static_cast<int>(i), rivalSettings.leads);
  }

  game->RefreshFreelanceLeads();
  game->CreateShopItems(static_cast<int>(game->competitorCount));
  game->CreateAwards(game, static_cast<int>(game->competitorCount));
  AddActions(player);
  for (uint32_t i = 0; i < game->competitorCount; ++i) AddActions(game->competitors[i]);
  game->FillApplicants();
  return game;
}

SGame::~SGame() {
  // A bought freelance lead belongs to the player's list; the rest of the offer is the game's.
  std::vector<SLead*> offer;
  // The offer leaves the game first, so nothing that runs during the deletes finds a freed lead in
  // freelanceLeads.
  offer.swap(freelanceLeads);
  for (SLead* lead : offer) {
    bool owned = player && std::find(player->leads.begin(), player->leads.end(), lead) != player->leads.end();
    if (!owned) delete lead;
  }
  for (SStaffMember* m : applicants) delete m;
  applicants.clear();

  // A current issue may already be in the archive; such an issue is skipped here and freed by the
  // archive loop. Pointers are compared, not serials as in IsArchived.
  auto archived = [this](const SIssue* issue) {
    return std::find(archive.begin(), archive.end(), issue) != archive.end();
  };
  if (player && player->currentIssue && !archived(player->currentIssue)) delete player->currentIssue;
  for (SCompetitor* c : competitors)
    if (c && c->currentIssue && !archived(c->currentIssue)) delete c->currentIssue;
  for (SIssue* issue : archive) delete issue;
  archive.clear();

  lastSubversiveAction = nullptr;
  delete player;
  player = nullptr;
  for (SCompetitor*& c : competitors) {
    delete c;
    c = nullptr;
  }
  for (SAward* a : spareAwards) delete a;
  spareAwards.clear();
  for (SFinanceRecord* r : financeRecords) delete r;
  financeRecords.clear();
  delete currentFinance;
  currentFinance = nullptr;
  if (modeObject) {
    if (modeObject == gTutorial) gTutorial = nullptr;
    delete modeObject;
    modeObject = nullptr;
  }
  // A game that was never installed, such as one from SGameEmpty, can be deleted without unsetting
  // the running one.
  if (gGame == this) gGame = nullptr;
}

SCompany* SGame::Company(int index) const {
  if (index == kPlayerIndex) return player;
  if (index >= 0 && index < kCompetitorSlots) return competitors[index];
  return nullptr;
}

// Not found is -2 because -1 is the player's index; Company turns -2 into null.
int SGame::FindCompanyIndex(const SCompany* company) const {
  if (!company) return -2;
  if (company == player) return kPlayerIndex;
  for (int i = 0; i < kCompetitorSlots; ++i)
    if (company == competitors[i]) return i;
  return -2;
}

// Ten random tries come first, then a scan for the lowest free index, so the search always ends.
// The player and at most four rivals take five of the 15 identities, which leaves a free one; n
// limits how many rivals are checked.
int32_t SGame::PickFreeMastheadIndex(int n) const {
  n = std::clamp(n, 0, kCompetitorSlots);
  auto used = [this, n](int32_t identity) {
    if (player && player->identity == identity) return true;
    for (int i = 0; i < n; ++i)
      if (competitors[i] && competitors[i]->identity == identity) return true;
    return false;
  };
  for (int attempt = 0; attempt < 10; ++attempt) {
    int32_t r = RandomNumber(15);
    if (!used(r)) return r;
  }
  for (int32_t r = 0; r < 15; ++r)
    if (!used(r)) return r;
  return -1;
}

// Matches by serial, so another object with the same serial counts as archived too.
bool SGame::IsArchived(const SIssue* issue) {
  if (!issue) return false;
  // The index holds the serials of archive[0, archiveIndexed_); it is made anew when the archive shrank or
  // the entry it ended with is no longer there.
  const auto serialAt = [this](size_t i) { return archive[i] ? archive[i]->serial : 0; };
  // Just the size and the last indexed serial are compared, so the index relies on the archive
  // changing at its end. With 10 entries indexed, growth to 12 inserts entries 10 and 11, while a
  // cut to 8 rebuilds all 8.
  if (archiveIndexed_ > archive.size() || (archiveIndexed_ > 0 && serialAt(archiveIndexed_ - 1) != archiveLast_)) {
    archiveIndex_.clear();
    archiveIndexed_ = 0;
  }
  for (; archiveIndexed_ < archive.size(); ++archiveIndexed_) archiveIndex_.insert(serialAt(archiveIndexed_));
  archiveLast_ = archiveIndexed_ > 0 ? serialAt(archiveIndexed_ - 1) : 0;
  return archiveIndex_.count(issue->serial) != 0;
}
