// Keyboard and mouse from SDL events: the window's event pump hands every input event here, and each frame's
// poll reads what gathered since the last one. The mouse is followed in the game's 800 x 600 coordinates
// (the letterboxed logical size) and reported as relative motion, so the game's cursor stays on the system
// pointer. A button or key pressed and released between two readings reads down once, then up, so that
// a quick tap is not lost between frames.
#pragma once
#include <SDL2/SDL_events.h>

#include <vector>

#include "platform/core/input_device.h"

class SSdlInput : public SInputDevice {
 public:
  bool OpenKeyboard() override;
  bool OpenMouse() override;
  void Close() override { open_ = false; }
  bool AcquireMouse() override { return true; }
  bool AcquireKeyboard() override { return true; }
  void ReadMouse(SMouseReading& reading) override;
  void ReadKeyboard(uint8_t state[256]) override;
  int ReadKeyEvents(SKeyEvent* events, int max) override;
  bool IsCapsLockOn() override;
  void GetCursorPosition(float& x, float& y) override;
  std::string LastError() const override { return error_; }

  // Takes one input event from the pump.
  void HandleEvent(const SDL_Event& event);
  // The window lost the focus: buttons released elsewhere are not reported to us.
  void ReleaseButtons();

 private:
  bool open_ = false;
  int cursorX_ = 400;
  int cursorY_ = 300;
  int dx_ = 0;
  int dy_ = 0;
  int wheel_ = 0;
  uint8_t buttons_[4] = {};
  // A press and its release between two readings (a tap): the button reads down once, then up.
  bool pressUnread_[4] = {};
  bool releasePending_[4] = {};
  uint8_t keys_[256] = {};
  bool keyPressUnread_[256] = {};  // the same for keys, so that a quick tap is seen as a press
  bool keyReleasePending_[256] = {};
  std::vector<SKeyEvent> events_;
  std::string error_;
};
