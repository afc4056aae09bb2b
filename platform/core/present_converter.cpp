// RGB565 to XRGB8888 through the gamma ramp.
#include "platform/core/present_converter.h"

void SPresentConverter::SetRamp(const SGammaRamp& ramp) {
  // A 5- or 6-bit level is widened to 8 bits by repeating its top bits, so white stays white.
  for (int v = 0; v < 32; ++v) {
    const int level = (v << 3) | (v >> 2);
    red_[v] = static_cast<uint32_t>(ramp.red[level] >> 8) << 16;
    blue_[v] = static_cast<uint32_t>(ramp.blue[level] >> 8);
  }
  for (int v = 0; v < 64; ++v) {
    const int level = (v << 2) | (v >> 4);
    green_[v] = static_cast<uint32_t>(ramp.green[level] >> 8) << 8;
  }
}

void SPresentConverter::Convert(const SSurface& source, uint32_t* dest, int destPitch) const {
  const int w = source.Width();
  for (int y = 0; y < source.Height(); ++y) {
    const uint16_t* src = source.Row(y);
    uint32_t* dst = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dest) + static_cast<size_t>(y) * destPitch);
    for (int x = 0; x < w; ++x) {
      const uint16_t p = src[x];
      dst[x] = red_[p >> 11] | green_[(p >> 5) & 63] | blue_[p & 31];
    }
  }
}
