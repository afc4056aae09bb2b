// Sprites: drawing with right and bottom clipping, keys, shared bitmaps and missing names.
#include "engine/sprite.h"

#include <gtest/gtest.h>

#include "pictures_fixture.h"
#include "platform/core/surface.h"

namespace {
// Draws sprites into gBackBuffer and reads single pixels back to see what reached the screen. The
// constructor loads two pictures: "wide", 100 by 50 in plain green, and "keyed", 4 by 4 and filled
// with its own key colour. Sprites made from a name share the cached bitmap and count references
// on it, while sprites made from a surface or from pixels own their surface. FreeSprite ends both
// kinds, so each test pairs it with every sprite it creates.
class Sprites : public PicturesFixture {
 protected:
  Sprites() {
    LoadPictures({TestPicture("wide", 100, 50, 0x07E0), TestPicture("keyed", 4, 4, 0xF81F, true)});
    gBackBuffer->Fill(0);
  }
  // The drawn area: columns and rows of green from the sprite's corner.
  int GreenColumns(int x, int y) {
    // Counts the unbroken green run from the corner and stops at the screen's edge, so no pixel
    // outside the buffer is read.
    int n = 0;
    while (x + n < 800 && BackPixel(x + n, y) == 0x07E0) ++n;
    return n;
  }
  int GreenRows(int x, int y) {
    int n = 0;
    while (y + n < 600 && BackPixel(x, y + n) == 0x07E0) ++n;
    return n;
  }
};

TEST_F(Sprites, ClippedAtTheRightAndBottomEdgesNotAtTheLeftAndTop) {
  // At x = 750 only 800 - 750 = 50 columns fit, and at y = 580 only 600 - 580 = 20 rows. At (700,
  // 550) the picture just fits. A negative corner drops the whole picture instead of cutting it.
  const struct {
    int x, y;
    int columns, rows;  // drawn from (x, y); 0 when nothing is drawn
  } cases[] = {
      {10, 10, 100, 50}, {750, 10, 50, 50}, {10, 580, 100, 20}, {700, 550, 100, 50}, {799, 599, 1, 1}, {-10, 10, 0, 0},
      {10, -5, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    // Without a fresh background, green left by an earlier case could lengthen the runs counted in
    // this one.
    gBackBuffer->Fill(0);
    SSprite* sprite = CreateSprite("wide", c.x, c.y);
    sprite->Draw();
    if (c.columns == 0) {
      // Every seventh pixel is enough: even the part of the picture that would be on screen, 90 by
      // 50 or 100 by 45, could not slip between the samples.
      for (int y = 0; y < 600; y += 7)
        for (int x = 0; x < 800; x += 7) ASSERT_EQ(BackPixel(x, y), 0);
    } else {
      EXPECT_EQ(GreenColumns(c.x, c.y), c.columns);
      EXPECT_EQ(GreenRows(c.x, c.y), c.rows);
    }
    FreeSprite(sprite);
  }
}

TEST_F(Sprites, SourceRectangleShowsPartOfThePicture) {
  SSprite* sprite = CreateSprite("wide", 0, 0);
  // A new sprite shows the whole picture; narrowing the right side to 30 leaves 30 columns to
  // draw.
  EXPECT_EQ(sprite->sourceRect, (SRect{0, 0, 100, 50}));
  sprite->sourceRect.right = 30;
  sprite->x = 5;
  sprite->y = 6;
  sprite->Draw();
  EXPECT_EQ(GreenColumns(5, 6), 30);
  FreeSprite(sprite);
}

TEST_F(Sprites, KeyedPicturesLetTheScreenShowThrough) {
  // A background other than black tells a skipped pixel from one painted black.
  gBackBuffer->Fill(0x1234);
  SSprite* sprite = CreateSprite("keyed", 20, 20);
  EXPECT_EQ(sprite->keyEnable, 1);
  EXPECT_EQ(sprite->colourKey[0], 0xF81Fu);
  sprite->Draw();
  EXPECT_EQ(BackPixel(21, 21), 0x1234);
  FreeSprite(sprite);
}

TEST_F(Sprites, TwoSpritesShareOneBitmap) {
  SSprite* first = CreateSprite("wide", 0, 0);
  // With no old sprite to release, ReplaceSprite simply creates one.
  SSprite* second = ReplaceSprite(nullptr, "wide", 200, 200);
  ASSERT_EQ(first->bitmap, second->bitmap);
  EXPECT_EQ(first->bitmap->refCount, 2);
  FreeSprite(first);
  EXPECT_EQ(first, nullptr);
  second->Draw();
  EXPECT_EQ(BackPixel(200, 200), 0x07E0);
  // Kept because second is about to change. At zero references the bitmap must stay in memory, so
  // it can still be read here.
  SBitmap* bitmap = second->bitmap;
  second = ReplaceSprite(second, "keyed", 0, 0);  // releases the old picture
  EXPECT_EQ(bitmap->refCount, 0);
  EXPECT_EQ(bitmap->state, InMemory);
  FreeSprite(second);
}

TEST_F(Sprites, AMissingNameGivesASpriteThatDrawsNothing) {
  // The capture spans both creations, so a second report of the same name would show up in the
  // log.
  testing::internal::CaptureStderr();
  SSprite* sprite = CreateSprite("no such picture", 0, 0);
  SSprite* again = CreateSprite("no such picture", 0, 0);
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->bitmap, nullptr);
  sprite->Draw();
  EXPECT_EQ(BackPixel(0, 0), 0);
  EXPECT_NE(log.find("\"no such picture\""), std::string::npos);
  // The first and the last match being at the same place means the name occurs exactly once.
  EXPECT_EQ(log.find("no such picture"), log.rfind("no such picture"));  // reported once
  FreeSprite(sprite);
  FreeSprite(again);
}

TEST_F(Sprites, ASpriteOfItsOwnSurface) {
  auto* surface = new SSurface(3, 3);
  surface->Fill(0x00FF);
  SSprite* sprite = CreateSpriteFromSurface(surface, 50, 60, false, 0);
  sprite->Draw();
  // The last pixel of the 3 by 3 surface: 50 + 2, 60 + 2.
  EXPECT_EQ(BackPixel(52, 62), 0x00FF);
  FreeSprite(sprite);  // frees the surface too
}

// A screen frees an own-pixel sprite the ordinary way; the cache must not keep restoring its freed surface.
TEST_F(Sprites, AnOwnPixelSpriteIsRestoredWithTheCacheUntilItIsFreed) {
  const uint16_t pixels[] = {0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006};  // 3 x 2, rows from the top
  SSprite* sprite = CreateSpriteFromPixels(pixels, 3, 2, 40, 30);
  ASSERT_EQ(GetBitmapManager()->extraSurfaces().size(), 1u);
  EXPECT_EQ(GetBitmapManager()->extraSurfaces().front(), sprite->ownSurface);
  sprite->Draw();
  EXPECT_EQ(BackPixel(40, 30), 0x0001);
  // The last of the six values lands at 40 + 2, 30 + 1, which confirms that rows run from the top
  // down.
  EXPECT_EQ(BackPixel(42, 31), 0x0006);
  FreeSprite(sprite);
  EXPECT_TRUE(GetBitmapManager()->extraSurfaces().empty());

  SSprite* replaced = CreateSpriteFromPixels(pixels, 3, 2);
  // Replacing must take the own surface off the manager's list just as freeing does, or RestoreAll
  // below would touch it.
  replaced = ReplaceSprite(replaced, "wide");
  EXPECT_TRUE(GetBitmapManager()->extraSurfaces().empty());
  FreeSprite(replaced);
  GetBitmapManager()->RestoreAll();  // touches no freed surface (the sanitizer build would see it)

  // Null pixels still give a sprite that can be drawn and freed, but no surface is registered for
  // it.
  SSprite* empty = CreateSpriteFromPixels(nullptr, 3, 2, 0, 0);
  empty->Draw();
  EXPECT_TRUE(GetBitmapManager()->extraSurfaces().empty());
  FreeSprite(empty);
}
}  // namespace
