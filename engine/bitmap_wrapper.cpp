// Reading the bitmap entry type.
#include "engine/bitmap_wrapper.h"

#include <new>

#include "engine/bundle.h"

namespace {
// Describes the bitmap entry type to the registry through construct, read, write and destroy
// callbacks, which SBundle and SEntryObject call by way of the descriptor. An object is built in
// storage supplied by the caller, filled by ReadBitmapWrapper, and torn down in place.
// Registration must come before any lookup of the type can succeed.
constexpr const char* kBitmapWrapperName = "SBitmapWrapper";

void WriteNothing(const STypeDescriptor&, const void*, SBundle&) {}

void ConstructBitmapWrapper(const STypeDescriptor&, void* object) { new (object) SBitmapWrapper; }

void DestroyBitmapWrapper(const STypeDescriptor&, void* object) {
  // Only the pixels and the object end here; the storage belongs to whoever called construct.
  auto* wrapper = static_cast<SBitmapWrapper*>(object);
  delete[] wrapper->pixels;
  wrapper->~SBitmapWrapper();
}
}  // namespace

bool ReadBitmapWrapper(const STypeDescriptor&, void* object, SBundle& bundle, uint32_t flags) {
  auto* wrapper = static_cast<SBitmapWrapper*>(object);
  // Frees pixels of an earlier read before the reset below would overwrite the pointer.
  delete[] wrapper->pixels;
  *wrapper = SBitmapWrapper{};
  const uint32_t width = bundle.ReadU32();
  const uint32_t height = bundle.ReadU32();
  const uint32_t byteSize = bundle.ReadU32();
  // The bytes are widened with their sign, so 0xF8 becomes -8; ColourKey masks with 0xFF and gets
  // 0xF8 back.
  wrapper->keyEnable = static_cast<int8_t>(bundle.ReadU8());
  wrapper->keyByte0 = static_cast<int8_t>(bundle.ReadU8());
  wrapper->keyByte1 = static_cast<int8_t>(bundle.ReadU8());
  wrapper->keyByte2 = static_cast<int8_t>(bundle.ReadU8());
  if (bundle.ReadFailed()) return false;
  if (width < 1 || height < 1 || width > kMaxBitmapSide || height > kMaxBitmapSide) return false;
  // Rows may be padded (pitch = byteSize / height), but never shorter than the pixels of a row.
  if (static_cast<uint64_t>(byteSize) < static_cast<uint64_t>(width) * 2 * height) return false;
  if (static_cast<int64_t>(byteSize) > bundle.Remaining()) return false;
  wrapper->width = static_cast<int>(width);
  wrapper->height = static_cast<int>(height);
  wrapper->byteSize = static_cast<int>(byteSize);
  // A 3 x 2 bitmap needs at least 12 bytes; with 16 the pitch is 8, leaving 2 bytes of padding per
  // row.
  wrapper->pitch = wrapper->byteSize / wrapper->height;
  if (flags & kReadHeaderOnly) return true;
  std::unique_ptr<uint8_t[]> pixels = bundle.ReadBytes(byteSize);
  if (!pixels) return false;
  // Ownership passes to the raw pointer, which DestroyBitmapWrapper frees.
  wrapper->pixels = pixels.release();
  return true;
}

const STypeDescriptor* RegisterBitmapWrapperType() {
  if (const STypeDescriptor* type = BitmapWrapperType()) return type;
  return RegisterBundleType(kBitmapWrapperName, static_cast<int>(sizeof(SBitmapWrapper)), ConstructBitmapWrapper,
                            ReadBitmapWrapper, WriteNothing, DestroyBitmapWrapper);
}

const STypeDescriptor* BitmapWrapperType() {
  return gTypeRegistry ? gTypeRegistry->FindByName(kBitmapWrapperName) : nullptr;
}
