// The tutorial lessons: the mode object, the step tables, the step test and the extra set-up of three lessons.
#pragma once
#include <cstddef>
#include <cstdint>

#include "model/scenario.h"

constexpr int kTutorialLessonCount = 8;
constexpr int kTutorialStepsPerLesson = 15;
constexpr int kTutorialActionCount = 32;

// Step kinds.
enum : uint8_t { kStepWaitScreen = 0, kStepWaitActions = 1, kStepEnd = 3 };

class STutorial : public SScenario {
 public:
  // Sets gGameMode 3, gTutorial and gTutorialLesson, then SetUp.
  explicit STutorial(int lesson);
  ~STutorial() override;
  bool IsGoalMet() override { return false; }
  bool IsFailed() override { return false; }

  void SetUp();
  // 0 nothing, 1 open the box with the step's text, 3 the lesson is over.
  int CheckStep(int screenId) const;
  // Sets an action flag, but only while the lesson and step that wait for it are current. For a step that
  // waits for the same action twice, report its first flag each time: the second report sets the second.
  void ReportAction(int lesson, int step, int flag);

  uint8_t actionDone[kTutorialActionCount] = {};
};

// The current tutorial object; the game that runs the lesson owns it (as its mode object).
extern STutorial* gTutorial;
extern int gTutorialLesson;
extern int gTutorialStep;
extern uint8_t gTutorialBoxOpen;

extern const uint8_t gTutorialStepKinds[kTutorialLessonCount][16];
extern const uint32_t gTutorialStepScreens[kTutorialLessonCount][kTutorialStepsPerLesson];
extern const char* const gTutorialTexts[kTutorialLessonCount][kTutorialStepsPerLesson];

STutorial* GetTutorial();
// The tutorial that the current game runs as its mode object, or null (never creates one). The screens'
// tutorial check and action reports go through it.
STutorial* FindTutorial();
// The screens' tutorial check: STutorial::CheckStep while the current game runs a tutorial, else 0.
int CheckTutorialStep(int screenId);
// Reports a taught action to the running tutorial; nothing outside a tutorial game.
void ReportTutorialAction(int lesson, int step, int flag);
// Leaving a tutorial (quit, a lesson lost, a lesson finished): the tutorial is deleted (the game lets go of
// it), gGameMode returns to free play and the tutorial globals are cleared.
void LeaveTutorial();
// Destroys the tutorial once, whoever holds it, and clears the globals.
void DeleteTutorial();
// Copies the text of the step last shown (the first text while no step was shown), bounded and terminated.
void GetTutorialStepText(char* buffer, size_t size);
// Clears the step globals when a game is built or loaded; the tutorial object is kept only for the game
// that runs it as its mode object.
void ResetTutorialGlobals(const SScenario* modeOfNewGame);

void PrepareTutorialIssue();
void PrepareTutorialLeads();
void PrepareTutorialDubiousLeads();
