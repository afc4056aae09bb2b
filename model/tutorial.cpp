// The tutorial mode object, its step tables and step test, and the extra set-up of three lessons.
#include "model/tutorial.h"

#include <cstring>

#include "model/company.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/randomness.h"
#include "model/text_format.h"

// Tracks the lesson in progress and decides when its current step is complete. The lesson, step
// and open-box flag are globals shared with the tutorial object, whose SetUp fills the start
// settings for the chosen lesson. Two tables say whether a step waits for a screen, waits for
// actions or ends the lesson. ReportTutorialAction records actions in actionDone, and
// CheckTutorialStep later reads them; both do nothing unless the current game runs this tutorial
// object. The Prepare functions change the running game's archive, leads and turn for particular
// lessons.
STutorial* gTutorial = nullptr;
int gTutorialLesson = 0;
int gTutorialStep = 0;
uint8_t gTutorialBoxOpen = 0;

namespace {
constexpr uint8_t S = kStepWaitScreen, A = kStepWaitActions, E = kStepEnd;
}  // namespace

// Steps past a lesson's end step are end steps too, so a step counter that runs on can only end the lesson.
const uint8_t gTutorialStepKinds[kTutorialLessonCount][16] = {
    {S, S, S, S, S, S, S, S, S, A, S, A, A, S, E, E},
    {S, S, S, S, S, S, A, A, S, A, S, S, E, E, E, E},
    {S, S, S, A, S, A, E, E, E, E, E, E, E, E, E, E},
    {S, S, A, A, A, S, S, S, A, A, S, S, A, E, E, E},
    {S, S, A, S, S, S, S, S, A, S, S, S, S, E, E, E},
    {S, S, S, S, A, A, A, E, E, E, E, E, E, E, E, E},
    {S, S, S, A, S, A, S, S, S, E, E, E, E, E, E, E},
    {S, S, S, S, S, S, S, A, S, S, S, S, A, S, E, E},
};

// Read only for steps of the screen kind; the zeros at action and end steps are fillers. Lesson 0,
// step 4, for example, waits for screen 28.
const uint32_t gTutorialStepScreens[kTutorialLessonCount][kTutorialStepsPerLesson] = {
    {0, 0, 0, 0, 28, 0, 4, 4, 4, 0, 3, 0, 0, 0, 0},
    {0, 7, 7, 7, 7, 7, 0, 0, 7, 0, 34, 34, 0, 0, 0},
    {0, 6, 6, 0, 37, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 19, 0, 0, 0, 0, 20, 20, 0, 0, 0, 13, 0, 0, 0},
    {0, 17, 0, 0, 0, 8, 30, 8, 0, 0, 11, 12, 0, 0, 0},
    {0, 0, 22, 22, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 33, 33, 0, 33, 0, 27, 35, 35, 0, 0, 0, 0, 0, 0},
    {0, 35, 35, 35, 14, 14, 14, 0, 15, 15, 15, 14, 0, 14, 0},
};

namespace {

// The flags each action step waits for (-1 marks an unused second flag).
// A repeated step waits for the same action twice: the first report sets the first flag, the next the second.
struct SStepFlags {
  int lesson, step, first, second;
  bool repeated;
};
// Every action step in gTutorialStepKinds needs a row here, because CheckStep reports a step
// without one as unfinished for good.
const SStepFlags kStepFlags[] = {
    {0, 9, 0, 1, false},   {0, 11, 2, -1, false},  {0, 12, 3, 4, false},   {1, 6, 5, 6, true},
    {1, 7, 7, -1, false},  {1, 9, 8, 9, true},     {2, 3, 10, 11, true},   {2, 5, 13, -1, false},
    {3, 2, 14, -1, false}, {3, 3, 15, -1, false},  {3, 4, 16, -1, false},  {3, 8, 17, -1, false},
    {3, 9, 18, -1, false}, {3, 12, 19, -1, false}, {4, 2, 20, -1, false},  {4, 8, 22, -1, false},
    {5, 4, 23, 24, true},  {5, 5, 25, -1, false},  {5, 6, 26, -1, false},  {6, 3, 27, -1, false},
    {6, 5, 28, -1, false}, {7, 7, 29, -1, false},  {7, 12, 31, -1, false},
};

const SStepFlags* FindStepFlags(int lesson, int step) {
  for (const SStepFlags& f : kStepFlags)
    if (f.lesson == lesson && f.step == step) return &f;
  return nullptr;
}

bool ValidLesson(int lesson) { return lesson >= 0 && lesson < kTutorialLessonCount; }

void RandomRatings(SLead& lead) {
  lead.ratingA = 5 + RandomNumber(4);
  lead.ratingB = 5 + RandomNumber(4);
  lead.ratingC = 5 + RandomNumber(4);
  lead.ratingD = 5 + RandomNumber(4);
}

}  // namespace

