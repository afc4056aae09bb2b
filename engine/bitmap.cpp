// Residency changes of one cached bitmap and the copies between pixels and surfaces.
#include "engine/bitmap.h"

#include <cstring>

#include "engine/bitmap_manager.h"
#include "engine/bitmap_wrapper.h"
#include "engine/bundle.h"
#include "platform/core/surface.h"

// Moves one bitmap between three places: the bundle it can be read from again, a pixel buffer in
// memory and a surface. The flags in state tell the current place. ChangeState first brings the
// pixels out of the old place into the buffer, then sets up the new one and frees what it no
// longer needs. RemoveReference uses it to take an unreferenced bitmap off its surface, and the
// two copy functions carry rows between buffer and surface.
SBitmap::SBitmap() = default;
SBitmap::~SBitmap() = default;

// destination must hold byteSize bytes; it stays untouched when the result is false.
bool SBitmap::ReadFromBundle(SBundle& from, int index, uint8_t* destination, int* widthOut, int* heightOut,
                             int* pitchOut, int* byteSizeOut) {
  SEntryObjectPtr entry = from.ReadEntry(index, 0);
  if (!entry || entry->type() != BitmapWrapperType()) return false;
  const SBitmapWrapper* wrapper = entry->As<SBitmapWrapper>();
  // The file may have changed since the header was read; never copy more than this bitmap was sized for.
  if (!wrapper->pixels || wrapper->width != width || wrapper->height != height || wrapper->byteSize != byteSize)
    return false;
  std::memcpy(destination, wrapper->pixels, static_cast<size_t>(byteSize));
  if (widthOut) *widthOut = wrapper->width;
  if (heightOut) *heightOut = wrapper->height;
  if (pitchOut) *pitchOut = wrapper->pitch;
  if (byteSizeOut) *byteSizeOut = wrapper->byteSize;
  return true;
}

namespace {
void EnsurePixels(SBitmap& bitmap) {
  // At least one byte is allocated, zeroed, so a size of 0 still gives a non-null buffer.
  if (!bitmap.pixels) bitmap.pixels.reset(new uint8_t[static_cast<size_t>(bitmap.byteSize > 0 ? bitmap.byteSize : 1)]());
}

void FillFromBundle(SBitmap& bitmap) {
  EnsurePixels(bitmap);
  if (!bitmap.bundle ||
      !bitmap.ReadFromBundle(*bitmap.bundle, bitmap.entryIndex, bitmap.pixels.get(), nullptr, nullptr, nullptr, nullptr))
    std::memset(bitmap.pixels.get(), 0, static_cast<size_t>(bitmap.byteSize));  // unreadable now: black
}
}  // namespace

void SBitmap::ChangeState(uint32_t from, uint32_t to) {
  if (from & InBundle) {
    FillFromBundle(*this);
    state &= ~InBundle;
  }
  if (from & InMemory) state &= ~InMemory;
  if (from & OnSurface) {
    state &= ~OnSurface;
    EnsurePixels(*this);
    // A surface that is gone or cannot be locked has no pixels to give, so they are read from the
    // bundle again.
    if (!surface || !CopySurfaceToPixels(pixels.get(), *surface, height, pitch)) FillFromBundle(*this);
  }

  if (to & InBundle) {
    surface.reset();
    pixels.reset();
    state |= InBundle;
  } else if (to & InMemory) {
    surface.reset();
    state |= InMemory;
  } else if (to & OnSurface) {
    if (!surface) {
      surface = SBitmapManager::CreateSurface(width, height);
    } else if (!surface->Restore()) {
      surface = SBitmapManager::CreateSurface(width, height);
    }
    if (!surface) {
      // The old place's flag is already cleared, so the bitmap is marked InMemory and keeps its
      // pixels; callers must read state to learn whether a surface came about.
      state |= InMemory;
      return;
    }
    EnsurePixels(*this);
    CopyPixelsToSurface(pixels.get(), *surface, height, pitch);
    surface->SetColourKey(colourKey[0], colourKey[1]);
    pixels.reset();
    state |= OnSurface;
  }
}

uint32_t SBitmap::RemoveReference() {
  refCount -= 1;
  if (refCount > 0) return 0;
  refCount = 0;
  lastUse = SBitmapManager::Now();
  if (!(state & OnSurface)) return 0;
  const bool memoryFine = GetBitmapManager()->CheckMemory();
  // With memory to spare the pixels stay ready for the next use; otherwise buffer and surface both
  // go, and the next use reads the bundle.
  const uint32_t target = memoryFine ? InMemory : InBundle;
  ChangeState(OnSurface, target);
  return target;
}

bool CopySurfaceToPixels(uint8_t* buffer, SSurface& surface, int rows, int rowBytes) {
  int pitch = 0;
  uint16_t* memory = surface.Lock(&pitch);
  if (!memory) return false;
  rows = rows < surface.Height() ? rows : surface.Height();
  // A pixel takes 2 bytes and the shorter row wins: 12 buffer bytes against a width of 5 copy 10.
  // The two pitches may differ, hence the copy row by row.
  const int copyBytes = rowBytes < surface.Width() * 2 ? rowBytes : surface.Width() * 2;
  const auto* source = reinterpret_cast<const uint8_t*>(memory);
  for (int row = 0; row < rows; ++row)
    std::memcpy(buffer + static_cast<ptrdiff_t>(row) * rowBytes, source + static_cast<ptrdiff_t>(row) * pitch,
                static_cast<size_t>(copyBytes));
  surface.Unlock();
  return true;
}

void CopyPixelsToSurface(const uint8_t* pixels, SSurface& surface, int rows, int rowBytes) {
  int pitch = 0;
  uint16_t* memory = surface.Lock(&pitch);
  if (!memory) {
    // The lock can fail on a surface that was lost, so it is restored once before the second try.
    surface.Restore();
    memory = surface.Lock(&pitch);
    if (!memory) return;
  }
  rows = rows < surface.Height() ? rows : surface.Height();
  const int copyBytes = rowBytes < surface.Width() * 2 ? rowBytes : surface.Width() * 2;
  auto* destination = reinterpret_cast<uint8_t*>(memory);
  for (int row = 0; row < rows; ++row)
    std::memcpy(destination + static_cast<ptrdiff_t>(row) * pitch, pixels + static_cast<ptrdiff_t>(row) * rowBytes,
                static_cast<size_t>(copyBytes));
  surface.Unlock();
}
