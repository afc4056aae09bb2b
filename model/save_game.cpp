// The save-game body: top-level order, the mode object by its type, and the checked swap of a loaded game.
#include "model/save_game.h"

#include <algorithm>
#include <string>

#include "model/award.h"
#include "model/company.h"
#include "model/competitor.h"
#include "model/enterprise.h"
#include "model/finance_record.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/risk_event.h"
#include "model/scenario.h"
#include "model/shop_item.h"
#include "model/staff_member.h"
#include "model/subversive_action.h"
#include "model/tutorial.h"
#include "platform/core/random.h"

namespace {

// Limits far above anything play builds; beyond them a file is damage. The bytes left bound them further.
constexpr uint32_t kMaxFreelanceLeads = 1000;
constexpr uint32_t kMaxApplicants = 1000;
constexpr uint32_t kMaxSpareAwards = 1000;
constexpr uint32_t kMaxFinanceRecords = 10000000;
constexpr uint32_t kMaxArchive = 1000000;

// The game globals a body sets; kept so a failed read can put them back.
struct SGameGlobals {
  uint8_t cheatUsed;
  uint32_t difficulty;
  uint32_t gameMode;
  uint32_t enterpriseLevel;
  uint32_t riskIndex;
  uint32_t riskState;
  STutorial* tutorial;
  int tutorialLesson;
  int tutorialStep;

