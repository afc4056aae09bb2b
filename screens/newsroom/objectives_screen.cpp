// The objectives screen.
#include "screens/newsroom/objectives_screen.h"

#include "engine/input.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/enterprise.h"
#include "model/game.h"
#include "model/scenario.h"
#include "model/tutorial.h"
#include "screens/newsroom/texts.h"

namespace {
// Shows the goals of the running game and marks those reached. The type of the game's mode object
// decides what appears: Enterprise goals, the current tutorial step, a scenario's goal or the free
// play line. The constructor fixes the number and shape of the rows by it, Start loads the
// pictures to match, and Run checks the goals and draws the texts anew each frame until the close
// button leads back to the office.
const SButton kCloseButton{SObjectivesScreen::Layout::kCloseRect, "close button roll", 480, 443, kSfxSwitch};
// The screen follows the game's own mode object, so a stale mode global never sends it to the wrong one.
SScenario* ModeObject() { return gGame ? gGame->modeObject : nullptr; }
// The cast gives null both for another mode and for no mode object, so callers can use the result
// as the test itself.
SEnterprise* Enterprise() { return dynamic_cast<SEnterprise*>(ModeObject()); }
STutorial* Tutorial() { return dynamic_cast<STutorial*>(ModeObject()); }
// A scenario: a mode object that is neither Enterprise nor a tutorial, with a goal of the table.
SScenario* Scenario() {
  SScenario* mode = ModeObject();
  // The limit of 8 guards the index into kScenarioGoals. A mode turned away here ends up with the
  // free play line in Run.
  if (!mode || Enterprise() || Tutorial() || mode->type >= 8) return nullptr;
  return mode;
}

constexpr uint32_t kRowFormat = DT_CENTER | DT_WORDBREAK;
}  // namespace

SObjectivesScreen::SObjectivesScreen() {
  leaving = 0;
  // Start adds one overlay per row and Run indexes overlays and goals by the same count, so it
  // must not change in between.
  rowCount = Enterprise() ? Layout::kMaxRows : 1;
  for (int i = 0; i < Layout::kMaxRows; ++i) rowRects[i] = Layout::Row(i);
  // The tutorial text may run long, so its one row is 300 pixels high instead of 32.
  if (Tutorial()) rowRects[0] = Layout::kTutorialRowRect;
}

void SObjectivesScreen::Start() {
  SScreen::Start();
  // The order of adding must match Picture: background at 0, the close button's rollover at 1, the
  // row overlays from 2 on.
  sprites.Add(Enterprise() ? "Objectives screen" : "Objectives screen b", 0, 0);
  AddButtonRollovers(sprites, &kCloseButton, 1);
  for (int i = 0; i < rowCount; ++i) sprites.Add("objective overlay", Layout::OverlayX, Layout::OverlayY(i));
}

void SObjectivesScreen::Run(double dt) {
  elapsed += dt;
  if (Has(EndRequested)) {
    End();
    return;
  }
  sprites.Draw(kBackground);

  if (SEnterprise* enterprise = Enterprise()) {
    // Brought up to date before the marks are drawn, so a goal just reached is marked in the same
    // frame.
    enterprise->UpdateGoals();
    for (int i = 0; i < rowCount; ++i)
      if (enterprise->goals[i] && !leaving) sprites.Draw(kFirstOverlay + i);
    // Level 1 reads row 0 of the text table and level 3 row 2. Any other level draws no texts,
    // though the marks above still appear.
    if (enterprise->level >= 1 && enterprise->level <= 3)
      for (int i = 0; i < rowCount; ++i)
        DrawTextInRect(tutorial_texts::kEnterpriseGoals[enterprise->level - 1][i], DrawRectOf(rowRects[i]),
                       kRowFormat, 1, 0, kTransparentBackground);
  } else if (Tutorial()) {
    GetTutorialStepText(tutorialText, sizeof tutorialText);
    DrawTextInRect(tutorialText, DrawRectOf(rowRects[0]), kRowFormat, 1, 0, kTransparentBackground);
  } else if (SScenario* scenario = Scenario()) {
    // Drawn before the text, so that the mark lies beneath the words.
    if (!leaving && scenario->IsGoalMet()) sprites.Draw(kFirstOverlay);
    DrawTextInRect(tutorial_texts::kScenarioGoals[scenario->type], DrawRectOf(rowRects[0]), kRowFormat, 1, 0,
                   kTransparentBackground);
  } else {
    DrawTextInRect(tutorial_texts::kFreePlayLine, DrawRectOf(rowRects[0]), kRowFormat, 1, 0, kTransparentBackground);
  }

  if (RunButton(kCloseButton, sprites, kCloseRoll)) GoTo(SDestination::Office);
  // A click on close may just have set leaving: the HUD rollovers are then dropped, the status is
  // drawn a last time and the screen ends below.
  if (!leaving) DrawHudRollovers();
  DrawHudStatus();
  if (leaving) End();
}

void SObjectivesScreen::End() {
  sprites.ReleaseAll();
  SScreen::End();
}
