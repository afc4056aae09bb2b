// 24-bit BMP files of plain colours for the editor's picture tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// A w x h picture whose left half is one colour and right half another (0xRRGGBB).
inline std::string TwoColourBmp(int w, int h, uint32_t left, uint32_t right) {
  int stride = (w * 3 + 3) / 4 * 4;
  std::string b(54 + static_cast<size_t>(stride) * h, '\0');
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B', b[1] = 'M';
  put32(2, static_cast<uint32_t>(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  b[26] = 1, b[28] = 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t c = x < w / 2 ? left : right;
      size_t at = 54 + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 3;
      b[at] = static_cast<char>(c & 0xFF), b[at + 1] = static_cast<char>((c >> 8) & 0xFF);
      b[at + 2] = static_cast<char>((c >> 16) & 0xFF);
    }
  return b;
}

// A picture of one colour.
inline std::string SolidBmp(int w, int h, uint32_t rgb) { return TwoColourBmp(w, h, rgb, rgb); }
