// The options screens: ten check boxes for the confirmation switches and three sliders (brightness,
// effects volume, music volume). The main-menu screen goes back to the main menu, the in-game one to the
// in-game menu. Sliders act while they are dragged; the check boxes take effect with OK.
#pragma once
#include <cstdint>

#include "engine/options.h"
#include "screens/newsroom/screen.h"

class SInGameOptionsScreen : public SScreen {
 public:
  enum Slider { kNoSlider = -1, kBrightness = 0, kEffects = 1, kMusic = 2 };

  struct Layout {
    static constexpr SRect kCancelRect{436, 482, 511, 500};
    static constexpr SRect kOkRect{512, 482, 595, 500};
    static constexpr int kTrackLeft = 254;
    static constexpr int kTrackLength = 290;
    // Check box i: column i / 5, row i % 5.
    static constexpr int CheckX(int i) { return i < 5 ? 271 : 428; }
    static constexpr int CheckY(int i) { return 287 + 36 * (i % 5); }
    static constexpr SRect CheckBox(int i) { return SRect{CheckX(i), CheckY(i) + 5, CheckX(i) + 18, CheckY(i) + 23}; }
    // The knob of a slider at offset p from the track's left end.
    static constexpr SRect Knob(int slider, int p) {
      return slider == kBrightness ? SRect{254 + p, 76, 265 + p, 91}
             : slider == kEffects  ? SRect{254 + p, 131, 265 + p, 144}
                                   : SRect{254 + p, 188, 265 + p, 203};
    }
  };

  SInGameOptionsScreen();

  void Start() override;
  void Run(double dt) override;
  void End() override;
  void DragSlider();

  // The knob offsets of the current brightness and volumes.
  static int BrightnessOffset(double brightness);
  static int VolumeOffset(int volume);

  int draggedSlider = kNoSlider;
  SRect knobRects[3] = {};
  uint8_t shownSwitches[kSwitchCount] = {};

 protected:
  // The right end of the mouse range while dragging.
  int dragRight = 545;
  // Where OK and Cancel lead.
  virtual void GoBack();

 private:
  enum Picture { kBackground, kFirstKnob, kFirstCheck = kFirstKnob + 3, kCancelRoll = kFirstCheck + kSwitchCount, kOkRoll };
  virtual const char* BackgroundName() const { return "InGameExtraOptions"; }
};

class SOptionsScreen : public SInGameOptionsScreen {
 public:
  SOptionsScreen();

 protected:
  void GoBack() override;

 private:
  const char* BackgroundName() const override { return "Options"; }
};
