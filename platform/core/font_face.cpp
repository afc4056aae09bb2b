// The platform text layer over fontconfig and FreeType.
#include "platform/core/font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "platform/core/cp1252.h"

namespace {
// Turns Windows-1252 text into anti-aliased RGB565 pixels. Open finds a font file through
// fontconfig, loads it with the shared FreeType library and scales it to the cell height; Glyph
// renders a byte on first use and keeps the result. TextWidth, Draw and BuildMask all advance a
// pen over those cached glyphs. Draw blends at once, pixel by pixel, while BuildMask stores the
// coverage so that BlendCoverage can apply it later, row by row, with a blender picked once for
// the processor. The row blenders round as Blend565 does, so both routes agree. No lock guards the
// library handle or the glyph cache.
FT_Library gFreeType = nullptr;

bool StartFreeType() {
  // A failed start leaves the handle null, so the next call tries again.
  if (!gFreeType && FT_Init_FreeType(&gFreeType) != 0) gFreeType = nullptr;
  return gFreeType != nullptr;
}

// Gives fontconfig's nearest match, which may belong to another family than the one asked for, so
// a caller that cares must look at the path. Weights from 600 up ask for bold, the rest, 0
// included, for regular.
std::string MatchFont(const char* family, int weight) {
  if (!FcInit()) return {};
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return {};
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // Both substitutions have to come before FcFontMatch, which expects a pattern already completed
  // by the configuration and the defaults.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string path;
  if (match) {
    FcChar8* file = nullptr;
    // The string belongs to the match pattern, so it is copied into path before the pattern is
    // destroyed.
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
  // Adding 127 rounds to the nearest level: 31 over 0 at coverage 128 gives (3968 + 127) / 255 =
  // 16, where plain division would give 15.
  const unsigned r = (((over >> 11) & 31) * coverage + ((under >> 11) & 31) * inv + 127) / 255;
  const unsigned g = (((over >> 5) & 63) * coverage + ((under >> 5) & 63) * inv + 127) / 255;
  const unsigned b = ((over & 31) * coverage + (under & 31) * inv + 127) / 255;
  return static_cast<uint16_t>(r << 11 | g << 5 | b);
}

// Blend565 over a row of pixels, many at a time. The sums stay below 2^14, so 16-bit lanes hold them, and
// (n + 1 + (n >> 8)) >> 8 is n / 255 for every such n. Coverage 0 leaves a pixel as it is and 255 gives the
// colour, as in Blend565, so no lane needs a branch; runs of empty coverage are skipped.
inline bool IsEmpty(const uint8_t* coverage, int count) {
  uint64_t any = 0;
  // Each step loads 8 bytes, so count must be a multiple of 8 or the load runs past the end;
  // callers pass 8 or 16. memcpy allows any alignment.
  for (int k = 0; k < count; k += 8) {
    uint64_t word = 0;
    std::memcpy(&word, coverage + k, 8);
    any |= word;
  }
  return any == 0;
}

void BlendRowPlain(uint16_t* dst, const uint8_t* coverage, int count, uint16_t colour) {
  for (int i = 0; i < count; ++i)
    if (coverage[i]) dst[i] = Blend565(dst[i], colour, coverage[i]);
}

#if defined(__x86_64__) || defined(__i386__)
// One channel, sixteen lanes: (over * c + old * (255 - c) + 127) / 255.
__attribute__((target("avx2"))) inline __m256i Mix16(__m256i over, __m256i old, __m256i c, __m256i inv) {
  // c and inv add up to 255, so the largest sum is green's 63 * 255 + 127 = 16192.
  const __m256i n = _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(over, c), _mm256_mullo_epi16(old, inv)),
                                     _mm256_set1_epi16(127));
  // Division by 255 without a divide: n = 254 gives 255 >> 8 = 0, n = 255 gives 256 >> 8 = 1, and
  // n = 510 gives (510 + 1 + 1) >> 8 = 2.
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(n, _mm256_set1_epi16(1)), _mm256_srli_epi16(n, 8)), 8);
}

