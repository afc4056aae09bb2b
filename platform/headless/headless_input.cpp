// Headless keyboard and mouse.
#include "platform/headless/headless_input.h"

#include <algorithm>
#include <cstring>

// Holds simulated keyboard and mouse state that the setters change and the Read methods report.
// Motion and wheel add up until ReadMouse clears them, while buttons and keys keep their level
// until set again.
bool SHeadlessInput::OpenKeyboard() {
  keyboardOpen_ = !failKeyboard;
  return keyboardOpen_;
}

bool SHeadlessInput::OpenMouse() {
  mouseOpen_ = !failMouse;
  return mouseOpen_;
}

void SHeadlessInput::ReadMouse(SMouseReading& reading) {
  if (!script_.empty()) {
    // The step is taken off the queue before it runs, so it can itself queue further frames.
    auto step = std::move(script_.front());
    script_.pop_front();
    step(*this);
  }
  reading.dx = dx_;
  reading.dy = dy_;
  reading.wheel = wheel_;
  std::memcpy(reading.buttons, buttons_, 4);
  dx_ = dy_ = wheel_ = 0;
}

void SHeadlessInput::ReadKeyboard(uint8_t state[256]) { std::memcpy(state, keys_, 256); }

int SHeadlessInput::ReadKeyEvents(SKeyEvent* events, int max) {
  const int n = std::min<int>(max, static_cast<int>(events_.size()));
  std::copy_n(events_.begin(), n, events);
  events_.clear();
  return n;
}

void SHeadlessInput::GetCursorPosition(float& x, float& y) {
  x = static_cast<float>(cursorX_);
  y = static_cast<float>(cursorY_);
}

void SHeadlessInput::MoveMouseTo(int x, int y) {
  // Motion is what the clamped cursor really moved: from x 400, a move to 900 adds 400, not 500.
  x = std::clamp(x, 0, 800);
  y = std::clamp(y, 0, 600);
  dx_ += x - cursorX_;
  dy_ += y - cursorY_;
  cursorX_ = x;
  cursorY_ = y;
}

void SHeadlessInput::MoveMouseBy(int dx, int dy) { MoveMouseTo(cursorX_ + dx, cursorY_ + dy); }

void SHeadlessInput::SetButton(int button, bool down) {
  if (button >= 0 && button < 4) buttons_[button] = down ? 0x80 : 0;
}

void SHeadlessInput::KeyDown(uint8_t scanCode) {
  keys_[scanCode] = 0x80;
  // A full buffer drops the event, but the key state above still changes.
  if (events_.size() < kKeyBufferSize) events_.push_back({scanCode, 0x80});
}

void SHeadlessInput::KeyUp(uint8_t scanCode) {
  keys_[scanCode] = 0;
  if (events_.size() < kKeyBufferSize) events_.push_back({scanCode, 0x00});
}
