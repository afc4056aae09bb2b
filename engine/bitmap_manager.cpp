// The bitmap cache over the loaded bundles.
#include "engine/bitmap_manager.h"

#include <chrono>
#include <cstring>

#include "engine/bitmap_wrapper.h"
#include "engine/bundle.h"
#include "engine/display.h"
#include "engine/text.h"
#include "platform/core/clock.h"
#include "platform/core/memory_load.h"
#include "platform/core/platform.h"
#include "platform/core/files.h"
#include "platform/core/surface.h"

// Keeps bitmaps by name in two maps, idle and in use, and moves them between the two as references
// come and go. Loading a bundle reads entry headers only and files an idle bitmap for each
// accepted one; pixels follow when Acquire takes a reference and asks for a surface. Release
// returns a bitmap to the idle map once its count is zero, and there CheckMemory may push it back
// to its bundle. The manager owns the bitmaps and bundles, while the pinned maps merely point at
// bitmaps held in the other two.
int gMemoryLoadThreshold = 90;
float gIdleAgeThreshold = 90.0f;
float gIdleAgeReset = 90.0f;
SBitmapManager* gBitmapManager = nullptr;

namespace {
// A function-local static is built on first call, so SetClock works even before a manager exists.
std::function<double()>& Clock() {
  static std::function<double()> clock;
  return clock;
}

std::function<std::unique_ptr<SSurface>(int, int)>& SurfaceFactory() {
  static std::function<std::unique_ptr<SSurface>(int, int)> factory;
  return factory;
}

}  // namespace

void SBitmapManager::SetClock(std::function<double()> clock) { Clock() = std::move(clock); }

