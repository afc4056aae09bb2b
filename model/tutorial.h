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

// A taught action: the lesson and step that wait for it and the action flag it sets (for a pair, the
// first flag: the second report sets the second).
struct STutorialAction {
  int lesson;
  int step;
  int flag;
};
inline void ReportTutorialAction(const STutorialAction& action) {
  ReportTutorialAction(action.lesson, action.step, action.flag);
}

// The actions the lessons teach, by what the player does.
namespace tutorial_actions {
inline constexpr STutorialAction kHireReporter{0, 9, 0};
inline constexpr STutorialAction kHirePhotographer{0, 9, 1};
inline constexpr STutorialAction kFireReporter{0, 11, 2};
inline constexpr STutorialAction kSortStaffBySkill{0, 12, 3};
inline constexpr STutorialAction kSortStaffByPay{0, 12, 4};
inline constexpr STutorialAction kAssignReporter{1, 6, 5};
inline constexpr STutorialAction kReleaseReporter{1, 7, 7};
inline constexpr STutorialAction kDiscardLead{1, 9, 8};
inline constexpr STutorialAction kAssignPhotographer{2, 3, 10};
inline constexpr STutorialAction kThrowPhotoAway{2, 5, 13};
inline constexpr STutorialAction kSelectRecorder{3, 2, 14};
inline constexpr STutorialAction kBuyRecorder{3, 3, 15};
inline constexpr STutorialAction kBuyMotorBike{3, 4, 16};
inline constexpr STutorialAction kBuyPages{3, 8, 17};
inline constexpr STutorialAction kBuyCompanySize{3, 9, 18};
inline constexpr STutorialAction kBuyFreelanceLead{3, 12, 19};
inline constexpr STutorialAction kSelectTapPhones{4, 2, 20};
inline constexpr STutorialAction kStartEspionage{4, 3, 21};  // no step waits for it
inline constexpr STutorialAction kCloseHtmlNotice{4, 8, 22};
inline constexpr STutorialAction kTypeStoryWord{5, 4, 23};
inline constexpr STutorialAction kPickListWord{5, 5, 25};
inline constexpr STutorialAction kRandomStory{5, 6, 26};
inline constexpr STutorialAction kFillFourSlots{6, 3, 27};
inline constexpr STutorialAction kSetPriceThree{6, 5, 28};
inline constexpr STutorialAction kSettleLawsuit{7, 7, 29};
inline constexpr STutorialAction kOpenNegotiation{7, 11, 30};  // no step waits for it
inline constexpr STutorialAction kApologise{7, 12, 31};
}  // namespace tutorial_actions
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