  static SGameGlobals Capture() {
    return {gCheatUsed,      gDifficulty,     gGameMode, gEnterpriseLevel, gRiskEventIndex,
            gRiskEventState, gTutorial,       gTutorialLesson, gTutorialStep};
  }
  void Restore() const {
    gTutorial = tutorial;
    gTutorialLesson = tutorialLesson;
    gTutorialStep = tutorialStep;
    gCheatUsed = cheatUsed;
    gDifficulty = difficulty;
    gGameMode = gameMode;
    gEnterpriseLevel = enterpriseLevel;
    gRiskEventIndex = riskIndex;
    gRiskEventState = riskState;
  }
};

uint8_t Flag(SSaveReader& file) {
  uint8_t v = file.U8();
  if (v > 1) file.Fail();
  return v;
}

SSubversiveAction* FirstRunningAction(const SCompany& player) {
  for (int i = 0; i < kActionsPerKind; ++i) {
    if (size_t(i) < player.espionageActions.size() && player.espionageActions[i]->running)
      return player.espionageActions[i];
    if (size_t(i) < player.sabotageActions.size() && player.sabotageActions[i]->running)
      return player.sabotageActions[i];
  }
  return nullptr;
}

void MakeIdleActions(SCompany& company) {
  for (uint32_t kind : {kEspionage, kSabotage}) {
    auto& list = kind == kEspionage ? company.espionageActions : company.sabotageActions;
    if (!list.empty()) continue;
    for (int i = 0; i < kActionsPerKind; ++i) {
      auto* action = new SSubversiveAction(kind);
      action->Init(i);
      action->owner = &company;
      PushBackPointer(list, action);
    }
  }
}

bool CompanyIsWhole(const SCompany& company) {
  if (company.shopItems.size() != size_t(kShopItemCount) || company.awards.size() != size_t(kAwardCount)) return false;
  if (company.sizeLevel < 1 || company.sizeLevel > 5 || company.pages < 2 || company.pages > 10) return false;
  return company.identity >= 0 && company.identity <= 14;
}

// Reads the body into game (already current while it is read). False at the first sign of a bad body.
bool ReadBody(SSaveReader& file, SGame& game, SGameGlobals& loaded) {
  loaded.cheatUsed = Flag(file);
  loaded.difficulty = uint32_t(file.Ranged(1, 3));
  file.Ranged(0, 3);  // the mode, written twice; the second one stands
  gDifficulty = loaded.difficulty;
  game.competitorCount = uint32_t(file.Ranged(kCompetitorSlots, kCompetitorSlots));
  game.weekEnded = Flag(file);
  game.publishingDue = uint32_t(file.Ranged(0, 1));
  game.turn = file.U32();
  if (Weekday(game.turn) == kPublishingDay || game.turn > 0x7FFFFFF0u) file.Fail();
  loaded.gameMode = uint32_t(file.Ranged(0, 3));
  gGameMode = loaded.gameMode;
  game.eventPending = Flag(file);
  game.scenarioBriefingPending = Flag(file);
  game.enterpriseBriefingPending = Flag(file);
  if (!file.Ok()) return false;

  uint32_t count = 0;
  file.Count(count, kMaxFreelanceLeads, 1);
  for (uint32_t i = 0; i < count && file.Ok(); ++i) {
    auto* lead = new SLead();
    PushBackPointer(game.freelanceLeads, lead);
    lead->Load(file, -1);
  }
  file.Count(count, kMaxApplicants, 1);
  for (uint32_t i = 0; i < count && file.Ok(); ++i) {
    auto* member = new SStaffMember();
    PushBackPointer(game.applicants, member);
    member->Load(file, -1);
  }
  if (!file.Ok()) return false;

  game.player->Load(file, -1);
  for (uint32_t i = 0; i < game.competitorCount && file.Ok(); ++i) game.competitors[i]->Load(file, int(i));
  if (!file.Ok()) return false;

  file.Count(count, kMaxSpareAwards, 20);
  for (uint32_t i = 0; i < count && file.Ok(); ++i) {
    auto* award = new SAward();
    PushBackPointer(game.spareAwards, award);
    award->Load(file, -1);
  }
  file.Count(count, kMaxFinanceRecords, SFinanceRecord::kRawSize);
  for (uint32_t i = 0; i < count && file.Ok(); ++i) {
    auto* record = new SFinanceRecord();
    PushBackPointer(game.financeRecords, record);
    record->ReadRaw(file);
  }
  if (!game.currentFinance) game.currentFinance = new SFinanceRecord();
  game.currentFinance->ReadRaw(file);
  if (!file.Ok()) return false;

  SCompany& player = *game.player;
  for (auto* list : {&player.espionageActions, &player.sabotageActions}) {
    for (SSubversiveAction* action : *list) delete action;
    list->clear();
  }
  for (int i = 0; i < kActionsPerKind && file.Ok(); ++i) {
    for (uint32_t kind : {kEspionage, kSabotage}) {
      auto* action = new SSubversiveAction(kind);
      PushBackPointer(kind == kEspionage ? player.espionageActions : player.sabotageActions, action);
      action->Load(file, -1);
      // Each record sits at its own place: espionage i, then sabotage i.
      if (action->kind != kind || action->index != i) file.Fail();
      action->ResolveReferences(game, &player);
    }
  }
  if (!file.Ok()) return false;

  const uint32_t present = uint32_t(file.Ranged(0, 1));
  if (present == 1) {
    const uint32_t type = uint32_t(file.Ranged(0, kTutorialType));
    if (type < kScenarioCount) {
      game.modeObject = CreateScenarioOfType(type);  // sets gGameMode kModeScenario
    } else if (type == kEnterpriseType) {
      const uint32_t level = uint32_t(file.Ranged(1, 3));
      loaded.enterpriseLevel = uint32_t(file.Ranged(1, 3));
      uint8_t goals[kEnterpriseGoalCount];
      for (uint8_t& goal : goals) goal = Flag(file);
      if (!file.Ok()) return false;
      auto* enterprise = new SEnterprise(level);  // sets gGameMode kModeEnterprise
      for (int g = 0; g < kEnterpriseGoalCount; ++g) enterprise->goals[g] = goals[g];
      // The file holds no deadline. Level 1 always starts with the game, at turn 0, so its deadline is exact;
      // a later level's time is counted from the week the game was saved in.
      enterprise->SetDeadline(level == 1 ? 0 : game.turn);
      game.modeObject = enterprise;
    }
    if (type == kTutorialType) {
      // Our own record for a lesson: its number, the step reached and the action flags.
      const int lesson = file.Ranged(0, kTutorialLessonCount - 1);
      loaded.tutorialStep = file.Ranged(0, kTutorialStepsPerLesson);
      uint8_t flags[kTutorialActionCount];
      for (uint8_t& flag : flags) flag = Flag(file);
      if (!file.Ok()) return false;
      auto* tutorial = new STutorial(lesson);  // sets gGameMode kModeTutorial and gTutorial
      game.modeObject = tutorial;
      for (int i = 0; i < kTutorialActionCount; ++i) tutorial->actionDone[i] = flags[i];
      loaded.tutorial = tutorial;
      loaded.tutorialLesson = lesson;
    }
  }
  if (!game.modeObject) gGameMode = kModeFreePlay;
  loaded.gameMode = gGameMode;

  game.lastSubversiveAction = nullptr;
  if (file.U32() != 0) {
    const uint32_t list = file.U32();
    const int32_t index = file.Ranged(0, kActionsPerKind - 1);
    if (file.Ok() && list == 0) game.lastSubversiveAction = player.espionageActions[index];
    if (file.Ok() && list == 1) game.lastSubversiveAction = player.sabotageActions[index];
  }

  file.Count(count, kMaxArchive, 29);
  for (uint32_t i = 0; i < count && file.Ok(); ++i) {
    auto* issue = new SIssue();
    PushBackPointer(game.archive, issue);
    issue->Load(file, -1);
    // No paper has an archived issue as its current one after a load: each is kept packed from the start.
    if (file.Ok()) issue->Pack();
  }
  loaded.riskIndex = uint32_t(file.Ranged(0, kRiskEventCount - 1));
  loaded.riskState = uint32_t(file.Ranged(0, 3));
  if (!file.Ok() || !file.AtEnd()) return false;

  if (!CompanyIsWhole(player)) return false;
  for (uint32_t i = 0; i < game.competitorCount; ++i)
    if (!CompanyIsWhole(*game.competitors[i])) return false;
  return true;
}

// What a loaded game needs before it is played on: idle actions for the competitors, and when publishing is
// due, the week's empty issues (with no lead left marked as placed in an issue that is gone).
void PrepareLoadedGame(SGame& game) {
  for (int i = 0; i < kCompetitorSlots; ++i)
    if (game.competitors[i]) MakeIdleActions(*game.competitors[i]);
  if (game.publishingDue) {
    for (int index = -1; index < kCompetitorSlots; ++index) {
      SCompany* paper = game.Company(index);
      if (!paper) continue;
      for (SLead* lead : paper->leads) lead->placed = 0;
      auto* issue = new SIssue(paper->identity, paper->pages, paper->price);
      issue->number = game.turn / kTurnsPerWeek;  // the week that just ended; turn already stands on the next Monday
      if (paper->currentIssue && std::find(game.archive.begin(), game.archive.end(), paper->currentIssue) ==
                                     game.archive.end())
        delete paper->currentIssue;
      paper->currentIssue = issue;
    }
  }
  if (auto* enterprise = dynamic_cast<SEnterprise*>(game.modeObject)) enterprise->UpdateGoals();
}

}  // namespace

