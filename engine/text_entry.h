// The one-line text input: a concurrent node that collects the characters typed each frame into its
// text, deletes the last one on Backspace, and draws the text with a blinking caret after it. Its owner
// reads `text` directly and decides when input ends.
#pragma once
#include "engine/node.h"
#include "platform/core/rect.h"

struct SSprite;

constexpr int kTextEntryCapacity = 256;

class STextEntry : public SNode {
 public:
  // maxLength above 255 counts as 255, so the text always keeps its terminator; below 0 as 0.
  STextEntry(int left, int top, int right, int bottom, int maxLength);
  ~STextEntry() override;

  // Clears the text; an owner that wants a preset text writes it after the entry has started.
  void Start() override;
  void Run(double dt) override;
  void End() override;

  SSprite* caret = nullptr;
  SRect rect;
  int maxLength = 0;
  char text[kTextEntryCapacity] = {};
};
