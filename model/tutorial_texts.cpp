// The texts the tutorial box shows, one per step of each lesson (Windows-1252 bytes).
#include "model/tutorial.h"

const char* const gTutorialTexts[kTutorialLessonCount][kTutorialStepsPerLesson] = {};
