// The blitter against a plain per-pixel reference: any sizes, rectangles and positions, keyed or not, one
// surface or two. A difference aborts; an access outside a surface is caught by the sanitizers.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/core/surface.h"

namespace {

// Builds two surfaces, a colour key, a rectangle and a position from the input, then compares one
// blit with a pixel loop. The expected image is worked out before the blit, because source and
// destination may be the same surface.
struct SReader {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  // Input that has run out reads as zeros, so a short input still makes a full test case.
  uint8_t Byte() { return at < size ? data[at++] : 0; }
  int Coordinate() { return static_cast<int>(static_cast<int8_t>(Byte())) * 2; }  // -256 to 254
};

std::vector<uint16_t> Snapshot(const SSurface& s) {
  std::vector<uint16_t> pixels;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) pixels.push_back(s.PixelAt(x, y));
  return pixels;
}

void Fill(SSurface& s, SReader& in) {
  int pitch = 0;
  uint16_t* p = s.Lock(&pitch);
  const uint16_t seed = static_cast<uint16_t>(in.Byte() | in.Byte() << 8);
  // The pitch is in bytes, hence the / 2. Pixels stay within 0 to 31, the range the key limits are
  // drawn from, so keys often match.
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) p[y * pitch / 2 + x] = static_cast<uint16_t>(seed + x * 7 + y * 13) & 0x1F;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SReader in{data, size};
  // Sizes run from 0 to 69, so empty surfaces are tried too.
  SSurface source(in.Byte() % 70, in.Byte() % 70);
  SSurface other(in.Byte() % 70, in.Byte() % 70);
  const bool sameSurface = in.Byte() & 1;
  SSurface& dest = sameSurface ? source : other;
  Fill(source, in);
  Fill(other, in);
  const bool keyed = in.Byte() & 1;
  if (in.Byte() & 1) {
    // a may be above b; the loop below therefore asks the surface for its limits.
    const uint16_t a = in.Byte() & 0x1F, b = in.Byte() & 0x1F;
    source.SetColourKey(a, b);
  }
  // Braces fix the order of the four reads from left to right.
  const SRect rect{in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate()};
  const int x = in.Coordinate(), y = in.Coordinate();
  const bool fast = in.Byte() & 1;

  const std::vector<uint16_t> before = Snapshot(source);
  std::vector<uint16_t> expected = Snapshot(dest);
  // BltFast must succeed exactly when a non-empty rectangle lies inside the source and lands
  // wholly inside the destination.
  bool fits = rect.left >= 0 && rect.top >= 0 && rect.right <= source.Width() && rect.bottom <= source.Height() &&
              rect.right > rect.left && rect.bottom > rect.top && x >= 0 && y >= 0 &&
              x + rect.Width() <= dest.Width() && y + rect.Height() <= dest.Height();
  // A BltFast that does not fit must change nothing, so expected stays as it was.
  if (!fast || fits) {
    for (int sy = rect.top; sy < rect.bottom; ++sy)
      for (int sx = rect.left; sx < rect.right; ++sx) {
        const int dx = x + sx - rect.left, dy = y + sy - rect.top;
        // Clipping does not shift the picture: with rect.left -4 and x 0, source column 0 still
        // lands in column 4.
        if (sx < 0 || sy < 0 || sx >= source.Width() || sy >= source.Height()) continue;
        if (dx < 0 || dy < 0 || dx >= dest.Width() || dy >= dest.Height()) continue;
        // Read from the snapshot, so an overlapping copy within one surface expects the old
        // pixels.
        const uint16_t p = before[static_cast<size_t>(sy) * source.Width() + sx];
        if (keyed && source.HasColourKey() && p >= source.ColourKeyLow() && p <= source.ColourKeyHigh()) continue;
        expected[static_cast<size_t>(dy) * dest.Width() + dx] = p;
      }
  }
  const SSurfaceResult result = fast ? dest.BltFast(x, y, source, rect, keyed) : dest.Blit(x, y, source, rect, keyed);
  if (fast && (result == SSurfaceResult::Ok) != fits) std::abort();
  if (Snapshot(dest) != expected) std::abort();

  // A fill of the same rectangle stays inside the destination.
  dest.Fill(0x7FFF, &rect);
  return 0;
}
