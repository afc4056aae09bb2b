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

// The font file fontconfig chooses for a family and weight; empty when none.
std::string FindFontFile(const char* family, int weight);
