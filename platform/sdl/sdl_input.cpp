// SDL keyboard and mouse.
#include "platform/sdl/sdl_input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/sdl/sdl_scancodes.h"

namespace {
// SDL's buttons to the game's: 0 left, 1 right, 2 middle, 3 the first extra button.
int GameButton(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    // HandleEvent ignores buttons that map to -1.
    default: return -1;
  }
}
// One wheel notch, in the units the classic mouse reports.
constexpr int kWheelNotch = 120;
}  // namespace

bool SSdlInput::OpenKeyboard() {
  // Input arrives as SDL events, so there is no device to open; only the event system must be
  // running. OpenMouse relies on the same check.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) {
    error_ = "the event system is not running";
    return false;
  }
  open_ = true;
  return true;
}

bool SSdlInput::OpenMouse() { return OpenKeyboard(); }

// Turns SDL events into state that the Read methods collect later. A press stays visible until it
// has been read once, even if the release arrives first.
void SSdlInput::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) break;  // auto-repeat is not a new press
      const uint8_t scan = PcScanCode(event.key.keysym.scancode);
      // A scan code of 0 marks a key without a PC code.
      if (!scan) break;
      const bool down = event.type == SDL_KEYDOWN;
      if (down) {
        keys_[scan] = 0x80;
        keyPressUnread_[scan] = true;
        // A new press cancels a waiting release, or the next read would clear a key that is held
        // down.
        keyReleasePending_[scan] = false;
      } else if (keyPressUnread_[scan]) {
        // For a tap between two reads, the first ReadKeyboard still reports 0x80, and the second
        // reports 0.
        keyReleasePending_[scan] = true;
      } else {
        keys_[scan] = 0;
      }
      if (events_.size() < kKeyBufferSize) events_.push_back({scan, static_cast<uint8_t>(down ? 0x80 : 0)});
      break;
    }
    case SDL_MOUSEMOTION: {
      const int x = std::clamp(event.motion.x, 0, 800);
      const int y = std::clamp(event.motion.y, 0, 600);
      // Motion is measured between clamped positions, so pushing on past an edge adds nothing.
      dx_ += x - cursorX_;
      dy_ += y - cursorY_;
      cursorX_ = x;
      cursorY_ = y;
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = GameButton(event.button.button);
      if (button < 0) break;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        buttons_[button] = 0x80;
        pressUnread_[button] = true;
        releasePending_[button] = false;
      } else if (pressUnread_[button]) {
        releasePending_[button] = true;
      } else {
        buttons_[button] = 0;
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      // A flipped wheel reports the opposite sign, which is undone here. Two notches down, y = -2,
      // add -240.
      wheel_ += (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y) * kWheelNotch;
      break;
    default:
      break;
  }
}

void SSdlInput::ReadMouse(SMouseReading& reading) {
  reading.dx = dx_;
  reading.dy = dy_;
  reading.wheel = wheel_;
  std::memcpy(reading.buttons, buttons_, 4);
  dx_ = dy_ = wheel_ = 0;
  for (int i = 0; i < 4; ++i) {
    pressUnread_[i] = false;
    // The copy above has delivered the press, so a release that waited for it can take effect for
    // the next reading.
    if (releasePending_[i]) buttons_[i] = 0;
    releasePending_[i] = false;
  }
}

// Drops presses not yet read as well, so the next reading shows no button down; motion and wheel
// are kept.
void SSdlInput::ReleaseButtons() {
  for (int i = 0; i < 4; ++i) {
    buttons_[i] = 0;
    pressUnread_[i] = releasePending_[i] = false;
  }
}

void SSdlInput::ReadKeyboard(uint8_t state[256]) {
  std::memcpy(state, keys_, 256);
  for (int i = 0; i < 256; ++i) {
    keyPressUnread_[i] = false;
    if (keyReleasePending_[i]) keys_[i] = 0;
    keyReleasePending_[i] = false;
  }
}

int SSdlInput::ReadKeyEvents(SKeyEvent* events, int max) {
  const int n = std::min<int>(max, static_cast<int>(events_.size()));
  std::copy_n(events_.begin(), n, events);
  // Empties the whole queue, including events beyond max.
  events_.clear();
  return n;
}

// Tests the lock's toggled state, not whether the key is held.
bool SSdlInput::IsCapsLockOn() { return (SDL_GetModState() & KMOD_CAPS) != 0; }

void SSdlInput::GetCursorPosition(float& x, float& y) {
  x = static_cast<float>(cursorX_);
  y = static_cast<float>(cursorY_);
}
