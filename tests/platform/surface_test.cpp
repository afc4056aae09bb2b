// The in-memory surface: fills, keyed and unkeyed blits, clipping at every edge, loss and restore.
#include "platform/core/surface.h"

#include <gtest/gtest.h>

namespace {

// A w x h surface whose pixel (x, y) holds 1 + x + 100 * y, so every copied pixel tells where it came from.
void Number(SSurface& s) {
  int pitch = 0;
  uint16_t* p = s.Lock(&pitch);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) p[y * pitch / 2 + x] = static_cast<uint16_t>(1 + x + 100 * y);
}

int CountNonZero(const SSurface& s) {
  int n = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) n += s.PixelAt(x, y) != 0;
  return n;
}

TEST(Surface, PitchCoversPaddedRows) {
  SSurface s(13, 4);
  int pitch = 0;
  ASSERT_NE(s.Lock(&pitch), nullptr);
  EXPECT_EQ(pitch, 32);  // 13 pixels padded to 16
  EXPECT_EQ(s.Pitch(), 32);
}

TEST(Surface, FillIsClippedToTheSurface) {
  SSurface s(10, 10);
  const SRect over{-5, 8, 20, 30};
  EXPECT_EQ(s.Fill(7, &over), SSurfaceResult::Ok);
  EXPECT_EQ(CountNonZero(s), 20);
  EXPECT_EQ(s.PixelAt(0, 8), 7);
  EXPECT_EQ(s.PixelAt(9, 9), 7);
  EXPECT_EQ(s.PixelAt(9, 7), 0);
  const SRect inverted{6, 6, 2, 2};
  s.Fill(9, &inverted);
  EXPECT_EQ(CountNonZero(s), 20);
  s.Fill(3);
  EXPECT_EQ(s.PixelAt(5, 5), 3);
}

TEST(Surface, UnkeyedAndKeyedBlit) {
  SSurface src(4, 2), dst(8, 8);
  Number(src);
  dst.Fill(0xFFFF);
  src.SetColourKey(2, 3);  // the pixels (1, 0) and (2, 0) are transparent when keyed
  ASSERT_EQ(dst.Blit(1, 1, src, {0, 0, 4, 2}, false), SSurfaceResult::Ok);
  EXPECT_EQ(dst.PixelAt(2, 1), 2);
  EXPECT_EQ(dst.PixelAt(4, 2), 104);
  EXPECT_EQ(dst.PixelAt(5, 1), 0xFFFF);

  dst.Fill(0xFFFF);
  dst.Blit(1, 1, src, {0, 0, 4, 2}, true);
  EXPECT_EQ(dst.PixelAt(1, 1), 1);
  EXPECT_EQ(dst.PixelAt(2, 1), 0xFFFF);
  EXPECT_EQ(dst.PixelAt(3, 1), 0xFFFF);
  EXPECT_EQ(dst.PixelAt(4, 1), 4);
  EXPECT_EQ(dst.PixelAt(2, 2), 102);

  // Keyed without a key copies everything.
  src.ClearColourKey();
  dst.Fill(0xFFFF);
  dst.Blit(0, 0, src, {0, 0, 4, 2}, true);
  EXPECT_EQ(dst.PixelAt(1, 0), 2);
}

// Each case blits the whole 4 x 4 numbered source at (x, y) of a 6 x 6 destination, or a source rectangle
// partly outside the source; the first copied pixel and the count of pixels written must match.
struct SClipCase {
  const char* name;
  int x, y;
  SRect source;
  int firstX, firstY;  // destination of the first pixel written
  uint16_t firstValue;
  int written;
};

