// A splash screen: a centred logo that fades in, holds and fades out while it loads the remaining
// bundle archives behind it. The three splashes are the first screens of every run.
#pragma once
#include <cstdint>

#include "engine/node.h"

struct SSprite;

class SSplashScreen : public SNode {
 public:
  // index 0 to 2 selects the bundles loaded while it shows.
  SSplashScreen(int bundleIndex, const char* bitmapName, bool cannotSkip);
  ~SSplashScreen() override;

  void Start() override;
  void Run(double dt) override;
  void End() override;

  SSprite* logo = nullptr;
  uint8_t notSkippable = 0;
  uint8_t bundlesPending = 1;
  int index = 0;
};

// The bundles each splash loads, in order; null-terminated lists. Indexes outside 0..2 load none.
const char* const* SplashBundles(int index);

// For tests that drive the shell past start-up: every splash screen at the head of the queue loads
// the bundles it would have loaded and is taken out, so the screen behind them runs at once.
void SkipSplashScreensForTests(SNode* queue);
