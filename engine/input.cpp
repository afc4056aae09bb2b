// Input polling, key edges, typed characters and the click rules.
#include "engine/input.h"

#include <cstring>

#include "engine/sound.h"
#include "platform/core/input_device.h"
#include "platform/core/platform.h"
#include "platform/core/us_keyboard.h"

// Turns device readings into key, mouse and typed-text state that the test functions query.
// PollInput refreshes the raw state, moves the cursor and lets NotePress fix where each button
// went down. WasKeyPressed and WasRectClicked are state machines that advance as they are called,
// so a caller has to keep asking, while IsMouseInRect and the button up and down tests only read.
// InitInput opens the devices and sets gInputActive; while that is 0, PollInput leaves everything
// as it was.
uint32_t gInputReady = 0;
uint8_t gInputActive = 0;
uint8_t gModalCapture = 0;
uint8_t gKeyState[256] = {};
uint8_t gKeyEdges[256] = {};
char gTypedChars[17] = {};
uint8_t gDigitsOnlyInput = 0;
SMouseState gMouseState = {};
// A reference into gMouseState, so the copy PollInput makes into gMouseState.buttons is what
// ButtonDown sees.
uint8_t (&gMouseButtons)[4] = gMouseState.buttons;
float gMouseX = 0.0f;
float gMouseY = 0.0f;
float gMouseWheel = 0.0f;
uint8_t gClickPressed[4] = {};
uint8_t gClickReleased[4] = {};
SRect gClickPressRects[4] = {};
uint8_t gClickPressedAnywhere[4] = {};
uint8_t gPressNoted[4] = {};
float gPressX[4] = {};
float gPressY[4] = {};

namespace {

bool gKeyboardOpen = false;
bool gMouseOpen = false;

bool KeyDown(uint8_t scan) { return (gKeyState[scan] & 0x80) != 0; }

bool ButtonDown(int button) { return gMouseButtons[button] != 0; }

bool CursorIn(const SRect& r) {
  return r.left <= gMouseX && gMouseX <= r.right && r.top <= gMouseY && gMouseY <= r.bottom;
}

bool ValidButton(int button) { return button >= 0 && button < 4; }

// Notes where a press of button began: at the first poll or test that sees it down. Forgotten when it is up.
void NotePress(int button) {
  if (!ButtonDown(button)) {
    gPressNoted[button] = 0;
  } else if (!gPressNoted[button]) {
    gPressNoted[button] = 1;
    gPressX[button] = gMouseX;
    gPressY[button] = gMouseY;
  }
}

// Keypad digits in the order they are tested: 0 to 9.
constexpr uint8_t kKeypadDigits[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};

// The US keyboard's shifted digits, by digit; a shifted 7 types nothing.
constexpr char kShiftedDigits[10] = {')', '!', '@', '#', '$', '%', '^', 0, '*', '('};

}  // namespace

void ClearClickState() {
  std::memset(gKeyEdges, 0, sizeof gKeyEdges);
  for (SRect& r : gClickPressRects) r = SRect{};
  std::memset(gClickPressed, 0, sizeof gClickPressed);
  std::memset(gClickReleased, 0, sizeof gClickReleased);
  std::memset(gClickPressedAnywhere, 0, sizeof gClickPressedAnywhere);
  // A button held through the clearing began its press nowhere: it takes no rectangle until it is let go.
  for (int button = 0; button < 4; ++button) {
    gPressNoted[button] = ButtonDown(button) ? 1 : 0;
    // The cursor is clamped to 0 or more, so -1 lies outside every on-screen rectangle and
    // PressBeganInRect fails for it; a null rect still matches.
    gPressX[button] = gPressY[button] = -1.0f;
  }
}

bool InitInput() {
  gDigitsOnlyInput = 0;
  SInputDevice* device = gPlatform ? gPlatform->input : nullptr;
  if (!device) return false;
  gKeyboardOpen = device->OpenKeyboard();
  if (!gKeyboardOpen) return false;
  gMouseOpen = device->OpenMouse();
  if (!gMouseOpen) return false;
  ClearClickState();
  device->GetCursorPosition(gMouseX, gMouseY);
  gInputReady = 1;
  gInputActive = 1;
  return true;
}

