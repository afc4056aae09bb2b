// The headless display: the in-memory flipping display with its buffers open to tests, flip counting, and
// failures a test can inject (an open that fails, busy flips, lost surfaces, a restore that fails).
#pragma once
#include <string>

#include "platform/core/memory_display.h"

class SHeadlessDisplay : public SMemoryDisplay {
 public:
  bool Open(int width, int height) override;
  SFlipResult Flip() override;

  // Every surface is lost, as when another program takes the display.
  void LoseSurfaces() { SSurface::LoseAllSurfaces(); }
  // Writes the front buffer (through the gamma ramp) or the back buffer (as stored) as a PNG file.
  bool SaveFrontPng(const std::string& path) const;
  bool SaveBackPng(const std::string& path);

  bool failOpen = false;
  int busyFlips = 0;     // the next this many flips report that the display is still drawing
  int flips = 0;         // successful flips
  int flipCalls = 0;     // every call, busy and lost ones included
  SGammaRamp shownRamp = SGammaRamp::Identity();  // the ramp of the last frame shown
  bool skipUnchanged = false;  // frames that change nothing are left out (as on the SDL backend)
  int unchangedFrames = 0;     // frames left out
  bool SkipsUnchangedFrames() const override { return skipUnchanged; }
  void ShowUnchanged() override { ++unchangedFrames; }

 protected:
  void Show(const SSurface& front, const SGammaRamp& ramp) override;
};
