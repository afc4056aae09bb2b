// The bundle entry type of a bitmap: size, colour key and 16-bit pixels in the display format.
#pragma once
#include <cstdint>

#include "engine/type_registry.h"

struct SBitmapWrapper {
  uint8_t* pixels = nullptr;  // owned; null when only the header was read
  int width = 0;
  int height = 0;
  int byteSize = 0;
  int pitch = 0;  // bytes per row: byteSize / height
  int keyEnable = 0;
  int keyByte0 = 0;
  int keyByte1 = 0;
  int keyByte2 = 0;

  // The 16-bit pixel value drawn transparent: the low 8 bits of each key byte, packed.
  uint32_t ColourKey() const {
    return (keyByte0 & 0xFF) | (keyByte1 & 0xFF) << 8 | (keyByte2 & 0xFF) << 16;
  }
};

// Largest side a bitmap may have: well beyond the 800 x 600 screen, small enough that no header can ask
// for an absurd surface.
constexpr int kMaxBitmapSide = 4096;

// Reads the payload. The header is checked before anything is allocated: width and height from 1 to
// kMaxBitmapSide, byte size at least width x 2 x height (rows may be padded), and the pixels inside the file (also when only
// the header is read, so a registered bitmap can always be brought in).
bool ReadBitmapWrapper(const STypeDescriptor& type, void* object, SBundle& bundle, uint32_t flags);

// The "SBitmapWrapper" type as the game registers it at start-up: the first registration of the run,
// so its id is 0, the id the bundle files store. Registering twice returns the first descriptor.
const STypeDescriptor* RegisterBitmapWrapperType();
// The registered descriptor, null before RegisterBitmapWrapperType.
const STypeDescriptor* BitmapWrapperType();
