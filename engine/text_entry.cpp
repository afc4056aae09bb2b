// The text-entry node.
#include "engine/text_entry.h"

#include <cmath>
#include <cstring>

#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/text.h"

STextEntry::STextEntry(int left, int top, int right, int bottom, int length, bool ofTheBox)
    : SNode(Concurrent), ignoreCapture(ofTheBox) {
  rect = SRect{left, top, right, bottom};
  if (length > kTextEntryCapacity - 1) length = kTextEntryCapacity - 1;
  if (length < 0) length = 0;
  maxLength = length;
}

STextEntry::~STextEntry() { FreeSprite(caret); }

void STextEntry::Start() {
  const uint8_t capture = gModalCapture;
  SNode::Start();
  if (ignoreCapture) gModalCapture = capture;  // the box that made this entry stays open
  caret = CreateSprite("text line vertical", 0, 0);
  std::memset(text, 0, static_cast<size_t>(maxLength));
}

void STextEntry::Run(double dt) {
  char typed[sizeof gTypedChars];
  std::memcpy(typed, gTypedChars, sizeof typed);
  typed[sizeof typed - 1] = '\0';
  text[kTextEntryCapacity - 1] = '\0';  // an owner's preset text can never run past the field
  size_t n = std::strlen(text);
  // Under a box that is not this entry's, the keys belong to the box: nothing is typed or deleted.
  const bool takesKeys = !gModalCapture || ignoreCapture;
  if (!takesKeys) typed[0] = '\0';

  // Backspace deletes one character when it is released; holding it does not repeat.
  uint8_t& backspace = gKeyEdges[kScanBackspace];
  if (!takesKeys) {
    // the edge is left for whoever holds the keys
  } else if (gKeyState[kScanBackspace] & 0x80) {
    backspace = 1;
  } else if (backspace == 1 || backspace == 2) {
    backspace = 0;
    if (n > 0) text[--n] = '\0';
  }

  if (static_cast<int>(n) < maxLength) {
    for (const char* c = typed; *c && static_cast<int>(n) < maxLength; ++c) text[n++] = *c;
    text[n] = '\0';
  }

  // Typed text is shown as typed: an ampersand is a character, not a mnemonic mark. A text longer than the
  // field shows its end, where the caret is, and the caret keeps inside the field.
  SetTextStyle(1, 0, kTransparentBackground);
  const int room = rect.right - rect.left - 4;
  const char* shown = text;
  while (*shown && GetTextWidth(shown) > room) ++shown;
  DrawTextInRect(shown, rect, DT_LEFT | DT_TOP | DT_NOPREFIX, 1, 0, kTransparentBackground);
  elapsed += dt;
  if (caret && takesKeys) {
    SetTextStyle(1, 0, kTransparentBackground);
    caret->y = rect.top + 1;
    caret->x = rect.left + 1 + GetTextWidth(shown);
    if (static_cast<long long>(std::floor(2.0 * elapsed)) % 2 == 1) caret->Draw();
  }
}

void STextEntry::End() {
  if (Has(Dead)) return;
  FreeSprite(caret);
  SNode::End();
}