__attribute__((target("avx2"))) inline void Blend16(uint16_t* dst, const uint8_t* coverage, __m256i overR,
                                                    __m256i overG, __m256i overB) {
  const __m256i c = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(coverage)));
  const __m256i inv = _mm256_sub_epi16(_mm256_set1_epi16(255), c);
  const __m256i under = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
  // The logical shift leaves just red's five bits, so red needs no mask, unlike green and blue.
  const __m256i r = Mix16(overR, _mm256_srli_epi16(under, 11), c, inv);
  const __m256i g = Mix16(overG, _mm256_and_si256(_mm256_srli_epi16(under, 5), _mm256_set1_epi16(63)), c, inv);
  const __m256i b = Mix16(overB, _mm256_and_si256(under, _mm256_set1_epi16(31)), c, inv);
  // All sixteen pixels are written back, also those with no coverage, so the full 32 bytes at dst
  // must be writable.
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst),
                      _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(r, 11), _mm256_slli_epi16(g, 5)), b));
}

// The target attribute compiles this for AVX2 whatever the build flags are, so it may be called
// only after the processor check in ChooseBlendRow.
__attribute__((target("avx2"))) void BlendRowAvx2(uint16_t* dst, const uint8_t* coverage, int count,
                                                  uint16_t colour) {
  const __m256i overR = _mm256_set1_epi16(static_cast<short>(colour >> 11 & 31));
  const __m256i overG = _mm256_set1_epi16(static_cast<short>(colour >> 5 & 63));
  const __m256i overB = _mm256_set1_epi16(static_cast<short>(colour & 31));
  int i = 0;
  for (; i + 16 <= count; i += 16)
    if (!IsEmpty(coverage + i, 16)) Blend16(dst + i, coverage + i, overR, overG, overB);
  if (i == count) return;
  // The last few pixels go through a copy, so that nothing past the row is read or written.
  const size_t rest = static_cast<size_t>(count - i);
  uint16_t pixels[16];
  // Zeroed because IsEmpty and Blend16 look at all 16 bytes. With count 20, four pixels are
  // blended here and the other twelve lanes are dropped by the last copy.
  uint8_t cover[16] = {};
  std::memcpy(cover, coverage + i, rest);
  if (IsEmpty(cover, 16)) return;
  std::memcpy(pixels, dst + i, rest * 2);
  Blend16(pixels, cover, overR, overG, overB);
  std::memcpy(dst + i, pixels, rest * 2);
}
#endif

#if defined(__SSE2__)
// The same with eight lanes.
inline __m128i Mix8(__m128i over, __m128i old, __m128i c, __m128i inv) {
  const __m128i n = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(over, c), _mm_mullo_epi16(old, inv)),
                                  _mm_set1_epi16(127));
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(n, _mm_set1_epi16(1)), _mm_srli_epi16(n, 8)), 8);
}
#endif

#if defined(__SSE2__)
inline void Blend8(uint16_t* dst, const uint8_t* coverage, __m128i overR, __m128i overG, __m128i overB) {
  // Interleaving with zero bytes widens eight coverage bytes to 16-bit lanes; the load takes
  // exactly 8 bytes.
  const __m128i c =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(coverage)), _mm_setzero_si128());
  const __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), c);
  const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
  const __m128i r = Mix8(overR, _mm_srli_epi16(under, 11), c, inv);
  const __m128i g = Mix8(overG, _mm_and_si128(_mm_srli_epi16(under, 5), _mm_set1_epi16(63)), c, inv);
  const __m128i b = Mix8(overB, _mm_and_si128(under, _mm_set1_epi16(31)), c, inv);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                   _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5)), b));
}
#endif

void BlendRowSse2(uint16_t* dst, const uint8_t* coverage, int count, uint16_t colour) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i overR = _mm_set1_epi16(static_cast<short>(colour >> 11 & 31));
  const __m128i overG = _mm_set1_epi16(static_cast<short>(colour >> 5 & 63));
  const __m128i overB = _mm_set1_epi16(static_cast<short>(colour & 31));
  for (; i + 8 <= count; i += 8)
    if (!IsEmpty(coverage + i, 8)) Blend8(dst + i, coverage + i, overR, overG, overB);