// A clock set through SetClock wins, then the platform counter, then steady_clock. A counter of
// 3000000 at frequency 1000000 gives 3.0 seconds; a frequency of zero is replaced by 1 to avoid
// dividing by it. CheckMemory subtracts lastUse from this value, so both must come from the same
// source for an age to make sense.
double SBitmapManager::Now() {
  if (Clock()) return Clock()();
  if (gPlatform && gPlatform->clock) {
    const double frequency = static_cast<double>(gPlatform->clock->Frequency());
    return static_cast<double>(gPlatform->clock->Counter()) / (frequency > 0 ? frequency : 1.0);
  }
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SBitmapManager::SetSurfaceFactory(std::function<std::unique_ptr<SSurface>(int, int)> factory) {
  SurfaceFactory() = std::move(factory);
}

std::unique_ptr<SSurface> SBitmapManager::CreateSurface(int width, int height) {
  ReleaseBackBufferDC();
  if (SurfaceFactory()) return SurfaceFactory()(width, height);
  return std::unique_ptr<SSurface>(CreateOffscreenSurface(width, height));
}

SBitmapManager::SBitmapManager() {
  gBitmapManager = this;
}

// Bitmaps go before bundles because they hold raw pointers to them. The pinned maps are cleared
// without deleting, since their bitmaps were already freed through idle_ or inUse_.
SBitmapManager::~SBitmapManager() {
  for (auto& [name, bitmap] : idle_) delete bitmap;
  for (auto& [name, bitmap] : inUse_) delete bitmap;
  idle_.clear();
  inUse_.clear();
  pinned_.clear();
  pinnedForever_.clear();
  extraSurfaces_.clear();  // the surfaces belong to their sprites
  for (SBundle* bundle : bundles_) delete bundle;
  bundles_.clear();
  if (gBitmapManager == this) gBitmapManager = nullptr;
}

SBitmapManager* GetBitmapManager() {
  // The result of new is not lost: the constructor stores itself in gBitmapManager.
  if (!gBitmapManager) new SBitmapManager;
  return gBitmapManager;
}

void DestroyBitmapManager() { delete gBitmapManager; }

void SBitmapManager::LoadBundle(const char* name) {
  // The game names its bundles as "media\x.bld".
  LoadBundleFromPath(ProgramFilePath(name ? name : ""));
}

void SBitmapManager::LoadBundleFromPath(const std::string& path) {
  auto* bundle = new SBundle;
  bundle->SetPath(path);
  bundle->Open(path.c_str());
  RegisterBundleEntries(bundle);
}

// Takes ownership of the bundle, even one that yields no bitmaps. Until the bitmap type is
// registered nothing matches, so the type must be registered before bundles are loaded.
void SBitmapManager::RegisterBundleEntries(SBundle* bundle) {
  bundles_.push_back(bundle);
  const STypeDescriptor* bitmapType = BitmapWrapperType();
  for (int i = 0; i < bundle->entryCount(); ++i) {
    SEntryObjectPtr header = bundle->ReadEntry(i, kReadHeaderOnly);
    if (!header || header->type() != bitmapType) continue;
    const SBitmapWrapper* wrapper = header->As<SBitmapWrapper>();
    auto* bitmap = new SBitmap;
    bitmap->width = wrapper->width;
    bitmap->height = wrapper->height;
    bitmap->byteSize = wrapper->byteSize;
    bitmap->pitch = wrapper->pitch;
    bitmap->keyEnable = wrapper->keyEnable;
    bitmap->keyByte0 = wrapper->keyByte0;
    bitmap->keyByte1 = wrapper->keyByte1;
    bitmap->keyByte2 = wrapper->keyByte2;
    bitmap->colourKey[0] = bitmap->colourKey[1] = wrapper->ColourKey();
    bitmap->refCount = 0;
    bitmap->state = InBundle;
    // The index and the bundle pointer are what later lets the pixels be read, as only the header
    // has been read here.
    bitmap->entryIndex = i;
    bitmap->bundle = bundle;
    // InsertIdle may delete the bitmap when its name is taken, so it must not be touched after
    // this call.
    InsertIdle(bundle->EntryName(i), bitmap);
  }
}

void SBitmapManager::InsertIdle(const std::string& name, SBitmap* bitmap) {
  // The first bitmap of a name holds, whether it rests or is in use; a later one of that name is dropped.
  if (idle_.count(name) || inUse_.count(name)) {
    delete bitmap;
    return;
  }
  bitmap->name = name;
  idle_.emplace(name, bitmap);
}

SBitmap* SBitmapManager::Find(const std::string& name) const {
  if (auto it = inUse_.find(name); it != inUse_.end()) return it->second;
  if (auto it = idle_.find(name); it != idle_.end()) return it->second;
  return nullptr;
}

bool SBitmapManager::ReadPixels(const std::string& name, SBitmapPixels& out) const {
  out = SBitmapPixels();
  SBitmap* bitmap = Find(name);
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0 || bitmap->byteSize <= 0) return false;
  const int pitch = bitmap->pitch > 0 ? bitmap->pitch : bitmap->byteSize / bitmap->height;
  // Every row must hold width 16-bit values and all rows must fit in byteSize; the pixel loop
  // below indexes without further checks.
  if (pitch < bitmap->width * 2 || size_t(pitch) * size_t(bitmap->height) > size_t(bitmap->byteSize)) return false;
  std::vector<uint8_t> bytes(size_t(bitmap->byteSize));
  bool have = false;
  if ((bitmap->state & InMemory) && bitmap->pixels) {
    std::memcpy(bytes.data(), bitmap->pixels.get(), bytes.size());
    have = true;
  } else if ((bitmap->state & OnSurface) && bitmap->surface) {
    have = CopySurfaceToPixels(bytes.data(), *bitmap->surface, bitmap->height, pitch);
  }
  // Reached when the bitmap is only in its bundle, and also when its surface gave no memory.
  if (!have && bitmap->bundle)
    have = bitmap->ReadFromBundle(*bitmap->bundle, bitmap->entryIndex, bytes.data(), nullptr, nullptr, nullptr, nullptr);
  if (!have) return false;
  out.width = bitmap->width;
  out.height = bitmap->height;
  out.keyed = bitmap->keyEnable != 0;
  out.key = uint16_t(bitmap->colourKey[0] & 0xFFFF);
  out.pixels.resize(size_t(out.width) * size_t(out.height));
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      // Source rows step by pitch, output rows by width, which drops the padding. With width 3 and
      // pitch 8, pixel (2, 1) is read at byte 1 * 8 + 2 * 2 = 12 and stored at index 1 * 3 + 2 =
      // 5.
      const size_t at = size_t(y) * size_t(pitch) + size_t(x) * 2;
      out.pixels[size_t(y) * size_t(out.width) + size_t(x)] = uint16_t(bytes[at] | bytes[at + 1] << 8);
    }
  return true;
}

