// Conversion of drawn pictures to RGB565 with their colour key.
#include "media/pictures/picture_convert.h"

#include <algorithm>
#include <cstddef>

// Adding 127, about half the divisor, rounds to the nearest step: 128 in red gives (3968 + 127) /
// 255 = 16. Inputs must lie in 0 to 255, or one channel would spill into its neighbour.
uint16_t To565(int r, int g, int b) {
  const int r5 = (r * 31 + 127) / 255, g6 = (g * 63 + 127) / 255, b5 = (b * 31 + 127) / 255;
  return static_cast<uint16_t>(r5 << 11 | g6 << 5 | b5);
}

void ConvertArgb(const uint32_t* argb, int stride, int width, int height, bool keyed, uint16_t key, int matteR,
                 int matteG, int matteB, SBundlePicture& out) {
  out.width = width;
  out.height = height;
  out.keyed = keyed;
  out.key = key;
  out.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = argb + static_cast<ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      const int a = static_cast<int>(p >> 24);
      uint16_t value;
      if (keyed && a < 128) {
        value = key;
      } else {
        // The channel is already multiplied by its alpha, so only the matte is scaled: at alpha
        // 128, a matte of 255 adds 127.
        const int r = static_cast<int>((p >> 16) & 0xFF) + matteR * (255 - a) / 255;
        const int g = static_cast<int>((p >> 8) & 0xFF) + matteG * (255 - a) / 255;
        const int b = static_cast<int>(p & 0xFF) + matteB * (255 - a) / 255;
        value = To565(std::min(r, 255), std::min(g, 255), std::min(b, 255));
        // Flipping green's lowest bit guarantees a value different from the key: 0xF81F becomes
        // 0xF83F. Otherwise a drawn pixel would read as transparent.
        if (keyed && value == key) value ^= 0x0020;
      }
      out.pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = value;
    }
  }
}