#endif
  // With SSE2 at most seven pixels are left here; without it i is still 0 and the whole row takes
  // the plain path, which makes this the fallback for other processors.
  BlendRowPlain(dst + i, coverage + i, count - i, colour);
}

using SBlendRow = void (*)(uint16_t*, const uint8_t*, int, uint16_t);

SBlendRow ChooseBlendRow() {
#if defined(__x86_64__) || defined(__i386__)
  if (__builtin_cpu_supports("avx2")) return BlendRowAvx2;
#endif
  return BlendRowSse2;
}
}  // namespace

// Does no clipping of its own: pixels and pitchBytes must describe a buffer that contains
// mask.box, as the bounds given to BuildMask did.
void BlendCoverage(uint16_t* pixels, int pitchBytes, const SCoverageMask& mask, uint16_t colour) {
  static const SBlendRow blendRow = ChooseBlendRow();
  const int w = mask.box.Width(), h = mask.box.Height();
  if (!pixels || w <= 0 || h <= 0) return;
  const auto row = [&](int y) {
    return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                       static_cast<ptrdiff_t>(mask.box.top + y) * pitchBytes) +
           mask.box.left;
  };
  for (int y = 0; y < h; ++y) blendRow(row(y), mask.coverage.data() + static_cast<size_t>(y) * w, w, colour);
  // Runs after every row of the box, since later layers blend over the first one's result. An
  // overlap at 37 in a box 16 wide is row 2, column 5.
  for (const SCoverageMask::SOverlap& overlap : mask.overlaps) {
    uint16_t* dst = row(static_cast<int>(overlap.at / static_cast<uint32_t>(w))) + overlap.at % static_cast<uint32_t>(w);
    *dst = Blend565(*dst, colour, overlap.coverage);
  }
}

struct SFontFace::Impl {
  FT_Face face = nullptr;
  ~Impl() {
    // The face is null when Open failed to load it, and then there is nothing to release.
    if (face) FT_Done_Face(face);
  }
};

std::string FindFontFile(const char* family, int weight) {
  // Arial is not on the machine; Liberation Sans is its metric twin. Ask for it by name first so that
  // the choice does not depend on the machine's alias rules.
  if (std::strcmp(family, "Arial") == 0) {
    std::string path = MatchFont("Liberation Sans", weight);
    // Without this check a substitute for a missing Liberation Sans would be taken; instead the
    // family itself is asked for below.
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
  // FreeType gives the descender as negative below the baseline, while usWinDescent below is
  // already positive.
  double descentUnits = -face->descender;
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)); os2 && os2->usWinAscent) {
    ascentUnits = os2->usWinAscent;
    descentUnits = os2->usWinDescent;
  }
  const double units = std::max(1.0, ascentUnits + descentUnits);
  // With 1000 units per em, ascent 900, descent 300 and a cell of 24, the em is 24 * 1000 / 1200 =
  // 20 pixels and ascent_ becomes 18.
  const double emPixels = cellHeight * face->units_per_EM / units;
  // The size is in 1/64 points, and at 72 dpi a point is a pixel. An early return here releases
  // the face through Impl's destructor.
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(emPixels * 64)), 72, 72) != 0) return nullptr;
  font->path_ = path;
  font->cellHeight_ = cellHeight;
  font->ascent_ = static_cast<int>(std::lround(ascentUnits * emPixels / face->units_per_EM));
  return font;
}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
SFontFace::~SFontFace() = default;

