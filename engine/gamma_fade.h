// A brightness fade over the node's period: in from black or out to black, through the gamma ramp.
#pragma once
#include "engine/node.h"

enum GammaFadeMode : int {
  kFadeIn = 1,           // otherwise a fade out
  kFadeClearAtEnd = 2,   // clear the screen when the fade ends
  kFadeSplash = 4,       // set by the splash screen; no effect
};

class SGammaFade : public SNode {
 public:
  // A timed node that ends on expiry.
  SGammaFade(int fadeMode, double seconds);

  void Start() override;
  void Run(double dt) override;
  void End() override;

  int mode = 0;
};
