// The objectives screen: what the player has to achieve in this game's mode, with a mark on each goal
// already reached. The HUD bar is drawn but its buttons do nothing here.
#pragma once
#include <cstdint>

#include "screens/newsroom/screen.h"

class SObjectivesScreen : public SScreen {
 public:
  struct Layout {
    static constexpr SRect kCloseRect{482, 445, 565, 463};
    static constexpr SRect kTutorialRowRect{270, 147, 529, 447};
    static constexpr int kMaxRows = 6;
    // Goal row i (the Enterprise goals, or the one line of the other modes).
    static constexpr SRect Row(int i) { return SRect{270, 147 + 48 * i, 529, 179 + 48 * i}; }
    static constexpr int OverlayX = 257;
    static constexpr int OverlayY(int i) { return 141 + 48 * i; }
  };
  static constexpr int kTextSize = 1024;

  SObjectivesScreen();

  void Start() override;
  void Run(double dt) override;
  void End() override;

  int rowCount = 1;
  SRect rowRects[Layout::kMaxRows] = {};
  char tutorialText[kTextSize] = {};

 private:
  enum Picture { kBackground, kCloseRoll, kFirstOverlay };
};
