// The tutorial text box.
#include "screens/newsroom/tutorial_box.h"

#include <cstring>

#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/tutorial.h"

namespace {
constexpr SSpriteRow kPictures[] = {
    {"tutorial box", 246, 146},           {"page left arrow", 259, 340},
    {"page right arrow", 285, 340},       {"help close button", 456, 343},
    {"help close button grey", 456, 343},
};
// The box's buttons ignore the capture it holds.
const SButton kCloseButton{STutorialBox::Layout::kCloseRect, "help close button roll", 454, 341, nullptr};

constexpr int kTextFont = 1;

bool ValidLesson(int lesson) { return lesson >= 0 && lesson < kTutorialLessonCount; }

// The kind of step s of the lesson; an end step past the table.
int StepKind(int lesson, int step) {
  if (!ValidLesson(lesson) || step < 0 || step >= 16) return kStepEnd;
  return gTutorialStepKinds[lesson][step];
}

// The screen a step waits for; -1 past the table.
int StepScreen(int lesson, int step) {
  if (!ValidLesson(lesson) || step < 0 || step >= kTutorialStepsPerLesson) return -1;
  return static_cast<int>(gTutorialStepScreens[lesson][step]);
}
}  // namespace

SRect STutorialBox::TextRectFor(const char* text) {
  SRect rect = Layout::kTextRect;
  const SRect drawn = DrawRectOf(rect);
  const SRect needed = MeasureTextInRect(text ? text : "", drawn, DT_WORDBREAK, kTextFont);
  if (needed.bottom - needed.top > drawn.bottom - drawn.top) rect.bottom = Layout::kLongTextBottom;
  return rect;
}

STutorialBox::STutorialBox(int owner) : ownerScreenId(owner) {
  // Over a screen whose own box may be open: the capture that box holds comes back when this one closes.
  flags |= Concurrent | OverScreen;
  gTutorialBoxOpen = 1;
  open_ = true;
}

STutorialBox::~STutorialBox() {
  if (open_) gTutorialBoxOpen = 0;
}

void STutorialBox::Start() {
  SNode::Start();
  const int lesson = gTutorialLesson;
  const int step = gTutorialStep;
  text[0] = '\0';
  if (ValidLesson(lesson) && step >= 0 && step < kTutorialStepsPerLesson && gTutorialTexts[lesson][step]) {
    std::strncpy(text, gTutorialTexts[lesson][step], kTextSize - 1);
    text[kTextSize - 1] = '\0';
  }
  textRect = TextRectFor(text);
  // Outside a lesson the box only shows itself; the step globals belong to a running tutorial.
  if (FindTutorial()) gTutorialStep = step + 1;
  backAllowed = step != 0 && StepKind(lesson, step) == kStepWaitScreen && StepScreen(lesson, step - 1) == ownerScreenId;
  nextAllowed = StepKind(lesson, step + 1) == kStepWaitScreen && StepScreen(lesson, step + 1) == ownerScreenId;
  sprites.Add(kPictures);
  AddButtonRollovers(sprites, &kCloseButton, 1);
}

void STutorialBox::Run(double) {
  sprites.Draw(kBox);
  if (backAllowed) sprites.Draw(kBackArrow);
  if (nextAllowed) {
    sprites.Draw(kNextArrow);
    sprites.Draw(kCloseGrey);
  } else {
    sprites.Draw(kClose);
    DrawButtonRollover(kCloseButton, sprites, kCloseRoll, true);
  }
  DrawTextInRect(text, DrawRectOf(textRect), DT_WORDBREAK, kTextFont, 0, kTransparentBackground);
  gModalCapture = 1;

  bool close = false;
  if (backAllowed && WasRectClicked(0, &Layout::kBackRect, true, nullptr)) {
    gTutorialStep = gTutorialStep >= 2 ? gTutorialStep - 2 : 0;
    close = true;
  }
  if (!close) {
    const SRect& rect = nextAllowed ? Layout::kNextRect : Layout::kCloseRect;
    close = WasRectClicked(0, &rect, true, nullptr);
  }
  if (close) End();
}

void STutorialBox::End() {
  if (Has(Dead)) return;
  sprites.ReleaseAll();
  if (open_) gTutorialBoxOpen = 0;
  open_ = false;
  SNode::End();
}
