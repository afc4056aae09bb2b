// SDL's input events as the game reads them: PC scan codes, no auto-repeat, a buffer of 16, quick taps
// seen once, mouse motion in the game's coordinates and the button order. Events are built by hand; no video device is needed.
#include "platform/sdl/sdl_input.h"

#include <gtest/gtest.h>

namespace {

SDL_Event Key(SDL_Scancode key, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event Button(uint8_t button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  return e;
}

TEST(SdlInput, KeysBecomePcScanCodesWithoutRepeats) {
  SSdlInput input;
  input.HandleEvent(Key(SDL_SCANCODE_A, true));
  input.HandleEvent(Key(SDL_SCANCODE_A, true, true));
  input.HandleEvent(Key(SDL_SCANCODE_KP_ENTER, true));
  input.HandleEvent(Key(SDL_SCANCODE_A, false));
  uint8_t state[256];
  input.ReadKeyboard(state);
  EXPECT_EQ(state[0x1E], 0x80);  // pressed and released since the last reading: reads down once
  EXPECT_EQ(state[0x9C], 0x80);
  input.ReadKeyboard(state);
  EXPECT_EQ(state[0x1E], 0);
  EXPECT_EQ(state[0x9C], 0x80);
  SKeyEvent events[16];
  ASSERT_EQ(input.ReadKeyEvents(events, 16), 3);
  EXPECT_EQ(events[0].scanCode, 0x1E);
  EXPECT_EQ(events[0].data, 0x80);
  EXPECT_EQ(events[1].scanCode, 0x9C);
  EXPECT_EQ(events[2].data, 0);
  EXPECT_EQ(input.ReadKeyEvents(events, 16), 0);
}

TEST(SdlInput, KeyBufferHoldsSixteenEvents) {
  SSdlInput input;
  for (int i = 0; i < 10; ++i) {
    input.HandleEvent(Key(SDL_SCANCODE_B, true));
    input.HandleEvent(Key(SDL_SCANCODE_B, false));
  }
  SKeyEvent events[16];
  EXPECT_EQ(input.ReadKeyEvents(events, 16), 16);
  uint8_t state[256];
  input.ReadKeyboard(state);
  input.ReadKeyboard(state);
  EXPECT_EQ(state[0x30], 0);  // the state still follows the keys past a full buffer
}

TEST(SdlInput, MouseMotionIsRelativeAndStaysOnTheScreen) {
  SSdlInput input;
  float x = 0, y = 0;
  input.GetCursorPosition(x, y);
  input.HandleEvent(Motion(410, 290));
  input.HandleEvent(Motion(900, -40));  // over the letterbox bars
  SMouseReading reading;
  input.ReadMouse(reading);
  EXPECT_EQ(x + reading.dx, 800);
  EXPECT_EQ(y + reading.dy, 0);
  input.ReadMouse(reading);
  EXPECT_EQ(reading.dx, 0);
}

TEST(SdlInput, ButtonsInTheGamesOrder) {
  SSdlInput input;
  input.HandleEvent(Button(SDL_BUTTON_RIGHT, true));
  input.HandleEvent(Button(SDL_BUTTON_MIDDLE, true));
  SMouseReading reading;
  input.ReadMouse(reading);
  EXPECT_EQ(reading.buttons[0], 0);
  EXPECT_EQ(reading.buttons[1], 0x80);
  EXPECT_EQ(reading.buttons[2], 0x80);
  input.ReleaseButtons();
  input.ReadMouse(reading);
  EXPECT_EQ(reading.buttons[1], 0);
}

TEST(SdlInput, ATapBetweenTwoReadingsReadsDownOnceThenUp) {
  SSdlInput input;
  input.HandleEvent(Button(SDL_BUTTON_LEFT, true));
  input.HandleEvent(Button(SDL_BUTTON_LEFT, false));
  SMouseReading reading;
  input.ReadMouse(reading);
  EXPECT_EQ(reading.buttons[0], 0x80);
  input.ReadMouse(reading);
  EXPECT_EQ(reading.buttons[0], 0);
  // A press held across readings is released at once.
  input.HandleEvent(Button(SDL_BUTTON_LEFT, true));
  input.ReadMouse(reading);
  input.HandleEvent(Button(SDL_BUTTON_LEFT, false));
  input.ReadMouse(reading);
  EXPECT_EQ(reading.buttons[0], 0);
}

}  // namespace
