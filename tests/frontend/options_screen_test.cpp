// The options screens: each check box and what OK and Cancel make of it in the switches and the options
// file; the three sliders and what they do to the display, the sound device and the file.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/display.h"
#include "engine/options.h"
#include "engine/sound.h"
#include "engine/sound_names.h"
#include "frontend/options_screen.h"
#include "tests/support/screen_fixture.h"

namespace {

using Layout = SInGameOptionsScreen::Layout;

struct OptionsFile {
  bool present = false;
  uint32_t bits = 0;
  int32_t music = 0, effects = 0, brightness = 0;
};

OptionsFile ReadOptionsFile() {
  std::ifstream in(GetOptions()->optionsPath, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  OptionsFile file;
  if (bytes.size() != kOptionsFileSize) return file;
  auto u32 = [&](int at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return v;
  };
  file.present = true;
  file.bits = u32(0);
  file.music = static_cast<int32_t>(u32(4));
  file.effects = static_cast<int32_t>(u32(8));
  file.brightness = static_cast<int32_t>(u32(12));
  return file;
}

class OptionsScreenTest : public ScreenTest {
 protected:
  // Presses the left button on from, moves to (toX, its row) and lets go.
  void Drag(const SRect& from, int toX) {
    MoveMouse(CentreX(from), CentreY(from));
    Frame();
    shell_->backend.input.SetButton(0, true);
    Frame();
    MoveMouse(toX, CentreY(from));
    Frames(2);
    shell_->backend.input.SetButton(0, false);
    Frames(2);
  }
  SInGameOptionsScreen* ShowOptions(bool inGame) {
    return static_cast<SInGameOptionsScreen*>(Show(inGame ? SDestination::InGameOptions : SDestination::Options));
  }
};

// Every switch on both screens: a tick and OK flip it in memory and in the file; a tick and Cancel leave
// both as they were, and the next visit shows the old mark.
TEST_F(OptionsScreenTest, EachCheckBoxTakesEffectWithOkOnlyAndReachesTheFile) {
  NewGame();
  for (bool inGame : {false, true}) {
    for (int i = 0; i < kSwitchCount; ++i) {
      SOptions* options = GetOptions();
      const uint8_t before = options->switches[i];
      SInGameOptionsScreen* screen = ShowOptions(inGame);
      ClickRect(Layout::CheckBox(i));
      EXPECT_EQ(screen->shownSwitches[i], before ? 0 : 1);
      EXPECT_EQ(options->switches[i], before) << "ticking alone changes nothing";
      ClickRect(Layout::kCancelRect);
      EXPECT_EQ(options->switches[i], before) << "switch " << i;

      screen = ShowOptions(inGame);
      EXPECT_EQ(screen->shownSwitches[i], before);
      ClickRect(Layout::CheckBox(i));
      ClickRect(Layout::kOkRect);
      EXPECT_EQ(options->switches[i], before ? 0 : 1) << "switch " << i << (inGame ? " in game" : "");
      const OptionsFile file = ReadOptionsFile();
      ASSERT_TRUE(file.present);
      EXPECT_EQ(file.bits >> i & 1, options->switches[i]) << "switch " << i << (inGame ? " in game" : "");
    }
  }
}

struct SliderCase {
  bool inGame;
  int slider;
  int toX;
  double expected;  // volume, or the brightness factor
};

TEST_F(OptionsScreenTest, SlidersActWhileDraggedAndOkStoresThem) {
  const SliderCase cases[] = {
      {false, SInGameOptionsScreen::kMusic, 700, 98},         {true, SInGameOptionsScreen::kMusic, 700, 100},
      {true, SInGameOptionsScreen::kMusic, 100, 0},           {false, SInGameOptionsScreen::kEffects, 700, 98},
      {true, SInGameOptionsScreen::kEffects, 700, 100},       {true, SInGameOptionsScreen::kBrightness, 100, 0.25},
      {false, SInGameOptionsScreen::kBrightness, 700, 0.98966}, {true, SInGameOptionsScreen::kBrightness, 700, 1.0},
  };
  NewGame();
  ASSERT_TRUE(gSoundReady);
  PlayMusic(kMusicAmbientCues);
  SHeadlessAudio& audio = shell_->backend.audio;
  for (const SliderCase& c : cases) {
    SInGameOptionsScreen* screen = ShowOptions(c.inGame);
    Frame();
    Drag(screen->knobRects[c.slider], c.toX);
    if (c.slider == SInGameOptionsScreen::kMusic) {
      EXPECT_EQ(gMusicVolume, static_cast<int>(c.expected));
      ASSERT_TRUE(audio.streams.count(gMusicStream));
      EXPECT_EQ(audio.streams[gMusicStream].volume, gMusicVolume) << "the playing music follows the slider";
    } else if (c.slider == SInGameOptionsScreen::kEffects) {
      EXPECT_EQ(gEffectsVolume, static_cast<int>(c.expected));
    } else {
      EXPECT_NEAR(gBrightness, c.expected, 1e-4);
    }
    ClickRect(Layout::kOkRect);
    const OptionsFile file = ReadOptionsFile();
    ASSERT_TRUE(file.present);
    EXPECT_EQ(file.music, gMusicVolume);
    EXPECT_EQ(file.effects, gEffectsVolume);
    EXPECT_EQ(file.brightness, static_cast<int>(std::lround(gBrightness * 100)));
  }
}

// Without sound output both volume knobs rest at the left end and cannot be moved; brightness still can.
TEST_F(OptionsScreenTest, WithoutSoundTheVolumeSlidersStayAtTheLeftEnd) {
  NewGame();
  gEffectsVolume = 70;
  gMusicVolume = 60;
  const uint32_t soundWas = gSoundReady;
  gSoundReady = 0;
  for (bool inGame : {false, true}) {
    SInGameOptionsScreen* screen = ShowOptions(inGame);
    Frame();
    for (int slider : {SInGameOptionsScreen::kEffects, SInGameOptionsScreen::kMusic}) {
      EXPECT_EQ(screen->knobRects[slider].left, Layout::kTrackLeft) << slider;
      Drag(screen->knobRects[slider], 450);
      EXPECT_EQ(screen->knobRects[slider].left, Layout::kTrackLeft) << slider;
    }
    EXPECT_EQ(gEffectsVolume, 70);
    EXPECT_EQ(gMusicVolume, 60);
    Drag(screen->knobRects[SInGameOptionsScreen::kBrightness], 254);
    EXPECT_NEAR(gBrightness, 0.25, 1e-4);
  }
  gSoundReady = soundWas;
}

TEST_F(OptionsScreenTest, ADragStartsOnlyOnAKnobAndKnobsSitAtTheirValues) {
  NewGame();
  gEffectsVolume = 100;
  SetMusicVolume(50);
  SInGameOptionsScreen* screen = ShowOptions(true);
  Frame();
  EXPECT_EQ(screen->knobRects[SInGameOptionsScreen::kEffects].left, 254 + 289);
  EXPECT_EQ(screen->knobRects[SInGameOptionsScreen::kMusic].left, 254 + 144);
  // Pressed beside the knob: nothing moves until the mouse reaches the knob with the button down.
  const SRect music = screen->knobRects[SInGameOptionsScreen::kMusic];
  MoveMouse(music.left - 40, CentreY(music));
  shell_->backend.input.SetButton(0, true);
  Frames(2);
  EXPECT_EQ(gMusicVolume, 50);
  MoveMouse(CentreX(music), CentreY(music));
  Frame();
  MoveMouse(254, CentreY(music));
  Frames(2);
  shell_->backend.input.SetButton(0, false);
  Frame();
  EXPECT_EQ(gMusicVolume, 0);
}

}  // namespace
