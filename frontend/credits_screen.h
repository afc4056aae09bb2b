// The credits: one full-screen picture until the player clicks the return area at its foot.
#pragma once
#include "platform/core/rect.h"
#include "screens/newsroom/screen.h"

class SCreditsScreen : public SScreen {
 public:
  struct Layout {
    static constexpr SRect kReturn{308, 553, 493, 588};
  };

  void Start() override;
  void Run(double dt) override;
  void End() override;
};
