// Keyboard and mouse from SDL events: the window's event pump hands every input event here, and each frame's
// poll reads what gathered since the last one. The mouse is followed in the game's 800 x 600 coordinates
// (the letterboxed logical size) and reported as relative motion, so the game's cursor stays on the system
// pointer.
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
  void ReleaseButtons() { for (uint8_t& b : buttons_) b = 0; }

 private:
  bool open_ = false;
  int cursorX_ = 400;
  int cursorY_ = 300;
  int dx_ = 0;
  int dy_ = 0;
  int wheel_ = 0;
  uint8_t buttons_[4] = {};
  uint8_t keys_[256] = {};
  std::vector<SKeyEvent> events_;
  std::string error_;
};
