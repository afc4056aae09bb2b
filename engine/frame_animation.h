// A node that plays a sequence of named bitmaps, each frame with its own position and the cumulative
// time at which it ends (office rollovers, main-menu buttons, espionage and sabotage scenes).
#pragma once
#include <vector>

#include "engine/node.h"

struct SSprite;

class SFrameAnimation : public SNode {
 public:
  // count frames: names[i] drawn at (positions[2i], positions[2i+1]) until endTimes[i] seconds.
  // A looping animation starts over after its last frame; otherwise it ends there. counter, when
  // given, is decremented once when the animation ends.
  SFrameAnimation(const char* const* names, const int* positions, const float* endTimes, int* counter,
                  bool loop, int count);
  ~SFrameAnimation() override;

  void Start() override;
  void Run(double dt) override;
  void Expire() override;
  void End() override;

  int frameIndex = 0;
  int frameCount = 0;
  std::vector<float> frameEndTimes;
  std::vector<SSprite*> frameSprites;
  int* counter = nullptr;

 private:
  void DrawCurrentFrame();
  void FreeFrames();
};
