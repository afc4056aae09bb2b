// BMP decoding with every offset and size checked against the input before use.
#include "editor/core/bmp_reader.h"

#include <bit>
#include <vector>

namespace inkforge {

namespace {

// Turns a BMP held in memory into rows of 0x00RRGGBB pixels, top row first. ReadBmp goes from the
// headers to the channel masks or palette and then to the pixel rows, and each stage proves that
// its bytes lie inside the input before the next one reads them. The pixel loop has no bounds
// checks of its own, so it depends on all the earlier ones. The little-endian readers here do not
// check their pointer either. TChannel widens masked fields to 8 bits for the 16- and 32-bit
// forms.
uint32_t U16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// Extracts one channel by its mask and scales it to 0..255.
struct TChannel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 0;

  explicit TChannel(uint32_t m) : mask(m) {
    // An absent mask keeps max at 0, which makes Get return 0 and avoids a division by zero.
    if (m == 0) return;
    shift = std::countr_zero(m);
    max = m >> shift;
  }
  uint32_t Get(uint32_t v) const {
    if (max == 0) return 0;
    uint64_t c = (v & mask) >> shift;
    // Adding half of max rounds to nearest: for a 5-bit field of 16, (4080 + 15) / 31 = 132.
    return static_cast<uint32_t>((c * 255 + max / 2) / max);
  }
  // A solid run of ones plus one shares no bit with itself: 31 & 32 is 0. A mask with a gap,
  // shifted down to 5, gives 5 & 6 = 4 and is refused.
  bool Contiguous() const { return max == 0 || (max & (max + 1)) == 0; }
};

constexpr uint32_t kBiRgb = 0, kBiBitfields = 3, kBiAlphaBitfields = 6;

}  // namespace

std::string ReadBmp(const uint8_t* data, size_t size, TPicture& picture) {
  if (size < 14 + 12 || data[0] != 'B' || data[1] != 'M') return "This is not a BMP picture.";
  uint32_t pixelOffset = U32(data + 10);
  uint32_t headerSize = U32(data + 14);
  // Once this holds, the whole header is in the input, so the fields read below need no further
  // checks.
  if (headerSize < 12 || headerSize > size - 14) return "The BMP picture is truncated.";
  const uint8_t* h = data + 14;

  int64_t width = 0, height = 0;
  uint32_t planes = 0, bits = 0, compression = kBiRgb, paletteCount = 0;
  uint32_t masks[3] = {0, 0, 0};
  int paletteEntrySize = 4;
  if (headerSize == 12) {  // the old core header
    width = U16(h + 4);
    height = static_cast<int16_t>(U16(h + 6));
    planes = U16(h + 8);
    bits = U16(h + 10);
    paletteEntrySize = 3;
  } else if (headerSize >= 40) {
    width = static_cast<int32_t>(U32(h + 4));
    height = static_cast<int32_t>(U32(h + 8));
    planes = U16(h + 12);
    bits = U16(h + 14);
    compression = U32(h + 16);
    paletteCount = U32(h + 32);
  } else {
    return "The BMP picture has a header of an unknown kind.";
  }
  if (planes != 1) return "The BMP picture is damaged.";
  // A negative height means that the rows are stored from the top down. The 64-bit height lets
  // even the lowest 32-bit value be negated.
  bool topDown = height < 0;
  if (topDown) height = -height;
  if (width <= 0 || height <= 0) return "The BMP picture has no pixels.";
  // The side limits come first, so the product stays small and the later size sums cannot
  // overflow.
  if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels)
    return "The picture is too large.";

  if (compression == kBiBitfields || compression == kBiAlphaBitfields) {
    if (bits != 16 && bits != 32) return "The BMP picture is damaged.";
    // The masks follow a 40-byte header, or sit inside the larger ones.
    if (14 + 40 + 12 > size) return "The BMP picture is truncated.";
    // Both layouts put the masks at offset 40 from the header's start, so one read serves them.
    for (int i = 0; i < 3; ++i) masks[i] = U32(h + 40 + 4 * i);
  } else if (compression == kBiRgb) {
    if (bits == 16) {
      masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    } else if (bits == 24 || bits == 32) {
      masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF;
    } else if (bits != 1 && bits != 4 && bits != 8) {
      return "The BMP picture has an unsupported number of colours.";
    }
  } else {
    return "Compressed BMP pictures are not supported.";
  }

  std::vector<uint32_t> palette;
  if (bits <= 8) {
    uint32_t maxColours = 1u << bits;
    // A count of 0 stands for the full palette, 16 colours at 4 bits, and a larger count is cut to
    // that.
    if (paletteCount == 0 || paletteCount > maxColours) paletteCount = maxColours;
    uint64_t paletteStart = 14 + static_cast<uint64_t>(headerSize);
    if (compression == kBiBitfields && headerSize == 40) paletteStart += 12;
    uint64_t paletteEnd = paletteStart + static_cast<uint64_t>(paletteCount) * paletteEntrySize;
    if (paletteEnd > size) return "The BMP picture is truncated.";
    // Sized for every index the bit depth can express, so the pixel loop can look up without a
    // check.
    palette.resize(maxColours, 0);  // indices past the stored colours show black
    for (uint32_t i = 0; i < paletteCount; ++i) {
      const uint8_t* e = data + paletteStart + static_cast<uint64_t>(i) * paletteEntrySize;
      palette[i] = (static_cast<uint32_t>(e[2]) << 16) | (static_cast<uint32_t>(e[1]) << 8) | e[0];
    }
  }

  TChannel red(masks[0]), green(masks[1]), blue(masks[2]);
  if (bits > 8 && (!red.Contiguous() || !green.Contiguous() || !blue.Contiguous()))
    return "The BMP picture is damaged.";

  // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and are stored in
  // 16.
  uint64_t stride = ((static_cast<uint64_t>(width) * bits + 31) / 32) * 4;
  uint64_t need = static_cast<uint64_t>(pixelOffset) + stride * static_cast<uint64_t>(height);
  if (pixelOffset < 14 + headerSize || need > size) return "The BMP picture is truncated.";

  TPicture out;
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.pixels.resize(static_cast<size_t>(width * height));
  for (int64_t row = 0; row < height; ++row) {
    const uint8_t* src = data + pixelOffset + stride * static_cast<uint64_t>(row);
    // For a bottom-up picture of height 3, stored row 0 goes to output row 2.
    int64_t y = topDown ? row : height - 1 - row;
    uint32_t* dst = out.pixels.data() + y * width;
    for (int64_t x = 0; x < width; ++x) {
      uint32_t v;
      switch (bits) {
        // The leftmost pixel is in the highest bit: x = 10 reads byte 1, shifted right by 5.
        case 1: v = palette[(src[x >> 3] >> (7 - (x & 7))) & 1]; break;
        case 4: v = palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF]; break;
        case 8: v = palette[src[x]]; break;
        case 16: {
          uint32_t w = U16(src + 2 * x);
          v = (red.Get(w) << 16) | (green.Get(w) << 8) | blue.Get(w);
          break;
        }
        case 24: v = (static_cast<uint32_t>(src[3 * x + 2]) << 16) | (src[3 * x + 1] << 8) | src[3 * x]; break;
        default: {
          uint32_t w = U32(src + 4 * x);
          v = (red.Get(w) << 16) | (green.Get(w) << 8) | blue.Get(w);
          break;
        }
      }
      dst[x] = v;
    }
  }
  picture = std::move(out);
  return {};
}

}  // namespace inkforge
