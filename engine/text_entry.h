// The one-line text input: a concurrent node that collects the characters typed each frame into its
// text, deletes the last one on Backspace, and draws the text with a blinking caret after it. Its owner
// reads `text` directly and decides when input ends. While a modal box is open the entry takes no keys
// (it shows its text without the caret), unless it belongs to that box (ignoreCapture).
#pragma once
#include "engine/node.h"
#include "platform/core/rect.h"

struct SSprite;

constexpr int kTextEntryCapacity = 256;

class STextEntry : public SNode {
 public:
  // maxLength above 255 counts as 255, so the text always keeps its terminator; below 0 as 0. An entry of
  // a box (the counter-offer box) is made with ignoreCapture.
  STextEntry(int left, int top, int right, int bottom, int maxLength, bool ignoreCapture = false);
  ~STextEntry() override;

  // Clears the text; an owner that wants a preset text writes it after the entry has started. An entry of
  // the open box leaves the box's capture as it is.
  void Start() override;
  void Run(double dt) override;
  void End() override;

  SSprite* caret = nullptr;
  SRect rect;
  int maxLength = 0;
  char text[kTextEntryCapacity] = {};
  // The entry belongs to the open box: it types while the box holds the modal capture.
  bool ignoreCapture = false;
};