const SGlyph& SFontFace::Glyph(uint8_t byte) {
  SGlyph& glyph = glyphs_[byte];
  if (cached_[byte]) return glyph;
  // Set before rendering, so a byte that fails to load stays an empty glyph of zero advance and is
  // not tried again.
  cached_[byte] = true;
  FT_Face face = impl_->face;
  char32_t code = Cp1252ToUnicode(byte);
  if (code == '\t') code = ' ';
  if (code < 0x20) return glyph;  // control bytes draw nothing
  if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return glyph;
  const FT_GlyphSlot slot = face->glyph;
  // Rounds 1/64 pixels to whole ones: 416 (6.5 pixels) gives 448 >> 6 = 7.
  glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  const FT_Bitmap& bitmap = slot->bitmap;
  // Any other bitmap format keeps its advance but has no size, so it takes up room and draws
  // nothing.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
  // Copied row by row because the bitmap's pitch may differ from its width, while coverage is
  // packed.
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
  // Rows are stepped in whole pixels, so pitchBytes must be even.
  const int pitch = pitchBytes / 2;
  int pen = x;
  for (char ch : text) {
    const SGlyph& glyph = Glyph(static_cast<uint8_t>(ch));
    const int gx = pen + glyph.left;
    const int gy = baseline - glyph.top;
    pen += glyph.advance;
    // When the glyph lies outside clip the range is empty and the loops do nothing, but the pen
    // has already moved on.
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

// Walks the text twice, first to find the box and then to fill it; both walks must place and clip
// glyphs exactly as Draw does.
void SFontFace::BuildMask(const SRect& clip, const SRect& bounds, int x, int y, std::string_view text,
                          SCoverageMask& mask) {
  mask = SCoverageMask{};
  if (clip.right <= clip.left || clip.bottom <= clip.top) return;
  const int baseline = y + ascent_;
  // The box of every visible glyph pixel.
  SRect box{clip.right, clip.bottom, clip.left, clip.top};
  int pen = x;
  for (char ch : text) {
    const SGlyph& glyph = Glyph(static_cast<uint8_t>(ch));
    const int gx = pen + glyph.left, gy = baseline - glyph.top;
    pen += glyph.advance;
    const int x0 = std::max(gx, clip.left), x1 = std::min(gx + glyph.width, clip.right);
    const int y0 = std::max(gy, clip.top), y1 = std::min(gy + glyph.height, clip.bottom);
    if (x0 >= x1 || y0 >= y1) continue;
    box = SRect{std::min(box.left, x0), std::min(box.top, y0), std::max(box.right, x1), std::max(box.bottom, y1)};
  }
  // The box began inside out, so it is still inverted when no glyph touched clip, and the mask
  // stays empty.
  if (box.right <= box.left || box.bottom <= box.top) return;
  // Whole vectors only: the blend then needs no tail, and the pixels it adds keep their values.
  constexpr int kRun = 16;
  // In bounds 0 to 800, a box from 770 to 795 is widened from 25 to 32, ends at 802 and is shifted
  // back to 768 to 800. If the wider box does not fit bounds, it stays as it was and the row
  // blender handles the tail.
  if (const int wide = (box.Width() + kRun - 1) / kRun * kRun; wide <= bounds.Width()) {
    box.right = box.left + wide;
    if (box.right > bounds.right) {
      box.left -= box.right - bounds.right;
      box.right = bounds.right;
    }
  }
  const int w = box.Width();
  mask.box = box;
  mask.coverage.assign(static_cast<size_t>(w) * static_cast<size_t>(box.Height()), 0);
  pen = x;
  for (char ch : text) {
    const SGlyph& glyph = Glyph(static_cast<uint8_t>(ch));
    const int gx = pen + glyph.left, gy = baseline - glyph.top;
    pen += glyph.advance;
    const int x0 = std::max(gx, clip.left), x1 = std::min(gx + glyph.width, clip.right);
    const int y0 = std::max(gy, clip.top), y1 = std::min(gy + glyph.height, clip.bottom);
    for (int py = y0; py < y1; ++py) {
      const uint8_t* src = glyph.coverage.data() + static_cast<size_t>(py - gy) * glyph.width;
      for (int px = x0; px < x1; ++px) {
        const uint8_t coverage = src[px - gx];
        if (!coverage) continue;
        const uint32_t at = static_cast<uint32_t>((py - box.top) * w + (px - box.left));
        // Zero means no glyph has reached this pixel yet, which holds because empty coverage is
        // skipped above.
        if (mask.coverage[at]) mask.overlaps.push_back({at, coverage});
        else mask.coverage[at] = coverage;
      }
    }
  }
}