// Registers the new object as gTutorial and switches the game mode. The lesson must be stored
// before SetUp, which reads it from the global; an invalid lesson becomes 0.
STutorial::STutorial(int lesson) {
  type = kTutorialType;
  gGameMode = kModeTutorial;
  gTutorial = this;
  gTutorialLesson = ValidLesson(lesson) ? lesson : 0;
  SetUp();
}

// Clears the global only if it still points here, so deleting an older object does not unregister
// a newer one.
STutorial::~STutorial() {
  if (gTutorial == this) gTutorial = nullptr;
}

void STutorial::SetUp() {
  const int lesson = gTutorialLesson;
  deadline = 20;
  competitorCount = 4;
  startTurn = 0;
  SStartSettings& p = playerSettings;
  p = SStartSettings{};
  p.money = 500000;
  p.leads = 6;
  p.sizeLevel = 1;
  p.pages = 2;
  p.price = 1.0f;
  p.fame = 20;
  // Lesson 0 starts with two photographers and two reporters, lesson 2 with six and two, the
  // others with four of each. Lesson 2 also gets four research days instead of one.
  p.photographers = lesson == 0 ? 2 : lesson == 2 ? 6 : 4;
  p.reporters = lesson == 0 || lesson == 2 ? 2 : 4;
  p.researchDays = lesson == 2 ? 4 : 1;
  SStartSettings& c = competitorSettings;
  c = SStartSettings{};
  c.photographers = 1;
  c.reporters = 1;
  c.leads = 6;
  c.money = 300000;
  c.sizeLevel = 1;
  c.pages = 2;
  c.price = 1.0f;
  c.fame = 20;
  std::memset(actionDone, 0, sizeof actionDone);
}

// Returns 0 while the step is unfinished, 1 when it is complete and 3 when the lesson is over. It
// changes nothing, so it can be called repeatedly.
int STutorial::CheckStep(int screenId) const {
  // No step completes while the tutorial box is open, even if its screen or actions already match.
  if (gTutorialBoxOpen) return 0;
  const int lesson = gTutorialLesson;
  const int step = gTutorialStep;
  if (!ValidLesson(lesson)) return 0;
  // A step outside the tables ends the lesson, and testing it first keeps the lookups below in
  // range.
  if (step < 0 || step >= kTutorialStepsPerLesson) return 3;
  switch (gTutorialStepKinds[lesson][step]) {
    case kStepWaitScreen: return uint32_t(screenId) == gTutorialStepScreens[lesson][step] ? 1 : 0;
    case kStepWaitActions: {
      const SStepFlags* flags = FindStepFlags(lesson, step);
      if (!flags) return 0;
      if (!actionDone[flags->first]) return 0;
      if (flags->second >= 0 && !actionDone[flags->second]) return 0;
      return 1;
    }
    case kStepEnd: return 3;
  }
  return 0;
}

// Accepts a report only for the current lesson and step, and only for a flag that step waits for.
// Anything else is ignored, so an action done too early does not count later.
void STutorial::ReportAction(int lesson, int step, int flag) {
  if (gGameMode != kModeTutorial || lesson != gTutorialLesson || step != gTutorialStep) return;
  const SStepFlags* flags = FindStepFlags(lesson, step);
  if (!flags || (flag != flags->first && flag != flags->second)) return;
  // In lesson 1, step 6, the first report of flag 5 sets flag 5 and the second sets flag 6, which
  // completes the step.
  if (flags->repeated && flag == flags->first && actionDone[flags->first]) flag = flags->second;
  actionDone[flag] = 1;
}

// Creating the object on demand also switches the game mode to the tutorial and selects lesson 0.
STutorial* GetTutorial() {
  if (!gTutorial) new STutorial(0);  // the constructor makes itself gTutorial
  return gTutorial;
}

