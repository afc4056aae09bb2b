// The headless display.
#include "platform/headless/headless_display.h"

#include "platform/headless/png_writer.h"

// Adds injected failures and counters to the in-memory display, and passes on to it when no
// failure is due.
bool SHeadlessDisplay::Open(int width, int height) {
  if (failOpen) {
    error_ = "no display in this test";
    return false;
  }
  return SMemoryDisplay::Open(width, height);
}

SFlipResult SHeadlessDisplay::Flip() {
  ++flipCalls;
  // With busyFlips at 2, two calls report StillDrawing and the third reaches the real flip;
  // flipCalls then reads 3.
  if (busyFlips > 0) {
    --busyFlips;
    return SFlipResult::StillDrawing;
  }
  return SMemoryDisplay::Flip();
}

void SHeadlessDisplay::Show(const SSurface& front, const SGammaRamp& ramp) {
  ++flips;
  shownRamp = ramp;
}

bool SHeadlessDisplay::SaveFrontPng(const std::string& path) const {
  // The cast is needed because Primary is not const.
  SSurface* front = const_cast<SHeadlessDisplay*>(this)->Primary();
  return front && WriteSurfacePng(*front, &shownRamp, path);
}

bool SHeadlessDisplay::SaveBackPng(const std::string& path) {
  SSurface* back = BackBuffer();
  return back && WriteSurfacePng(*back, nullptr, path);
}