void ReleaseInput() {
  // Either flag is enough: when InitInput opened the keyboard but not the mouse, the device still
  // gets its Close.
  if ((gKeyboardOpen || gMouseOpen) && gPlatform && gPlatform->input) gPlatform->input->Close();
  gKeyboardOpen = gMouseOpen = false;
  gInputReady = 0;
}

char KeyToChar(uint8_t scanCode) { return UsKeyChar(scanCode); }

void PollInput() {
  if (!gInputActive || !gPlatform || !gPlatform->input) return;
  SInputDevice& device = *gPlatform->input;

  SMouseReading mouse;
  device.ReadMouse(mouse);
  gMouseState.x = mouse.dx;
  gMouseState.y = mouse.dy;
  gMouseState.wheel = mouse.wheel;
  std::memcpy(gMouseState.buttons, mouse.buttons, 4);
  device.ReadKeyboard(gKeyState);
  SKeyEvent events[SInputDevice::kKeyBufferSize];
  int count = device.ReadKeyEvents(events, SInputDevice::kKeyBufferSize);
  if (count < 0) count = 0;
  if (count > SInputDevice::kKeyBufferSize) count = SInputDevice::kKeyBufferSize;

  std::memset(gTypedChars, 0, sizeof gTypedChars);
  int typed = 0;
  // Shift and the keypad are judged by the key state at this poll, not at the moment of each
  // buffered event.
  const bool shift = KeyDown(kScanLeftShift) || KeyDown(kScanRightShift);
  const bool caps = device.IsCapsLockOn();
  for (int i = 0; i < count; ++i) {
    // Bit 7 marks a press; releases type nothing.
    if (!(events[i].data & 0x80)) continue;
    char ch = KeyToChar(events[i].scanCode);
    for (int d = 0; d < 10; ++d) {
      // A keypad digit that is down replaces the event's own character; the lowest digit wins when
      // several are held.
      if (KeyDown(kKeypadDigits[d])) {
        ch = static_cast<char>('0' + d);
        break;
      }
    }
    const bool digit = ch >= '0' && ch <= '9';
    if (gDigitsOnlyInput && !digit) continue;
    if (ch < 0x20 || ch > 0x7E) continue;
    // Caps Lock and Shift do not cancel out: with both on, 'a' still becomes 'A'. Caps Lock alone
    // leaves digits unchanged, whereas Shift turns '2' into '@'.
    if ((caps || shift) && ch >= 'a' && ch <= 'z') {
      ch = static_cast<char>(ch - 'a' + 'A');
    } else if (shift && digit) {
      // A digits-only field takes the digit itself: the shifted symbols are not digits.
      if (gDigitsOnlyInput) continue;
      ch = kShiftedDigits[ch - '0'];
      if (!ch) continue;
    }
    // Stops at 16 characters so that the 17th byte keeps the 0 from the memset as terminator;
    // further ones are dropped.
    if (typed < 16) gTypedChars[typed++] = ch;
  }

  gMouseX += static_cast<float>(mouse.dx);
  gMouseY += static_cast<float>(mouse.dy);
  gMouseWheel += static_cast<float>(mouse.wheel);
  if (gMouseX < 0.0f) gMouseX = 0.0f;
  if (gMouseX > 800.0f) gMouseX = 800.0f;
  if (gMouseY < 0.0f) gMouseY = 0.0f;
  if (gMouseY > 600.0f) gMouseY = 600.0f;
  // Runs after the cursor has moved, so a new press is noted at this frame's position.
  for (int button = 0; button < 4; ++button) NotePress(button);

  // A release that no test claimed since the last poll expires here and cannot become a click in a
  // later frame.
  std::memset(gClickReleased, 0, sizeof gClickReleased);
}

