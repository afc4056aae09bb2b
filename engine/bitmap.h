// A named, reference-counted bitmap of a bundle, held in its bundle, as pixels in memory or on a surface.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class SBundle;
class SSurface;

// Residency bits; normally exactly one is set.
enum BitmapState : uint32_t {
  InBundle = 1,
  InMemory = 2,
  OnSurface = 4,
};

struct SBitmap {
  SBitmap();
  ~SBitmap();
  SBitmap(const SBitmap&) = delete;
  SBitmap& operator=(const SBitmap&) = delete;

  std::string name;
  int refCount = 0;
  int width = 0;
  int height = 0;
  int byteSize = 0;
  int pitch = 0;  // bytes per row = byteSize / height
  int keyEnable = 0;
  int keyByte0 = 0;
  int keyByte1 = 0;
  int keyByte2 = 0;
  uint32_t colourKey[2] = {0, 0};  // low and high of the source key, both the packed key bytes
  double lastUse = -1.0;           // clock seconds when last released; below 0: never, which counts as old
  int entryIndex = -1;
  SBundle* bundle = nullptr;
  std::unique_ptr<SSurface> surface;
  std::unique_ptr<uint8_t[]> pixels;
  uint32_t state = InBundle;

  // Leaves state from and enters state to (see the cache's residency rules). Entering OnSurface without a
  // surface to be had leaves the bitmap InMemory.
  void ChangeState(uint32_t from, uint32_t to);
  // Drops one reference; at zero a bitmap on a surface leaves it, to InMemory while memory is fine or to
  // InBundle under pressure. Returns the state entered, 0 when none.
  uint32_t RemoveReference();
  // Reads the whole entry into destination (byteSize bytes). False when the entry is no longer readable
  // or no longer matches the header this bitmap was registered with.
  bool ReadFromBundle(SBundle& from, int index, uint8_t* destination, int* widthOut, int* heightOut,
                      int* pitchOut, int* byteSizeOut);
};

// Saves a surface into rows x rowBytes bytes of buffer; false when the surface gives no memory (lost).
bool CopySurfaceToPixels(uint8_t* buffer, SSurface& surface, int rows, int rowBytes);
// Uploads rows x rowBytes bytes to the surface; a surface that cannot be locked is restored and tried once
// more, and then left as it is.
void CopyPixelsToSurface(const uint8_t* pixels, SSurface& surface, int rows, int rowBytes);
