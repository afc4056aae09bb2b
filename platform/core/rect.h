// A screen rectangle (left, top, right, bottom) in pixels, the layout every drawing and hit test uses.
// Blits read right and bottom as exclusive; mouse tests include all four edges.
#pragma once
#include <cstdint>

struct SRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool operator==(const SRect&) const = default;
};