// Reports on the second call that finds the key up: calls seeing down, up, up move the edge 0, 1,
// 2, 0 and return false, false, true. Going down again at edge 2 returns it to 1, so nothing is
// reported for the first press.
bool WasKeyPressed(uint8_t scanCode) {
  uint8_t& edge = gKeyEdges[scanCode];
  if (KeyDown(scanCode)) {
    if (edge != 3) edge = 1;
    return false;
  }
  if (edge == 1) {
    edge = 2;
    return false;
  }
  if (edge == 2) {
    edge = 0;
    return true;
  }
  edge = 0;  // idle, or a key held since it was cleared has gone up
  return false;
}

bool WasReturnPressed(bool ignoreCapture) {
  if (!gInputActive) return false;
  if (gModalCapture && !ignoreCapture) return false;
  // Both keys' machines advance each call, as two WasKeyPressed tests would.
  const bool enter = WasKeyPressed(kScanEnter);
  const bool keypad = WasKeyPressed(kScanKeypadEnter);
  return enter || keypad;
}

void ClearReturnEdges() {
  // State 3 is not turned into 1 while the key stays down, and the first call after it goes up
  // resets it to 0 without a report.
  for (uint8_t key : {kScanEnter, kScanKeypadEnter}) gKeyEdges[key] = KeyDown(key) ? 3 : 0;
}

bool IsMouseInRect(const SRect* rect, bool ignoreCapture) {
  if (!gInputActive) return false;
  if (gModalCapture && !ignoreCapture) return false;
  if (!rect) return true;
  return CursorIn(*rect);
}

// Not the opposite of IsButtonDownInRect: both are false for an invalid button, a cursor outside,
// inactive input or a captured test.
bool IsButtonUpInRect(const SRect* rect, int button, bool ignoreCapture) {
  if (!ValidButton(button)) return false;
  return !ButtonDown(button) && IsMouseInRect(rect, ignoreCapture);
}

bool IsButtonDownInRect(const SRect* rect, int button, bool ignoreCapture) {
  if (!ValidButton(button)) return false;
  return ButtonDown(button) && IsMouseInRect(rect, ignoreCapture);
}

// Compares the noted origin, not the cursor: a press at (100, 100) dragged to (300, 300) still
// counts for a rectangle around the first point. Neither gInputActive nor gModalCapture is
// consulted.
bool PressBeganInRect(int button, const SRect* rect) {
  if (!ValidButton(button)) return false;
  NotePress(button);
  if (!gPressNoted[button]) return false;
  if (!rect) return true;
  return rect->left <= gPressX[button] && gPressX[button] <= rect->right && rect->top <= gPressY[button] &&
         gPressY[button] <= rect->bottom;
}

bool WasRectClicked(int button, const SRect* rect, bool ignoreCapture, const char* sound) {
  if (!ValidButton(button)) return false;
  NotePress(button);
  if (!gInputActive) return false;
  if (gModalCapture && !ignoreCapture) return false;
  const bool inRect = !rect || CursorIn(*rect);

  // The first test after the button goes up settles the press, whichever rectangle it was called
  // for. A cursor outside the pressed rectangle cancels the click.
  if (gClickPressed[button]) {
    if (ButtonDown(button)) return false;
    const bool inPress = gClickPressedAnywhere[button] || CursorIn(gClickPressRects[button]);
    if (inPress) {
      gClickReleased[button] = 1;
      gClickPressed[button] = 0;
    } else {
      gClickPressed[button] = 0;
      gClickPressedAnywhere[button] = 0;
    }
  }
  if (gClickReleased[button]) {
    // The release mark stays set, so a later test in the same frame whose rectangle holds the
    // cursor can still claim it.
    if (!inRect) return false;
    gClickReleased[button] = 0;
    PlaySoundEffect(sound);
    return true;
  }
  // A press counts only where it began: one dragged onto the rectangle while held is no click of it.
  if (ButtonDown(button) && inRect && PressBeganInRect(button, rect)) {
    // The first matching test takes the press; until the button goes up, tests of overlapping
    // rectangles return early above and cannot replace the stored rectangle.
    gClickPressed[button] = 1;
    if (!rect) {
      gClickPressedAnywhere[button] = 1;
    } else {
      gClickPressedAnywhere[button] = 0;
      gClickPressRects[button] = *rect;
    }
  }
  return false;
}
