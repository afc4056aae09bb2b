// A display gamma ramp: for each of red, green and blue, 256 output levels (0 to 65535) by 8-bit input level.
#pragma once
#include <cstdint>

struct SGammaRamp {
  uint16_t red[256];
  uint16_t green[256];
  uint16_t blue[256];

  // The ramp that leaves every colour as it is (level i maps to i * 257).
  static SGammaRamp Identity();
};
