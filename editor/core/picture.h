// A decoded picture in memory, and the conversions between pictures and the record's 5-6-5 pixel arrays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace inkforge {

// Pixels row by row from the top, 0x00RRGGBB each. A 0 x 0 picture is the empty bitmap.
struct TPicture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Larger pictures are refused before decoding (about 24 megapixels, e.g. 6000 x 4000).
constexpr int64_t kMaxPicturePixels = 24'000'000;
constexpr int kMaxPictureSide = 30000;

uint16_t ToRgb565(uint32_t rgb);
// The inverse that the reduction maps back exactly: each channel's high bits repeated into its low bits.
uint32_t FromRgb565(uint16_t pixel);

// Renders a picture (or none) into words 0 .. W*H-1 of a pixel array: stretched to exactly W x H by plain
// pixel dropping and repeating, reduced to 5-6-5. No picture, or an empty one, leaves every pixel white.
// The array's word W*H (the unused one) is never written.
void GraphicToPixels(const TPicture* graphic, int width, int height, uint16_t* pixels);

// Makes bitmap a W x H picture holding words 0 .. W*H-1 of the array.
void PixelsToBitmap(TPicture& bitmap, int width, int height, const uint16_t* pixels);

}  // namespace inkforge
