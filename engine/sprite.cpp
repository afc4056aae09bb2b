// Sprites: creation by bitmap name, drawing with right and bottom clipping, release.
#include "engine/sprite.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "engine/bitmap_manager.h"
#include "engine/display.h"
#include "platform/core/surface.h"

namespace {
// Holds the names reported but not yet collected. The set inside ReportMissing is not emptied
// along with it, so a name collected once does not come back in a later call.
std::vector<std::string> gMissingNames;

// Each missing name is reported once, so a screen that asks every frame does not flood the log.
void ReportMissing(const char* name) {
  static std::set<std::string> reported;
  const std::string key = name ? name : "(null)";
  if (reported.insert(key).second) {
    std::fprintf(stderr, "Rumorvale: no bundle holds the bitmap \"%s\"\n", key.c_str());
    gMissingNames.push_back(key);
  }
}
}  // namespace

std::vector<std::string> TakeMissingBitmapNames() {
  std::vector<std::string> names;
  names.swap(gMissingNames);
  return names;
}

SSprite* CreateSpriteFromBitmapArea(SBitmap* bitmap, int x, int y, int width, int height, bool keyEnable,
                                    int keyByte0, int keyByte1, int keyByte2) {
  auto* sprite = new SSprite;
  sprite->x = x;
  sprite->y = y;
  sprite->ownSurface = nullptr;
  // Packs the three bytes with byte 0 lowest: 0x12, 0x34, 0x56 give 0x563412. The masks keep a
  // negative or oversized argument from spilling into its neighbours.
  const uint32_t key = (keyByte0 & 0xFF) | (keyByte1 & 0xFF) << 8 | (keyByte2 & 0xFF) << 16;
  sprite->colourKey[0] = sprite->colourKey[1] = key;
  sprite->keyEnable = keyEnable ? 1 : 0;
  sprite->sourceRect = SRect{0, 0, width, height};
  // Returns before BitmapBacked is set, so Draw and ReleaseImage take the ownSurface branch and
  // find null there.
  if (!bitmap) return sprite;  // draws nothing
  // The sprite's reference on the shared bitmap; ReleaseImage gives it back through the manager.
  bitmap->refCount += 1;
  if (!(bitmap->state & OnSurface)) bitmap->ChangeState(bitmap->state, OnSurface);
  sprite->bitmap = bitmap;
  sprite->flags |= BitmapBacked;
  bitmap->colourKey[0] = bitmap->colourKey[1] = key;
  if (bitmap->surface) bitmap->surface->SetColourKey(key, key);
  return sprite;
}

SSprite* CreateSpriteFromBitmap(SBitmap* bitmap, int x, int y) {
  if (!bitmap) return CreateSpriteFromBitmapArea(nullptr, x, y, 0, 0, false, 0, 0, 0);
  return CreateSpriteFromBitmapArea(bitmap, x, y, bitmap->width, bitmap->height, bitmap->keyEnable != 0,
                                    bitmap->keyByte0, bitmap->keyByte1, bitmap->keyByte2);
}

SSprite* CreateSprite(const char* name, int x, int y) {
  SBitmap* bitmap = name ? GetBitmapManager()->Acquire(name, false) : nullptr;
  if (!bitmap) ReportMissing(name);
  return CreateSpriteFromBitmap(bitmap, x, y);
}

SSprite* CreateSpriteFromSurface(SSurface* surface, int x, int y, bool keyEnable, uint32_t colourKey) {
  auto* sprite = new SSprite;
  sprite->x = x;
  sprite->y = y;
  sprite->keyEnable = keyEnable ? 1 : 0;
  sprite->ownSurface = surface;
  sprite->colourKey[0] = sprite->colourKey[1] = colourKey;
  if (surface) {
    sprite->sourceRect = SRect{0, 0, surface->Width(), surface->Height()};
    if (keyEnable) surface->SetColourKey(colourKey, colourKey);
  }
  return sprite;
}

SSprite* CreateSpriteFromPixels(const uint16_t* pixels, int width, int height, int x, int y, bool keyEnable,
                                uint32_t colourKey) {
  if (!pixels || width < 1 || height < 1) return CreateSpriteFromSurface(nullptr, x, y, false, 0);
  SSurface* surface = CreateOffscreenSurface(width, height);
  if (!surface) surface = new SSurface(width, height);
  int pitch = 0;
  // Rows are copied one by one because the pitch counts bytes and may exceed the row: 5 pixels
  // take 10 bytes, but with a pitch of 16 row 2 starts at byte 32, while in the source it starts
  // at pixel 10.
  if (uint16_t* p = surface->Lock(&pitch)) {
    for (int row = 0; row < height; ++row)
      std::memcpy(reinterpret_cast<uint8_t*>(p) + size_t(row) * size_t(pitch), pixels + size_t(row) * size_t(width),
                  size_t(width) * 2);
    surface->Unlock();
  }
  GetBitmapManager()->AddExtraSurface(surface);
  return CreateSpriteFromSurface(surface, x, y, keyEnable, colourKey);
}

// The pointer is passed by value, so FreeSprite nulls just the local copy. The caller must store
// the result over its own pointer, which is dangling after the call.
SSprite* ReplaceSprite(SSprite* old, const char* name, int x, int y) {
  FreeSprite(old);
  return CreateSprite(name, x, y);
}

void FreeSprite(SSprite*& sprite) {
  if (!sprite) return;
  sprite->ReleaseImage();
  delete sprite;
  sprite = nullptr;
}

void SSprite::Draw() {
  // Clipping works on a copy, so sourceRect keeps its full extent for a sprite that moves back
  // into view. With y 10 above the screen's bottom and an extent of 30, r.bottom becomes 10.
  SRect r = sourceRect;
  if (y + r.bottom >= kScreenHeight) r.bottom = kScreenHeight - y;
  if (x + r.right >= kScreenWidth) r.right = kScreenWidth - x;
  if (flags & BitmapBacked) {
    if (!bitmap) return;
    // The bitmap may have left its surface since the sprite was created, so each draw asks for it
    // again and gives up if that fails.
    if (!(bitmap->state & OnSurface)) bitmap->ChangeState(bitmap->state, OnSurface);
    if (!bitmap->surface || !(bitmap->state & OnSurface)) return;
    BlitToBackBuffer(x, y, bitmap->surface.get(), r, keyEnable != 0);
  } else if (ownSurface) {
    BlitToBackBuffer(x, y, ownSurface, r, keyEnable != 0);
  }
}

void SSprite::ReleaseImage() {
  if (flags & BitmapBacked) {
    if (bitmap && gBitmapManager) gBitmapManager->Release(bitmap);
    bitmap = nullptr;
    flags &= ~BitmapBacked;
  } else if (ownSurface) {
    // The surface leaves the restore list before it is released; in the other order the list would
    // briefly hold a dead pointer. Nulling ownSurface makes a second call do nothing.
    if (gBitmapManager) gBitmapManager->RemoveExtraSurface(ownSurface);
    ReleaseSurface(ownSurface);
    ownSurface = nullptr;
  }
}
