// The bitmap cache: residency, reference counts, pins, eviction under memory pressure and restore.
#include <gtest/gtest.h>

#include "engine/bitmap_manager.h"
#include "engine/bundle.h"
#include "engine/sprite.h"
#include "pictures_fixture.h"
#include "platform/core/surface.h"

namespace {
class BitmapCache : public PicturesFixture {
 protected:
  BitmapCache() {
    LoadPictures({TestPicture("alpha", 4, 2, 0x1111), TestPicture("beta", 3, 3, 0x2222, true),
                  TestPicture("gamma", 2, 2, 0x3333)});
  }
  SBitmapManager* cache = GetBitmapManager();
};

TEST_F(BitmapCache, RegistersEveryBitmapIdleInItsBundle) {
  ASSERT_EQ(cache->idle().size(), 3u);
  EXPECT_TRUE(cache->inUse().empty());
  SBitmap* beta = cache->Find("beta");
  ASSERT_NE(beta, nullptr);
  EXPECT_EQ(beta->state, InBundle);
  EXPECT_EQ(beta->width, 3);
  EXPECT_EQ(beta->pitch, 6);
  EXPECT_EQ(beta->keyEnable, 1);
  EXPECT_EQ(beta->colourKey[0], 0xF81Fu);
  EXPECT_EQ(beta->pixels, nullptr);
  EXPECT_EQ(beta->surface, nullptr);
  EXPECT_EQ(cache->Acquire("delta", true), nullptr);
}

TEST_F(BitmapCache, AcquireWithAReferenceBringsTheBitmapOntoASurface) {
  SBitmap* alpha = cache->Acquire("alpha", true);
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha->state, OnSurface);
  EXPECT_EQ(alpha->refCount, 1);
  EXPECT_TRUE(cache->inUse().count("alpha"));
  EXPECT_FALSE(cache->idle().count("alpha"));
  ASSERT_NE(alpha->surface, nullptr);
  EXPECT_EQ(alpha->surface->PixelAt(3, 1), 0x1111);
  EXPECT_EQ(alpha->pixels, nullptr);
  // Without a reference the bitmap only moves to the in-use group.
  SBitmap* gamma = cache->Acquire("gamma", false);
  EXPECT_EQ(gamma->state, InBundle);
  EXPECT_EQ(gamma->refCount, 0);
  EXPECT_TRUE(cache->inUse().count("gamma"));
}

TEST_F(BitmapCache, LastReleaseLeavesTheSurfaceAndKeepsPixelsWhileMemoryIsFine) {
  SBitmap* alpha = cache->Acquire("alpha", true);
  cache->Acquire("alpha", true);
  cache->Release(alpha);
  EXPECT_EQ(alpha->state, OnSurface);
  EXPECT_EQ(alpha->refCount, 1);
  cache->Release(alpha);
  EXPECT_EQ(alpha->refCount, 0);
  EXPECT_EQ(alpha->state, InMemory);
  EXPECT_EQ(alpha->surface, nullptr);
  ASSERT_NE(alpha->pixels, nullptr);
  EXPECT_EQ(alpha->pixels[0], 0x11);
  EXPECT_TRUE(cache->idle().count("alpha"));
  // A bitmap in use with no reference stays at 0 when released.
  SBitmap* gamma = cache->Acquire("gamma", false);
  cache->Release(gamma);
  EXPECT_EQ(gamma->refCount, 0);
  // Back on a surface from memory, without the bundle.
  cache->Acquire("alpha", true);
  EXPECT_EQ(alpha->state, OnSurface);
  EXPECT_EQ(alpha->surface->PixelAt(0, 0), 0x1111);
}

TEST_F(BitmapCache, UnderMemoryPressureIdleBitmapsGoBackToTheirBundle) {
  SBitmap* alpha = cache->Acquire("alpha", true);
  SBitmap* beta = cache->Acquire("beta", true);
  cache->Release(alpha);  // memory fine: alpha rests in memory
  ASSERT_EQ(alpha->state, InMemory);
  memoryLoad = 95;
  // alpha was just released, younger than 90 s: the scan finds nothing, halves the age and says no.
  cache->Release(beta);
  EXPECT_EQ(beta->state, InBundle);
  EXPECT_EQ(beta->pixels, nullptr);
  EXPECT_EQ(alpha->state, InMemory);
  EXPECT_FLOAT_EQ(gIdleAgeThreshold, 45.0f);
  // 50 s later alpha is old enough: evicted, the threshold reset.
  backend.clock.Advance(50.0);
  EXPECT_FALSE(cache->CheckMemory());  // still above the threshold after evicting everything it could
  EXPECT_EQ(alpha->state, InBundle);
  EXPECT_EQ(alpha->pixels, nullptr);
  EXPECT_FLOAT_EQ(gIdleAgeThreshold, 45.0f);  // reset to 90 by the eviction, then halved by the empty rescan
  memoryLoad = 90;  // at the threshold counts as fine
  EXPECT_TRUE(cache->CheckMemory());
}

