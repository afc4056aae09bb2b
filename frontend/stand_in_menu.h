// A plain stand-in for the main menu until the real one is built: a coloured screen with a quit button
// (Escape quits as well). Like the real one, it applies the options, shows the cursor and plays the
// opening music when it starts.
#pragma once
#include "engine/node.h"
#include "platform/core/rect.h"

class SStandInMenuScreen : public SNode {
 public:
  static constexpr SRect kQuitRect{350, 420, 450, 460};
  void Start() override;
  void Run(double dt) override;
};

// The main menu the shell queues behind the splash screens.
SNode* CreateMainMenu();
