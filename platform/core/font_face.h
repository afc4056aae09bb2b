// A font of the platform text layer: a family and cell height looked up through fontconfig and rendered
// with FreeType into anti-aliased glyphs of Windows-1252 bytes, drawn onto 16-bit RGB565 pixels.
// "Arial" is served by Liberation Sans, which has the same metrics.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/rect.h"

// The clipped coverage of a run of glyphs, ready to blend many pixels at a time. Where glyphs overlap, a
// pixel's first coverage is in the box and each later one in the list of overlaps, in the order the glyphs
// came: blending the box and then the overlaps gives exactly what drawing glyph after glyph does.
struct SCoverageMask {
  struct SOverlap {
    uint32_t at;  // pixel index in the box, row after row
    uint8_t coverage;
  };
  SRect box;                      // the clipped pixels covered; empty when nothing shows
  std::vector<uint8_t> coverage;  // box.Width() x box.Height() bytes, 0 to 255
  std::vector<SOverlap> overlaps;
  size_t Bytes() const { return coverage.capacity() + overlaps.capacity() * sizeof(SOverlap); }
};

struct SGlyph {
  int advance = 0;  // pixels to the next glyph
  int left = 0;     // bitmap offset from the pen position
  int top = 0;      // bitmap top above the baseline
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;  // width x height, 0 to 255
};

class SFontFace {
 public:
  // cellHeight: ascent plus descent in pixels, as a character cell height is given. weight: 0 or 400
  // regular, 700 bold. Null when no font file can be found or loaded.
  static std::unique_ptr<SFontFace> Open(const char* family, int cellHeight, int weight);
  ~SFontFace();
  SFontFace(const SFontFace&) = delete;
  SFontFace& operator=(const SFontFace&) = delete;

  int CellHeight() const { return cellHeight_; }
  int Ascent() const { return ascent_; }
  const std::string& FilePath() const { return path_; }
  // The rendered glyph of a Windows-1252 byte (cached).
  const SGlyph& Glyph(uint8_t byte);
  int TextWidth(std::string_view text);
  // Draws text with its cell's top at y and its pen starting at x, blending coverage over the pixels,
  // clipped to clip (which must lie inside the pixel buffer).
  void Draw(uint16_t* pixels, int pitchBytes, const SRect& clip, int x, int y, std::string_view text,
            uint16_t colour);
  // The coverage Draw would blend for the same text, position and clip, kept for BlendCoverage. The box is
  // widened with empty coverage, within bounds (the whole pixel buffer), to whole runs of 16 pixels.
  void BuildMask(const SRect& clip, const SRect& bounds, int x, int y, std::string_view text, SCoverageMask& mask);

 private:
  SFontFace() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string path_;
  int cellHeight_ = 0;
  int ascent_ = 0;
  bool cached_[256] = {};
  SGlyph glyphs_[256];
};

// Blends a colour over the pixels by a mask's coverage, layer after layer, with the rounding Draw uses.
void BlendCoverage(uint16_t* pixels, int pitchBytes, const SCoverageMask& mask, uint16_t colour);

// The font file fontconfig chooses for a family and weight; empty when none.
std::string FindFontFile(const char* family, int weight);