// Without addReference the bitmap still moves to the in-use map, but its count and residency stay
// as they were.
SBitmap* SBitmapManager::Acquire(const char* name, bool addReference) {
  if (!name) return nullptr;
  SBitmap* bitmap = nullptr;
  if (auto it = inUse_.find(name); it != inUse_.end()) {
    bitmap = it->second;
  } else if (auto rest = idle_.find(name); rest != idle_.end()) {
    bitmap = rest->second;
    idle_.erase(rest);
    inUse_.emplace(bitmap->name, bitmap);
  } else {
    return nullptr;
  }
  if (addReference) {
    bitmap->refCount += 1;
    // The state is tested on every referenced call, not just the first, so a bitmap that
    // RestoreAll marked InBundle is brought in again here.
    if (!(bitmap->state & OnSurface)) bitmap->ChangeState(bitmap->state, OnSurface);
  }
  return bitmap;
}

SBitmap* SBitmapManager::Release(SBitmap* bitmap) {
  if (!bitmap) return nullptr;
  auto it = inUse_.find(bitmap->name);
  // A bitmap that is not the in-use one of its name is handed back untouched, so its count cannot
  // be dropped while it rests.
  if (it == inUse_.end() || it->second != bitmap) return bitmap;
  bitmap->RemoveReference();
  if (bitmap->refCount == 0) {
    inUse_.erase(it);
    idle_.emplace(bitmap->name, bitmap);
  }
  return bitmap;
}

// Evicts one old idle bitmap at a time and measures the load again after each, stopping as soon as
// it is low enough. Bitmaps with references are never candidates.
bool SBitmapManager::CheckMemory() {
  if (GetMemoryLoad() <= gMemoryLoadThreshold) return true;
  bool restart = true;
  while (restart) {
    restart = false;
    const double now = Now();
    for (auto& [name, bitmap] : idle_) {
      if (bitmap->refCount != 0 || !(bitmap->state & (InMemory | OnSurface))) continue;
      const bool neverStamped = bitmap->lastUse < 0;
      if (!neverStamped && now - bitmap->lastUse <= gIdleAgeThreshold) continue;
      bitmap->ChangeState(bitmap->state, InBundle);
      // One success puts the age limit back to its full value, so the search goes on with old
      // bitmaps only.
      gIdleAgeThreshold = gIdleAgeReset;
      if (GetMemoryLoad() <= gMemoryLoadThreshold) return true;
      restart = true;
      break;
    }
  }
  // Nothing old enough is left and memory is still short, so the next call accepts younger
  // bitmaps: from 90 seconds the limit falls to 45, then 22.5, until an eviction resets it.
  gIdleAgeThreshold *= 0.5f;
  return false;
}

bool SBitmapManager::RestoreAll() {
  ReleaseBackBufferDC();
  bool failed = false;
  for (auto& [name, bitmap] : inUse_) {
    // The state is set whether or not the restore succeeds, because a restored surface does not
    // get its former pixels back.
    bitmap->state = InBundle;
    if (bitmap->surface && !bitmap->surface->Restore()) failed = true;
  }
  for (SSurface* surface : extraSurfaces_) surface->Restore();
  return failed;
}

void SBitmapManager::Pin(std::map<std::string, SBitmap*>& group, const char* const* names, int count) {
  for (int i = 0; i < count; ++i) {
    if (!names || !names[i]) continue;
    // A name pinned already keeps its one reference; taking another would never be given back.
    if (group.count(names[i])) continue;
    SBitmap* bitmap = Acquire(names[i], true);
    // A name not found is stored with null, which is why UnpinBitmaps tests the pointer before
    // releasing.
    group.emplace(names[i], bitmap);
  }
}

void SBitmapManager::PinBitmaps(const char* const* names, int count) { Pin(pinned_, names, count); }

void SBitmapManager::UnpinBitmaps() {
  for (auto& [name, bitmap] : pinned_)
    if (bitmap) Release(bitmap);
  pinned_.clear();
}

void SBitmapManager::PinBitmapsPermanently(const char* const* names, int count) { Pin(pinnedForever_, names, count); }

void SBitmapManager::AddExtraSurface(SSurface* surface) {
  if (surface) extraSurfaces_.push_back(surface);
}

void SBitmapManager::RemoveExtraSurface(SSurface* surface) { extraSurfaces_.remove(surface); }
