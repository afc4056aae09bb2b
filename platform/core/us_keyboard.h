// The US keyboard layout: the character of a key pressed alone (no Shift, Ctrl, Alt or Caps Lock), by scan
// code. Keys that type nothing give 0; Backspace, Tab, Enter and Escape give their control characters.
#pragma once
#include <cstdint>

char UsKeyChar(uint8_t scanCode);
