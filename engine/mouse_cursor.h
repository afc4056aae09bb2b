// The node that draws the game's own mouse cursor over everything else.
#pragma once
#include <cstdint>

#include "engine/node.h"

struct SSprite;

// Set by the main menu: the cursor is drawn only from then on.
extern uint8_t gShowCursor;

class SMouseCursor : public SNode {
 public:
  SMouseCursor() : SNode(Concurrent) {}
  ~SMouseCursor() override;

  void Start() override;
  // Draws "cursor5" with its top-left corner at the mouse position.
  void Run(double dt) override;
  void End() override;

  SSprite* sprite = nullptr;
};
