// The keyboard and the mouse as the game reads them once per frame: the keyboard as 256 bytes by scan code
// (bit 7 down) with a buffer of key downs and ups, the mouse as relative motion and four buttons.
#pragma once
#include <cstdint>
#include <string>

// Scan codes are the classic PC set: 0x01 Escape, 0x1C Enter, 0x2A left Shift and so on; keys that the PC
// sends with an 0xE0 prefix have bit 7 added (0x9C keypad Enter, 0x9D right Ctrl, 0xC8 up arrow).
struct SKeyEvent {
  uint8_t scanCode;
  uint8_t data;  // bit 7 set: the key went down; clear: it went up
};

// Mouse buttons: 0 left, 1 right, 2 middle, 3 the fourth button.
struct SMouseReading {
  int32_t dx = 0;
  int32_t dy = 0;
  int32_t wheel = 0;
  uint8_t buttons[4] = {};  // 0x80 while down
};

class SInputDevice {
 public:
  static constexpr int kKeyBufferSize = 16;

  virtual ~SInputDevice() = default;
  virtual bool OpenKeyboard() = 0;
  virtual bool OpenMouse() = 0;
  virtual void Close() = 0;
  // Takes the devices again after the display was lost. False when that failed.
  virtual bool AcquireMouse() = 0;
  virtual bool AcquireKeyboard() = 0;

  // Motion since the last reading and the buttons now.
  virtual void ReadMouse(SMouseReading& reading) = 0;
  virtual void ReadKeyboard(uint8_t state[256]) = 0;
  // Up to max buffered key events in the order they happened; returns how many. Events beyond the
  // buffer's 16 are lost, as with a full device buffer.
  virtual int ReadKeyEvents(SKeyEvent* events, int max) = 0;
  virtual bool IsCapsLockOn() = 0;
  // The system cursor's position in the game's 800 x 600 coordinates.
  virtual void GetCursorPosition(float& x, float& y) = 0;
  virtual std::string LastError() const { return {}; }
};
