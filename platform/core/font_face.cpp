// The platform text layer over fontconfig and FreeType.
#include "platform/core/font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/cp1252.h"

namespace {
FT_Library gFreeType = nullptr;

bool StartFreeType() {
  if (!gFreeType && FT_Init_FreeType(&gFreeType) != 0) gFreeType = nullptr;
  return gFreeType != nullptr;
}

std::string MatchFont(const char* family, int weight) {
  if (!FcInit()) return {};
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return {};
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string path;
  if (match) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
      path = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return path;
}

// Blends a colour over a 16-bit pixel by coverage 0 to 255.
inline uint16_t Blend565(uint16_t under, uint16_t over, unsigned coverage) {
  if (coverage >= 255) return over;
  const unsigned inv = 255 - coverage;
  const unsigned r = (((over >> 11) & 31) * coverage + ((under >> 11) & 31) * inv + 127) / 255;
  const unsigned g = (((over >> 5) & 63) * coverage + ((under >> 5) & 63) * inv + 127) / 255;
  const unsigned b = ((over & 31) * coverage + (under & 31) * inv + 127) / 255;
  return static_cast<uint16_t>(r << 11 | g << 5 | b);
}
}  // namespace

struct SFontFace::Impl {
  FT_Face face = nullptr;
  ~Impl() {
    if (face) FT_Done_Face(face);
  }
};

std::string FindFontFile(const char* family, int weight) {
  // Arial is not on the machine; Liberation Sans is its metric twin. Ask for it by name first so that
  // the choice does not depend on the machine's alias rules.
  if (std::strcmp(family, "Arial") == 0) {
    std::string path = MatchFont("Liberation Sans", weight);
    if (path.find("Liberation") != std::string::npos) return path;
  }
  return MatchFont(family, weight);
}

std::unique_ptr<SFontFace> SFontFace::Open(const char* family, int cellHeight, int weight) {
  if (cellHeight <= 0 || !StartFreeType()) return nullptr;
  const std::string path = FindFontFile(family, weight);
  if (path.empty()) return nullptr;
  std::unique_ptr<SFontFace> font(new SFontFace);
  font->impl_ = std::make_unique<Impl>();
  if (FT_New_Face(gFreeType, path.c_str(), 0, &font->impl_->face) != 0) {
    font->impl_->face = nullptr;
    return nullptr;
  }
  FT_Face face = font->impl_->face;
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  // A cell height is the font's Windows ascent plus descent; the em follows from it.
  double ascentUnits = face->ascender;
  double descentUnits = -face->descender;
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)); os2 && os2->usWinAscent) {
    ascentUnits = os2->usWinAscent;
    descentUnits = os2->usWinDescent;
  }
  const double units = std::max(1.0, ascentUnits + descentUnits);
  const double emPixels = cellHeight * face->units_per_EM / units;
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(emPixels * 64)), 72, 72) != 0) return nullptr;
  font->path_ = path;
  font->cellHeight_ = cellHeight;
  font->ascent_ = static_cast<int>(std::lround(ascentUnits * emPixels / face->units_per_EM));
  return font;
}

SFontFace::~SFontFace() = default;

const SGlyph& SFontFace::Glyph(uint8_t byte) {
  SGlyph& glyph = glyphs_[byte];
  if (cached_[byte]) return glyph;
  cached_[byte] = true;
  FT_Face face = impl_->face;
  char32_t code = Cp1252ToUnicode(byte);
  if (code == '\t') code = ' ';
  if (code < 0x20) return glyph;  // control bytes draw nothing
  if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return glyph;
  const FT_GlyphSlot slot = face->glyph;
  glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
  for (int row = 0; row < glyph.height; ++row)
    std::memcpy(glyph.coverage.data() + static_cast<size_t>(row) * glyph.width,
                bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch, static_cast<size_t>(glyph.width));
  return glyph;
}

int SFontFace::TextWidth(std::string_view text) {
  int width = 0;
  for (char ch : text) width += Glyph(static_cast<uint8_t>(ch)).advance;
  return width;
}

void SFontFace::Draw(uint16_t* pixels, int pitchBytes, const SRect& clip, int x, int y, std::string_view text,
                     uint16_t colour) {
  if (!pixels || clip.right <= clip.left || clip.bottom <= clip.top) return;
  const int baseline = y + ascent_;
  const int pitch = pitchBytes / 2;
  int pen = x;
  for (char ch : text) {
    const SGlyph& glyph = Glyph(static_cast<uint8_t>(ch));
    const int gx = pen + glyph.left;
    const int gy = baseline - glyph.top;
    pen += glyph.advance;
    const int x0 = std::max(gx, clip.left), x1 = std::min(gx + glyph.width, clip.right);
    const int y0 = std::max(gy, clip.top), y1 = std::min(gy + glyph.height, clip.bottom);
    for (int py = y0; py < y1; ++py) {
      const uint8_t* src = glyph.coverage.data() + static_cast<size_t>(py - gy) * glyph.width;
      uint16_t* dst = pixels + static_cast<ptrdiff_t>(py) * pitch;
      for (int px = x0; px < x1; ++px) {
        const unsigned coverage = src[px - gx];
        if (coverage) dst[px] = Blend565(dst[px], colour, coverage);
      }
    }
  }
}
