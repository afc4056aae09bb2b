// 16-bit (5-6-5 bit-field) BMP pictures for the HTML pages, and the transparent copy used to compose them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SPixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint16_t> pixels;  // width * height, top row first
  bool keyed = false;            // a picture drawn with a colour key: pixels of the value key are see-through
  uint16_t key = 0;
};

// Bytes of one BMP row: width * 2 rounded up to a multiple of 4.
inline int BmpStride(int width) { return (width * 2 + 3) / 4 * 4; }
// The whole file: 14-byte header, 40-byte info header, four colour masks, rows from the bottom up.
std::vector<uint8_t> EncodeBmp16(const SPixelImage& image);
// Writes the file through a temporary file and a rename; false when it cannot be written.
bool WriteBmp16(const std::string& path, const SPixelImage& image);
// Copies every opaque pixel of source into a buffer of `stride` bytes per row at the given byte offset:
// a keyed picture's key colour is see-through, as on the screen, and so is black in a picture without a
// key. Pixels that would fall beyond a row or below the last row are not written.
void BlitSpriteIntoBuffer(const SPixelImage& source, std::vector<uint8_t>& buffer, int stride, int bufferHeight,
                          int byteOffset);