void WriteSavedGame(SGame& game, SSaveWriter& file) {
  // Members write their references through the current game.
  SGame* previous = gGame;
  gGame = &game;
  file.U8(gCheatUsed);
  file.U32(gDifficulty);
  file.U32(gGameMode);
  file.U32(game.competitorCount);
  file.U8(game.weekEnded);
  file.U32(game.publishingDue);
  file.U32(game.turn);
  file.U32(gGameMode);
  file.U8(game.eventPending);
  file.U8(game.scenarioBriefingPending);
  file.U8(game.enterpriseBriefingPending);
  file.U32(uint32_t(game.freelanceLeads.size()));
  for (SLead* lead : game.freelanceLeads) lead->Save(file, -1);
  file.U32(uint32_t(game.applicants.size()));
  for (SStaffMember* member : game.applicants) member->Save(file, -1);
  game.player->Save(file, -1);
  for (uint32_t i = 0; i < game.competitorCount && i < uint32_t(kCompetitorSlots); ++i)
    game.competitors[i]->Save(file, int(i));
  file.U32(uint32_t(game.spareAwards.size()));
  for (SAward* award : game.spareAwards) award->Save(file, -1);
  file.U32(uint32_t(game.financeRecords.size()));
  for (SFinanceRecord* record : game.financeRecords) record->WriteRaw(file);
  SFinanceRecord empty;
  (game.currentFinance ? game.currentFinance : &empty)->WriteRaw(file);
  SCompany& player = *game.player;
  for (int i = 0; i < kActionsPerKind; ++i) {
    for (auto* list : {&player.espionageActions, &player.sabotageActions}) {
      if (size_t(i) < list->size()) {
        (*list)[i]->Save(file, -1);
      } else {
        SSubversiveAction idle(list == &player.espionageActions ? kEspionage : kSabotage);
        idle.Init(i);
        idle.owner = &player;
        idle.Save(file, -1);
      }
    }
  }
  file.U32(game.modeObject ? 1 : 0);
  if (game.modeObject) {
    file.U32(game.modeObject->type);
    if (auto* enterprise = dynamic_cast<SEnterprise*>(game.modeObject)) {
      file.U32(enterprise->level);
      file.U32(gEnterpriseLevel);
      for (uint8_t goal : enterprise->goals) file.U8(goal);
    } else if (auto* tutorial = dynamic_cast<STutorial*>(game.modeObject)) {
      file.U32(uint32_t(gTutorialLesson));
      file.U32(uint32_t(gTutorialStep));
      for (uint8_t flag : tutorial->actionDone) file.U8(flag ? 1 : 0);
    }
  }
  if (SSubversiveAction* running = FirstRunningAction(player)) {
    file.U32(1);
    file.U32(running->kind);
    file.U32(running->index);
  } else {
    file.U32(0);
  }
  file.U32(uint32_t(game.archive.size()));
  for (SIssue* issue : game.archive) issue->Save(file, -1);
  file.U32(gRiskEventIndex);
  file.U32(gRiskEventState);
  gGame = previous;
}