// Unlike GetTutorial this never creates an object. It also demands that the current game holds the
// tutorial as its mode object, so a leftover one is ignored.
STutorial* FindTutorial() {
  if (gGameMode != kModeTutorial || !gTutorial || !gGame || gGame->modeObject != gTutorial) return nullptr;
  return gTutorial;
}

int CheckTutorialStep(int screenId) {
  const STutorial* tutorial = FindTutorial();
  return tutorial ? tutorial->CheckStep(screenId) : 0;
}

void ReportTutorialAction(int lesson, int step, int flag) {
  if (STutorial* tutorial = FindTutorial()) tutorial->ReportAction(lesson, step, flag);
}

void LeaveTutorial() {
  DeleteTutorial();
  gTutorialBoxOpen = 0;
  // A game without its lesson is no tutorial game any more.
  if (gGameMode == kModeTutorial) gGameMode = kModeFreePlay;
}

// Does nothing to the game mode; LeaveTutorial handles that. Without a tutorial object it still
// resets step and lesson.
void DeleteTutorial() {
  STutorial* tutorial = gTutorial;
  if (tutorial) {
    // The game that runs the lesson holds it as its mode object: it lets go first, so it is freed once.
    if (gGame && gGame->modeObject == tutorial) gGame->modeObject = nullptr;
    delete tutorial;
  }
  gTutorial = nullptr;
  gTutorialStep = 0;
  gTutorialLesson = 0;
}

void GetTutorialStepText(char* buffer, size_t size) {
  if (!buffer || size == 0) return;
  buffer[0] = 0;
  if (!ValidLesson(gTutorialLesson)) return;
  // Texts lag one behind the step counter: step 1 shows entry 0 and step 2 entry 1. Step 0 also
  // shows entry 0, and steps too high show the last entry.
  int entry = gTutorialStep > 0 ? gTutorialStep - 1 : 0;
  if (entry >= kTutorialStepsPerLesson) entry = kTutorialStepsPerLesson - 1;
  const char* text = gTutorialTexts[gTutorialLesson][entry];
  // Passing the text as a value keeps any percent signs in it literal.
  FormatTextInto(buffer, size, "%s", {text ? text : ""});
}

// A tutorial that is the new game's mode survives and keeps its lesson; only the step and the box
// flag start again.
void ResetTutorialGlobals(const SScenario* modeOfNewGame) {
  gTutorialStep = 0;
  gTutorialBoxOpen = 0;
  if (gTutorial && gTutorial != modeOfNewGame) {
    // A tutorial object that no new game runs has no owner left: free it here, once.
    STutorial* stale = gTutorial;
    // The game's pointer is dropped before the delete so that it does not dangle.
    if (gGame && gGame->modeObject == stale) gGame->modeObject = nullptr;
    delete stale;
  }
  if (!gTutorial) gTutorialLesson = 0;
}

// Puts a finished issue with stories in slots 0 to 3 into the archive. Quality is computed only
// after all four are placed.
void PrepareTutorialIssue() {
  SGame* game = gGame;
  if (!game || !game->player) return;
  auto* issue = new SIssue(game->player->identity, 2, 3.0f);
  for (int slot = 0; slot < 4; ++slot) {
    SLead lead;
    lead.Generate(-1);
    RandomRatings(lead);
    // Truth comes in steps of five: a draw of 3 gives 5 * 13 = 65.
    lead.truth = 5 * (10 + RandomNumber(7));
    issue->PlaceStory(&lead, slot);
  }
  issue->ComputeQuality();
  issue->sales = 15000;
  issue->identity = 0;
  PushBackPointer(game->archive, issue);
}

// Overwrites ratings and truth of the leads the player already has, so they must exist before this
// call; it also moves the game to turn 4.
void PrepareTutorialLeads() {
  SGame* game = gGame;
  if (!game || !game->player) return;
  for (SLead* lead : game->player->leads) {
    RandomRatings(*lead);
    lead->truth = 5 * (10 + RandomNumber(7));
  }
  game->turn = 4;
}

void PrepareTutorialDubiousLeads() {
  SGame* game = gGame;
  if (!game || !game->player) return;
  for (SLead* lead : game->player->leads) {
    RandomRatings(*lead);
    // Without the base of 10 used in PrepareTutorialLeads the truth is far lower: a draw of 3
    // gives 15 here and 65 there.
    lead->truth = 5 * RandomNumber(5);
  }
  game->turn = 4;
}
