// A placed image: a position on the back buffer, a source rectangle, a colour key and the bitmap it shows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/rect.h"

struct SBitmap;
class SSurface;

enum SpriteFlags : uint32_t {
  BitmapBacked = 2,  // the sprite shows bitmap; otherwise ownSurface
};

struct SSprite {
  int y = 0;  // top edge on the back buffer
  int x = 0;  // left edge
  int keyEnable = 0;
  SRect sourceRect;  // right and bottom are the extents drawn; (0, 0, width, height) when created
  uint32_t flags = 0;
  SSurface* ownSurface = nullptr;  // owned when the sprite is not bitmap-backed
  SBitmap* bitmap = nullptr;
  uint32_t colourKey[2] = {0, 0};

  // Draws on the back buffer, clipped at the right and bottom edges; nothing when it crosses the left or
  // top edge. A sprite without a picture draws nothing.
  void Draw();
  // Gives the image back: the bitmap reference, or the own surface (which also leaves the cache's restore
  // list). The owner then deletes the sprite.
  void ReleaseImage();
};

// A sprite of the named bitmap at (x, y). A name no bundle holds gives a sprite that draws nothing (the
// name is reported once on stderr), so callers never test the result.
SSprite* CreateSprite(const char* name, int x = 0, int y = 0);
SSprite* CreateSpriteFromBitmap(SBitmap* bitmap, int x, int y);
SSprite* CreateSpriteFromBitmapArea(SBitmap* bitmap, int x, int y, int width, int height, bool keyEnable,
                                    int keyByte0, int keyByte1, int keyByte2);
// A sprite showing a surface of its own (taken over; freed by ReleaseImage).
SSprite* CreateSpriteFromSurface(SSurface* surface, int x, int y, bool keyEnable, uint32_t colourKey);
// A sprite showing its own copy of width x height 5-6-5 pixels (rows from the top, width pixels each): a
// surface of the display (plain memory without one) that the bitmap cache restores after a display loss.
// FreeSprite, ReplaceSprite or ReleaseImage give it back and take it off the restore list. Null pixels or
// a size below 1 give a sprite that draws nothing.
SSprite* CreateSpriteFromPixels(const uint16_t* pixels, int width, int height, int x = 0, int y = 0,
                                bool keyEnable = false, uint32_t colourKey = 0);
// Releases and deletes old (when not null), then creates the named sprite.
SSprite* ReplaceSprite(SSprite* old, const char* name, int x = 0, int y = 0);
// ReleaseImage and delete; sets the pointer to null. Null is allowed.
void FreeSprite(SSprite*& sprite);

// The names asked for since the last call that no bundle holds (each reported once per run; for tests and
// tools that check a screen's pictures).
std::vector<std::string> TakeMissingBitmapNames();

// Marks a bitmap name used by code that does not pass a literal to CreateSprite or ReplaceSprite (tables of
// names, pins): the media check finds these and makes sure a bundle holds every one.
#define RV_BITMAP(name) name