bool CheckSavedGame(SSaveReader& file) {
  const SGameGlobals before = SGameGlobals::Capture();
  const uint32_t randState = GetRandState();
  SGame* old = gGame;
  SGame* game = SGame::SGameEmpty();
  gGame = game;
  SGameGlobals loaded = before;
  const bool ok = ReadBody(file, *game, loaded);
  delete game;
  gGame = old;
  before.Restore();
  SetRandState(randState);
  return ok;
}

bool ReadSavedGame(SSaveReader& file) {
  const SGameGlobals before = SGameGlobals::Capture();
  SGame* old = gGame;
  SGame* game = SGame::SGameEmpty();
  // Whatever is built while reading finds the game being read, not the running one.
  gGame = game;
  SGameGlobals loaded = before;
  const bool ok = ReadBody(file, *game, loaded);
  if (!ok) {
    delete game;
    gGame = old;
    before.Restore();
    return false;
  }
  gGame = old;
  if (old) {
    delete old;  // the old game and whatever mode object it owns
  }
  gGame = game;
  ResetRiskEventGlobals();
  ResetTutorialGlobals(game->modeObject);
  if (!dynamic_cast<STutorial*>(game->modeObject)) {
    loaded.tutorial = nullptr;
    loaded.tutorialLesson = 0;
    loaded.tutorialStep = 0;
  }
  loaded.Restore();
  RestoreRiskEventAfterLoad();
  PrepareLoadedGame(*game);
  return true;
}
