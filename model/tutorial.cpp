// The tutorial mode object, its step tables and step test, and the extra set-up of three lessons.
#include "model/tutorial.h"

STutorial* gTutorial = nullptr;
int gTutorialLesson = 0;
int gTutorialStep = 0;
uint8_t gTutorialBoxOpen = 0;

const uint8_t gTutorialStepKinds[kTutorialLessonCount][16] = {};
const uint32_t gTutorialStepScreens[kTutorialLessonCount][kTutorialStepsPerLesson] = {};

STutorial::STutorial(int lesson) { type = kTutorialType; }
STutorial::~STutorial() {
  if (gTutorial == this) gTutorial = nullptr;
}
void STutorial::SetUp() {}
int STutorial::CheckStep(int screenId) const { return 0; }
void STutorial::ReportAction(int lesson, int step, int flag) {}
STutorial* GetTutorial() { return gTutorial; }
void DeleteTutorial() {}
void GetTutorialStepText(char* buffer, size_t size) {
  if (size > 0) buffer[0] = 0;
}
void ResetTutorialGlobals(const SScenario*) {}
void PrepareTutorialIssue() {}
void PrepareTutorialLeads() {}
void PrepareTutorialDubiousLeads() {}