TEST_F(BitmapCache, EvictionStopsOnceMemoryIsFineAgain) {
  SBitmap* alpha = cache->Acquire("alpha", true);
  SBitmap* gamma = cache->Acquire("gamma", true);
  cache->Release(alpha);
  cache->Release(gamma);
  backend.clock.Advance(100.0);
  int calls = 0;
  SetMemoryLoadSource([&] { return ++calls == 1 ? 95 : 50; });
  EXPECT_TRUE(cache->CheckMemory());
  EXPECT_EQ(alpha->state, InBundle);  // first in name order
  EXPECT_EQ(gamma->state, InMemory);
  EXPECT_FLOAT_EQ(gIdleAgeThreshold, 90.0f);
}

TEST_F(BitmapCache, RestoreAfterALossReReadsFromTheBundleAtTheNextDraw) {
  SSprite* sprite = CreateSprite("alpha", 10, 10);
  SBitmap* alpha = sprite->bitmap;
  ASSERT_EQ(alpha->state, OnSurface);
  backend.display.LoseSurfaces();
  EXPECT_FALSE(cache->RestoreAll());
  EXPECT_EQ(alpha->state, InBundle);
  ASSERT_NE(alpha->surface, nullptr);
  EXPECT_EQ(alpha->surface->PixelAt(0, 0), 0);  // restored surfaces come back black
  gBackBuffer->Restore();
  sprite->Draw();
  EXPECT_EQ(alpha->state, OnSurface);
  EXPECT_EQ(alpha->surface->PixelAt(0, 0), 0x1111);
  EXPECT_EQ(BackPixel(10, 10), 0x1111);
  // A restore that fails is reported.
  alpha->surface->MarkLost();
  alpha->surface->SetRestoreFails(true);
  EXPECT_TRUE(cache->RestoreAll());
  FreeSprite(sprite);
}

TEST_F(BitmapCache, PinningAndUnpinningGivesEveryReferenceBack) {
  SBitmap* alpha = cache->Acquire("alpha", true);
  const char* group[] = {"alpha", "beta", "missing", "beta"};
  cache->PinBitmaps(group, 4);
  EXPECT_EQ(alpha->refCount, 2);
  EXPECT_EQ(cache->Find("beta")->refCount, 1);  // the repeated name takes no second reference
  EXPECT_EQ(cache->Find("beta")->state, OnSurface);
  EXPECT_EQ(cache->pinned().size(), 3u);
  cache->UnpinBitmaps();
  EXPECT_TRUE(cache->pinned().empty());
  EXPECT_EQ(alpha->refCount, 1);
  EXPECT_EQ(cache->Find("beta")->refCount, 0);
  EXPECT_TRUE(cache->idle().count("beta"));
  const char* forever[] = {"gamma"};
  cache->PinBitmapsPermanently(forever, 1);
  cache->UnpinBitmaps();
  EXPECT_EQ(cache->Find("gamma")->refCount, 1);
}

TEST_F(BitmapCache, PaddedRowsUploadByTheirPitch) {
  // A 4 x 2 picture whose width is then given as 3: 8 bytes a row, the last pixel of each row padding.
  SBundlePicture picture = TestPicture("padded", 4, 2, 0);
  for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = static_cast<uint16_t>(0x100 + i);
  SBundleWriter writer;
  ASSERT_TRUE(writer.Add(picture));
  std::vector<uint8_t> bytes = writer.Bytes();
  const size_t entry = bytes[16] | bytes[17] << 8 | bytes[18] << 16 | static_cast<size_t>(bytes[19]) << 24;
  bytes[entry + 3 + bytes[entry + 1]] = 3;  // low byte of the width
  LoadBytes(bytes);
  SBitmap* padded = cache->Acquire("padded", true);
  ASSERT_NE(padded, nullptr);
  EXPECT_EQ(padded->width, 3);
  EXPECT_EQ(padded->pitch, 8);
  ASSERT_NE(padded->surface, nullptr);
  EXPECT_EQ(padded->surface->PixelAt(0, 0), 0x100);
  EXPECT_EQ(padded->surface->PixelAt(2, 0), 0x102);
  EXPECT_EQ(padded->surface->PixelAt(0, 1), 0x104);
  EXPECT_EQ(padded->surface->PixelAt(2, 1), 0x106);
  // Back to memory and up again keeps the rows apart.
  cache->Release(padded);
  EXPECT_EQ(padded->state, InMemory);
  cache->Acquire("padded", true);
  EXPECT_EQ(padded->surface->PixelAt(0, 1), 0x104);
}