TEST(Surface, BlitClipsAtEveryEdge) {
  const SClipCase cases[] = {
      {"inside", 1, 1, {0, 0, 4, 4}, 1, 1, 1, 16},
      {"left", -2, 0, {0, 0, 4, 4}, 0, 0, 3, 8},
      {"top", 0, -3, {0, 0, 4, 4}, 0, 0, 301, 4},
      {"right", 4, 0, {0, 0, 4, 4}, 4, 0, 1, 8},
      {"bottom", 0, 5, {0, 0, 4, 4}, 0, 5, 1, 4},
      {"all four", -1, -1, {0, 0, 8, 8}, 0, 0, 102, 9},
      {"source left and top", 0, 0, {-2, -1, 2, 2}, 2, 1, 1, 4},
      {"source right and bottom", 0, 0, {2, 2, 9, 9}, 0, 0, 203, 4},
      {"far outside", 10, 10, {0, 0, 4, 4}, -1, -1, 0, 0},
      {"empty rect", 0, 0, {3, 3, 3, 3}, -1, -1, 0, 0},
  };
  for (const SClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    SSurface src(4, 4), dst(6, 6);
    Number(src);
    EXPECT_EQ(dst.Blit(c.x, c.y, src, c.source, false), SSurfaceResult::Ok);
    EXPECT_EQ(CountNonZero(dst), c.written);
    if (c.written) {
      EXPECT_EQ(dst.PixelAt(c.firstX, c.firstY), c.firstValue);
    }
  }
}

TEST(Surface, FastBlitRejectsWhatDoesNotFit) {
  SSurface src(4, 4), dst(6, 6);
  Number(src);
  EXPECT_EQ(dst.BltFast(2, 2, src, {0, 0, 4, 4}, false), SSurfaceResult::Ok);
  EXPECT_EQ(dst.PixelAt(5, 5), 304);
  dst.Fill(0);
  const struct {
    int x, y;
    SRect r;
  } rejected[] = {{-1, 0, {0, 0, 4, 4}}, {0, -1, {0, 0, 4, 4}}, {3, 0, {0, 0, 4, 4}}, {0, 3, {0, 0, 4, 4}},
                  {0, 0, {-1, 0, 2, 2}}, {0, 0, {0, 0, 5, 2}},  {0, 0, {2, 2, 2, 3}}};
  for (const auto& r : rejected) {
    EXPECT_EQ(dst.BltFast(r.x, r.y, src, r.r, false), SSurfaceResult::InvalidRect) << r.x << "," << r.y;
  }
  EXPECT_EQ(CountNonZero(dst), 0);
}

TEST(Surface, OverlappingBlitWithinOneSurface) {
  SSurface s(4, 4);
  Number(s);
  s.Blit(0, 1, s, {0, 0, 4, 3}, false);  // shift everything one row down
  EXPECT_EQ(s.PixelAt(0, 1), 1);
  EXPECT_EQ(s.PixelAt(3, 3), 204);
  s.Blit(1, 0, s, {0, 0, 3, 4}, false);  // and one column right
  EXPECT_EQ(s.PixelAt(1, 0), 1);
  EXPECT_EQ(s.PixelAt(3, 3), 203);
}

TEST(Surface, LossRefusesEverythingUntilRestored) {
  SSurface src(2, 2), dst(2, 2);
  Number(src);
  SSurface::LoseAllSurfaces();
  EXPECT_TRUE(src.IsLost());
  EXPECT_TRUE(dst.IsLost());
  EXPECT_EQ(dst.Fill(5), SSurfaceResult::Lost);
  int pitch = 0;
  EXPECT_EQ(dst.Lock(&pitch), nullptr);
  ASSERT_TRUE(dst.Restore());
  EXPECT_EQ(dst.Blit(0, 0, src, {0, 0, 2, 2}, false), SSurfaceResult::Lost);  // the source is still lost

  src.SetRestoreFails(true);
  EXPECT_FALSE(src.Restore());
  src.SetRestoreFails(false);
  ASSERT_TRUE(src.Restore());
  EXPECT_EQ(CountNonZero(src), 0);  // a restored surface comes back black
  EXPECT_EQ(dst.Blit(0, 0, src, {0, 0, 2, 2}, false), SSurfaceResult::Ok);
}

}  // namespace
