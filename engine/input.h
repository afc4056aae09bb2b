// Keyboard and mouse as the screens see them: polled once per frame, tested while the screens draw.
// The cursor is kept in 800 x 600 screen coordinates; rectangles include all four edges. A click is a press
// and a release inside one rectangle, reported once (a press dragged onto a rectangle is none of its);
// while a modal box is open (gModalCapture) every test fails unless it is told to ignore the capture.
#pragma once
#include <cstdint>

#include "platform/core/rect.h"

// Scan codes the game tests by name.
enum ScanCode : uint8_t {
  kScanEscape = 0x01,
  kScanBackspace = 0x0E,
  kScanTab = 0x0F,
  kScanEnter = 0x1C,
  kScanLeftCtrl = 0x1D,
  kScanLeftShift = 0x2A,
  kScanC = 0x2E,
  kScanRightShift = 0x36,
  kScanCapsLock = 0x3A,
  kScanKeypadEnter = 0x9C,
  kScanRightCtrl = 0x9D,
};

// Mouse state of the frame: relative motion and the four buttons (non-zero while down; 0 left, 1 right).
struct SMouseState {
  int32_t x;
  int32_t y;
  int32_t wheel;
  uint8_t buttons[4];
};

extern uint32_t gInputReady;       // both devices are set up; no frame runs without it
extern uint8_t gInputActive;       // input is polled and tests may succeed (the window is active)
extern uint8_t gModalCapture;      // a modal box is open; cleared by every node's Start
extern uint8_t gKeyState[256];     // by scan code; bit 7 = down
extern uint8_t gKeyEdges[256];     // 0 idle, 1 pressed, 2 released, 3 held since cleared (see WasKeyPressed)
extern char gTypedChars[17];       // printable characters typed during this frame, 0-terminated
extern uint8_t gDigitsOnlyInput;   // while set, only the digits 0 to 9 are typed
extern SMouseState gMouseState;
extern uint8_t (&gMouseButtons)[4];  // gMouseState.buttons
extern float gMouseX;              // 0 to 800 inclusive
extern float gMouseY;              // 0 to 600 inclusive
extern float gMouseWheel;          // accumulated wheel motion
extern uint8_t gClickPressed[4];   // button i's press began inside a tested rectangle and is held
extern uint8_t gClickReleased[4];  // button i was released inside its press rectangle; cleared by the next poll
extern SRect gClickPressRects[4];  // where button i's press began
extern uint8_t gClickPressedAnywhere[4];  // button i's press was taken by a test without a rectangle
extern uint8_t gQuitRequested;     // set by the menus to end the program at the next frame (owned by the shell)

// Opens keyboard and mouse of the backend. False when a device cannot be opened (gInputReady stays 0).
bool InitInput();
// Closes both devices; safe to call more than once.
void ReleaseInput();
// Reads the devices into the globals above; only while gInputActive.
void PollInput();
// The character of the key alone on a US layout (Shift and Caps Lock are applied by PollInput).
char KeyToChar(uint8_t scanCode);
// The edge machine of gKeyEdges: true once, on the first call after a press and a release. The caller must
// call it while the key is down and again after it went up. A key held since ClearReturnEdges counts only
// once it went up and down again.
bool WasKeyPressed(uint8_t scanCode);
// Return (Enter or keypad Enter) pressed and released, by the machine of WasKeyPressed. False while input
// is inactive, and while a modal box is open unless ignoreCapture (the test of the box's own owner): then
// the keys' edges are left untouched for the owner.
bool WasReturnPressed(bool ignoreCapture);
// Forgets a Return press in progress, for a dialog that takes Return, when it starts: neither the press
// that opened it nor one made under a box before it confirms it. A key still down counts only after it
// went up and down again.
void ClearReturnEdges();
// Whether the cursor is inside rect (edges included); true for a null rect. False while input is inactive,
// and while a modal box is open unless ignoreCapture.
bool IsMouseInRect(const SRect* rect, bool ignoreCapture);
bool IsButtonUpInRect(const SRect* rect, int button, bool ignoreCapture);
bool IsButtonDownInRect(const SRect* rect, int button, bool ignoreCapture);
// Whether button is down and its press began inside rect (edges included; anywhere for a null rect).
bool PressBeganInRect(int button, const SRect* rect);
// A completed click of button (press and release inside rect, or anywhere for a null rect); plays sound
// (a file name, or null for none) when it reports one.
bool WasRectClicked(int button, const SRect* rect, bool ignoreCapture, const char* sound);
// Clears every key edge and click state (focus loss).
void ClearClickState();