TEST_F(BitmapCache, TheFirstBundleOfANameHolds) {
  SBitmap* alpha = cache->Acquire("alpha", true);
  LoadPictures({TestPicture("alpha", 1, 1, 0x7777), TestPicture("gamma", 1, 1, 0x7777), TestPicture("omega", 1, 1, 0x7777)});
  EXPECT_EQ(cache->Find("alpha"), alpha);
  EXPECT_EQ(cache->Find("gamma")->width, 2);
  EXPECT_TRUE(cache->Find("omega"));
  EXPECT_EQ(cache->inUse().size() + cache->idle().size(), 4u);  // no name in both groups
  EXPECT_EQ(cache->bundles().size(), 2u);
}

TEST_F(BitmapCache, WithoutASurfaceTheBitmapStaysInMemoryAndDrawsNothing) {
  SBitmapManager::SetSurfaceFactory([](int, int) { return std::unique_ptr<SSurface>(); });
  SSprite* sprite = CreateSprite("alpha", 0, 0);
  ASSERT_NE(sprite->bitmap, nullptr);
  EXPECT_EQ(sprite->bitmap->state, InMemory);
  EXPECT_NE(sprite->bitmap->pixels, nullptr);
  gBackBuffer->Fill(0x4444);
  sprite->Draw();
  EXPECT_EQ(BackPixel(0, 0), 0x4444);
  FreeSprite(sprite);
}

TEST_F(BitmapCache, OnlyGoodBitmapEntriesOfABundleRegister) {
  SBundleWriter writer;
  writer.Add(TestPicture("good", 2, 2, 0x5555));
  writer.Add(TestPicture("flat", 2, 2, 0x5555));
  writer.AddRaw("number", 2, {1, 0, 0, 0});  // a value entry is no bitmap
  writer.Add(TestPicture("also good", 1, 1, 0x6666));
  std::vector<uint8_t> bytes = writer.Bytes();
  // "flat": its height field, after u8, length, name, type id and the width.
  const size_t flat = bytes[15 + 9 + 1] | bytes[15 + 9 + 2] << 8;
  bytes[flat + 3 + 4 + 4] = 0;
  LoadBytes(bytes);
  EXPECT_TRUE(cache->Find("good"));
  EXPECT_TRUE(cache->Find("also good"));
  EXPECT_FALSE(cache->Find("flat"));
  EXPECT_FALSE(cache->Find("number"));
  SBitmap* also = cache->Acquire("also good", true);
  ASSERT_NE(also, nullptr);
  EXPECT_EQ(also->surface->PixelAt(0, 0), 0x6666);
}

TEST_F(BitmapCache, AMissingBundleRegistersNothing) {
  cache->LoadBundle("media\\no such bundle.bld");
  EXPECT_EQ(cache->idle().size(), 3u);
  EXPECT_EQ(cache->bundles().size(), 2u);
}

// The HTML export reads pictures through one call, whichever residency the bitmap is in.
TEST_F(BitmapCache, ReadPixelsGivesThePictureInEveryResidencyAndMovesNothing) {
  SBitmap* beta = cache->Find("beta");
  auto expectBeta = [&](const char* where, uint32_t state) {
    SCOPED_TRACE(where);
    ASSERT_EQ(beta->state, state);
    const int refs = beta->refCount;
    const bool inUse = cache->inUse().count("beta") != 0;
    SBitmapPixels out;
    ASSERT_TRUE(cache->ReadPixels("beta", out));
    EXPECT_EQ(out.width, 3);
    EXPECT_EQ(out.height, 3);
    EXPECT_TRUE(out.keyed);
    EXPECT_EQ(out.key, 0xF81F);
    EXPECT_EQ(out.pixels, std::vector<uint16_t>(9, 0x2222));
    EXPECT_EQ(beta->state, state);
    EXPECT_EQ(beta->refCount, refs);
    EXPECT_EQ(cache->inUse().count("beta") != 0, inUse);
  };
  expectBeta("in its bundle", InBundle);
  cache->Acquire("beta", true);
  expectBeta("on a surface", OnSurface);
  cache->Release(beta);
  expectBeta("in memory", InMemory);

  SBitmapPixels none;
  EXPECT_FALSE(cache->ReadPixels("delta", none));
  EXPECT_TRUE(none.pixels.empty());
}
}  // namespace
