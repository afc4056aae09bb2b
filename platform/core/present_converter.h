// Turns the 16-bit front buffer into 32-bit XRGB8888 pixels for the screen, through the gamma ramp. Brightness
// and fades live only here, in software: the desktop's own gamma is never touched, so a crash cannot leave
// the screen dark.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/gamma_ramp.h"
#include "platform/core/surface.h"

class SPresentConverter {
 public:
  // Takes a ramp: the table of every 16-bit pixel is made again only when the ramp differs from the last.
  void SetRamp(const SGammaRamp& ramp);
  // Converts the whole surface; destination rows are destPitch bytes apart and at least width pixels long.
  void Convert(const SSurface& source, uint32_t* dest, int destPitch) const;
  // One pixel, for tests and picture dumps.
  uint32_t ConvertPixel(uint16_t pixel) const {
    return red_[pixel >> 11] | green_[(pixel >> 5) & 63] | blue_[pixel & 31];
  }

 private:
  uint32_t red_[32] = {};
  uint32_t green_[64] = {};
  uint32_t blue_[32] = {};
  std::vector<uint32_t> table_;  // ConvertPixel of every 16-bit value; empty until the first ramp
  SGammaRamp ramp_{};
};
