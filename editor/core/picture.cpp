// Stretch and colour reduction of pictures to the record's 5-6-5 arrays.
#include "editor/core/picture.h"

namespace inkforge {

uint16_t ToRgb565(uint32_t rgb) {
  uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

uint32_t FromRgb565(uint16_t pixel) {
  uint32_t r = (pixel >> 11) & 0x1F, g = (pixel >> 5) & 0x3F, b = pixel & 0x1F;
  r = (r << 3) | (r >> 2);
  g = (g << 2) | (g >> 4);
  b = (b << 3) | (b >> 2);
  return (r << 16) | (g << 8) | b;
}

void GraphicToPixels(const TPicture* graphic, int width, int height, uint16_t* pixels) {
  size_t count = static_cast<size_t>(width) * height;
  bool empty = graphic == nullptr || graphic->width <= 0 || graphic->height <= 0 ||
               graphic->pixels.size() < static_cast<size_t>(graphic->width) * graphic->height;
  if (empty) {
    for (size_t i = 0; i < count; ++i) pixels[i] = 0xFFFF;
    return;
  }
  // Destination pixel (x, y) shows source pixel (x * sw / W, y * sh / H): rows and columns are dropped or
  // repeated, never blended.
  for (int y = 0; y < height; ++y) {
    int sy = static_cast<int>(static_cast<int64_t>(y) * graphic->height / height);
    for (int x = 0; x < width; ++x) {
      int sx = static_cast<int>(static_cast<int64_t>(x) * graphic->width / width);
      pixels[static_cast<size_t>(y) * width + x] = ToRgb565(graphic->At(sx, sy));
    }
  }
}

void PixelsToBitmap(TPicture& bitmap, int width, int height, const uint16_t* pixels) {
  bitmap.width = width;
  bitmap.height = height;
  bitmap.pixels.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = FromRgb565(pixels[i]);
}

}  // namespace inkforge
