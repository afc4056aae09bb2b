// The US layout's unshifted characters by scan code.
#include "platform/core/us_keyboard.h"

namespace {
// Scan codes 0x00 to 0x58; everything above (keys with the 0xE0 prefix among them) types nothing.
constexpr char kChars[0x59] = {
    0,    0x1B, '1', '2',  '3', '4', '5', '6', '7', '8', '9', '0', '-', '=', 0x08, 0x09,  // 0x00
    'q',  'w',  'e', 'r',  't', 'y', 'u', 'i', 'o', 'p', '[', ']', 0x0D, 0,  'a',  's',   // 0x10
    'd',  'f',  'g', 'h',  'j', 'k', 'l', ';', '\'', '`', 0, '\\', 'z', 'x', 'c',  'v',   // 0x20
    'b',  'n',  'm', ',',  '.', '/', 0,   '*', 0,   ' ', 0,   0,   0,   0,   0,    0,     // 0x30
    0,    0,    0,   0,    0,   0,   0,   0,   0,   0,   '-', 0,   0,   0,   '+',  0,     // 0x40
    0,    0,    0,   0,    0,   0,   0,   0,   0};                                          // 0x50
}  // namespace

char UsKeyChar(uint8_t scanCode) { return scanCode < sizeof kChars ? kChars[scanCode] : 0; }
