// Headless keyboard and mouse: a test sets the device state directly or scripts it frame by frame. Each
// mouse reading (the first step of every poll) first applies the next scripted frame, if any.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/core/input_device.h"

class SHeadlessInput : public SInputDevice {
 public:
  bool OpenKeyboard() override;
  bool OpenMouse() override;
  void Close() override { keyboardOpen_ = mouseOpen_ = false; }
  bool AcquireMouse() override { ++acquisitions; return !failAcquire; }
  bool AcquireKeyboard() override { ++acquisitions; return !failAcquire; }
  void ReadMouse(SMouseReading& reading) override;
  void ReadKeyboard(uint8_t state[256]) override;
  int ReadKeyEvents(SKeyEvent* events, int max) override;
  bool IsCapsLockOn() override { return capsLock; }
  void GetCursorPosition(float& x, float& y) override;
  std::string LastError() const override { return "no input devices in this test"; }

  // Device state. The cursor is kept like the system cursor (clamped to 800 x 600) and reported as motion.
  void MoveMouseTo(int x, int y);
  void MoveMouseBy(int dx, int dy);
  void SetButton(int button, bool down);
  void Wheel(int amount) { wheel_ += amount; }
  void KeyDown(uint8_t scanCode);
  void KeyUp(uint8_t scanCode);
  void Tap(uint8_t scanCode) { KeyDown(scanCode); KeyUp(scanCode); }

  // A step per frame: the queued function runs at the start of the frame's poll.
  void ScriptFrame(std::function<void(SHeadlessInput&)> step) { script_.push_back(std::move(step)); }
  size_t ScriptedFramesLeft() const { return script_.size(); }

  bool capsLock = false;
  bool failKeyboard = false;
  bool failMouse = false;
  bool failAcquire = false;
  int acquisitions = 0;

 private:
  bool keyboardOpen_ = false;
  bool mouseOpen_ = false;
  int cursorX_ = 400;
  int cursorY_ = 300;
  int dx_ = 0;
  int dy_ = 0;
  int wheel_ = 0;
  uint8_t buttons_[4] = {};
  uint8_t keys_[256] = {};
  std::vector<SKeyEvent> events_;
  std::deque<std::function<void(SHeadlessInput&)>> script_;
};
