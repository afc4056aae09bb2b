// A plain stand-in for the main menu until the real one is built: a coloured screen with a quit button
// (Escape quits as well) and a drawn pointer.
#pragma once
#include "engine/node.h"
#include "platform/core/rect.h"

class SStandInMenuScreen : public SNode {
 public:
  static constexpr SRect kQuitRect{350, 420, 450, 460};
  void Run(double dt) override;
};

// The main menu the shell queues behind the splash screens.
SNode* CreateMainMenu();
