// The options screens.
#include "frontend/options_screen.h"

#include "engine/display.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"

namespace {
// Cancel and OK, in the order of their rollovers in the sprite set.
constexpr SButton kButtons[2] = {
    {SInGameOptionsScreen::Layout::kCancelRect, "op cancel button roll", 434, 480, kSfxSwitch},
    {SInGameOptionsScreen::Layout::kOkRect, "op ok button roll", 510, 480, kSfxSwitch},
};
}  // namespace

// Clicks change only the shown and working copies made here. The switches in force are written on
// OK alone, so Cancel has nothing to restore for them.
SInGameOptionsScreen::SInGameOptionsScreen() {
  SOptions* options = GetOptions();
  for (int i = 0; i < kSwitchCount; ++i) {
    shownSwitches[i] = options->switches[i];
    options->workingSwitches[i] = options->switches[i];
  }
}

SOptionsScreen::SOptionsScreen() {
  screenId = kScreenOptions;
  dragRight = 540;
}

// Turns brightness 0.25 to 1.0 into a knob offset of 0 to 290 pixels: 0.5 gives c = 25 and offset
// 96, the fraction being dropped.
int SInGameOptionsScreen::BrightnessOffset(double brightness) {
  // The single-precision constants are widened, not the products rounded: volume 100 sits at 289.
  const int c = static_cast<int>(100.0 * brightness) - 25;
  return static_cast<int>(c * static_cast<double>(0.013333334f) * 290.0);
}

int SInGameOptionsScreen::VolumeOffset(int volume) {
  return static_cast<int>(volume * static_cast<double>(0.0099999998f) * 290.0);
}

void SInGameOptionsScreen::Start() {
  SScreen::Start();
  sprites.Add(BackgroundName(), 0, 0);
  // The knobs need no position yet, since the DragSlider call below places them from the current
  // settings.
  for (int k = 0; k < 3; ++k) sprites.Add("SliderButton", 0, 0);
  for (int i = 0; i < kSwitchCount; ++i) sprites.Add("Check", Layout::CheckX(i), Layout::CheckY(i));
  AddButtonRollovers(sprites, kButtons);
  DragSlider();
}

// Handles one frame of all three sliders: picks or drops a knob, applies the pointer's position to
// the setting, then places and draws the knobs from the settings. Changes take effect while
// dragging, without waiting for OK.
void SInGameOptionsScreen::DragSlider() {
  int x = static_cast<int>(gMouseX);
  const int y = static_cast<int>(gMouseY);
  if (gInputActive && !gModalCapture) {
    if (!gMouseButtons[0]) {
      draggedSlider = kNoSlider;
    } else {
      // The test uses the knob places of the previous call. A grabbed slider stays grabbed when
      // the pointer slips off it, until the button is released or the pointer meets another knob
      // with the button held.
      for (int k = kBrightness; k <= kMusic; ++k)
        if (HitContains(knobRects[k], x, y)) draggedSlider = k;
    }
  }
  // The clamp keeps the offset from going below 0 or past dragRight, so a pointer beyond the track
  // holds the setting at its end value.
  if (x < Layout::kTrackLeft) x = Layout::kTrackLeft;
  if (x > dragRight) x = dragRight;
  const int offset = x - Layout::kTrackLeft;
  if (draggedSlider == kBrightness) {
    // The inverse of BrightnessOffset: offset 0 gives 0.25, 145 about 0.625 and 290 about 1.0.
    SetBrightness(offset * static_cast<double>(0.0034482758f) * 0.25 * 3.0 + 0.25);
  } else if (draggedSlider == kEffects && gSoundReady) {
    // The cast drops the fraction: offset 145 gives just under 50, so the volume becomes 49.
    gEffectsVolume = static_cast<int>(offset * static_cast<double>(0.34482756f));
  } else if (draggedSlider == kMusic && gSoundReady) {
    SetMusicVolume(static_cast<int>(offset * static_cast<double>(0.34482756f)));
  }
  // The knobs follow the stored settings, not the pointer, so they move in the settings' whole
  // steps: volume 49 puts its knob at offset 142. Without sound both volume knobs rest at 0.
  knobRects[kBrightness] = Layout::Knob(kBrightness, BrightnessOffset(gBrightness));
  knobRects[kEffects] = Layout::Knob(kEffects, VolumeOffset(gSoundReady ? gEffectsVolume : 0));
  knobRects[kMusic] = Layout::Knob(kMusic, VolumeOffset(gSoundReady ? gMusicVolume : 0));
  for (int k = kBrightness; k <= kMusic; ++k) {
    if (SSprite* knob = sprites.At(kFirstKnob + k)) {
      knob->x = knobRects[k].left;
      knob->y = knobRects[k].top;
      knob->Draw();
    }
  }
}

void SInGameOptionsScreen::Run(double dt) {
  elapsed += dt;
  if (Has(EndRequested)) {
    End();
    return;
  }
  sprites.Draw(kBackground);
  DragSlider();
  SOptions* options = GetOptions();
  for (int i = 0; i < kSwitchCount; ++i) {
    if (shownSwitches[i] == 1 && !leaving) sprites.Draw(kFirstCheck + i);
    const SRect box = Layout::CheckBox(i);
    if (WasRectClicked(0, &box, false, kSfxSwitch)) {
      // Any value other than 1 counts as off, so the first click makes it 1. The check was drawn
      // above, so the change shows in the next frame.
      shownSwitches[i] = shownSwitches[i] == 1 ? 0 : 1;
      options->workingSwitches[i] = shownSwitches[i];
    }
  }
  if (ButtonClicked(kButtons[0])) {
    GoBack();
  } else if (ButtonClicked(kButtons[1])) {
    // GoBack only queues the next screen and sets this one leaving; the object stays alive, so the
    // switches can still be copied and saved after it.
    GoBack();
    for (int i = 0; i < kSwitchCount; ++i) options->switches[i] = options->workingSwitches[i];
    // Both screens write the file at once, so switches taken with OK survive a quit.
    options->Save();
  }
  DrawButtonRollover(kButtons[1], sprites, kOkRoll);
  DrawButtonRollover(kButtons[0], sprites, kCancelRoll);
  if (leaving) End();
}

void SInGameOptionsScreen::End() {
  sprites.ReleaseAll();
  SScreen::End();
}

void SInGameOptionsScreen::GoBack() { GoTo(SDestination::InGameMenu); }

void SOptionsScreen::GoBack() { GoTo(SDestination::MainMenu); }
