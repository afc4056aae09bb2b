// The mouse cursor node.
#include "engine/mouse_cursor.h"

#include <cmath>

#include "engine/input.h"
#include "engine/sprite.h"

// Start creates the cursor sprite, and each Run moves it to the position PollInput keeps before
// drawing it. End frees it, and so does the destructor, which covers a node deleted without End.
uint8_t gShowCursor = 0;

SMouseCursor::~SMouseCursor() { FreeSprite(sprite); }

void SMouseCursor::Start() {
  sprite = CreateSprite("cursor5", 0, 0);
  SNode::Start();
}

void SMouseCursor::Run(double /*dt*/) {
  // With no sprite, the node stays in the tree and draws nothing.
  if (!gShowCursor || !sprite) return;
  sprite->x = static_cast<int>(std::floor(gMouseX));
  sprite->y = static_cast<int>(std::floor(gMouseY));
  sprite->Draw();
}

void SMouseCursor::End() {
  FreeSprite(sprite);
  SNode::End();
}
