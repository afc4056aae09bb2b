// Frame animations.
#include "engine/frame_animation.h"

#include "engine/input.h"
#include "engine/sprite.h"

SFrameAnimation::SFrameAnimation(const char* const* names, const int* positions, const float* endTimes,
                                 int* counterToDecrement, bool loop, int count)
    : counter(counterToDecrement) {
  frameCount = count > 0 && names && positions && endTimes ? count : 0;
  // An animation without frames has no last end time: its period is 0, so it expires at its first
  // tick (the node tree expires a zero period once per tick) and never reads its tables.
  period = frameCount > 0 ? endTimes[frameCount - 1] : 0.0;
  if (period < 0.0) period = 0.0;
  flags = loop ? Timed : (Timed | EndOnExpiry);
  frameIndex = 0;
  frameEndTimes.assign(endTimes, endTimes + frameCount);
  frameSprites.reserve(frameCount);
  for (int i = 0; i < frameCount; ++i) {
    frameSprites.push_back(CreateSprite(names[i], positions[2 * i], positions[2 * i + 1]));
  }
}

SFrameAnimation::~SFrameAnimation() { FreeFrames(); }

void SFrameAnimation::FreeFrames() {
  for (SSprite*& sprite : frameSprites) FreeSprite(sprite);
  frameSprites.clear();
  frameEndTimes.clear();
}

void SFrameAnimation::Start() {
  SNode::Start();
  frameIndex = 0;
}

void SFrameAnimation::DrawCurrentFrame() {
  if (frameIndex < 0 || frameIndex >= static_cast<int>(frameSprites.size())) return;
  if (SSprite* sprite = frameSprites[frameIndex]) sprite->Draw();
}

void SFrameAnimation::Run(double /*dt*/) {
  // The time advances only through Tick.
  if (frameCount <= 0 || frameSprites.empty()) return;
  while (frameEndTimes[frameIndex] < elapsed) {
    ++frameIndex;
    if (frameIndex >= frameCount) {
      if (Has(EndOnExpiry)) {
        frameIndex = frameCount - 1;  // an ending animation stays on its last frame
      } else {
        frameIndex = 0;  // a looping one starts over, and waits for the next frame to advance
      }
      break;
    }
  }
  DrawCurrentFrame();
}

void SFrameAnimation::Expire() {
  if (Has(EndOnExpiry)) End();
  frameIndex = 0;
}

void SFrameAnimation::End() {
  if (Has(Dead)) return;
  DrawCurrentFrame();
  FreeFrames();
  SNode::End();
  if (counter) --*counter;
}
