// Fuzz target of the bundle reader and the bitmap cache that registers and brings in its bitmaps.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/bitmap_manager.h"
#include "engine/bitmap_wrapper.h"
#include "engine/bundle.h"
#include "platform/core/memory_load.h"
#include "platform/core/surface.h"

// Writes the input to a temporary file and reads it in two ways: entry by entry through SBundle,
// then through the bitmap manager, which acquires and releases each registered name. The registry
// and the manager are destroyed at the end, so no input leaves bitmaps behind for the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The process id keeps fuzzers running side by side off each other's file.
  static const std::string path = "/tmp/rv_fuzz_bundle_" + std::to_string(::getpid()) + ".bld";
  static bool once = [] {
    SetMemoryLoadSource([] { return 95; });  // under pressure, so eviction runs too
    SBitmapManager::SetSurfaceFactory([](int w, int h) { return std::make_unique<SSurface>(w, h); });
    return true;
  }();
  (void)once;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  if (size) std::fwrite(data, 1, size, file);
  std::fclose(file);

  DestroyTypeRegistry();
  RegisterBitmapWrapperType();
  {
    // The inner block ends the bundle's life before the manager loads the same file.
    SBundle bundle;
    bundle.Open(path.c_str());
    for (int i = 0; i < bundle.entryCount(); ++i) {
      bundle.EntrySize(i);
      bundle.ReadEntry(i, kReadHeaderOnly);
      bundle.ReadEntry(i, 0);
    }
  }
  SBitmapManager* manager = GetBitmapManager();
  manager->LoadBundleFromPath(path);
  std::vector<std::string> names;
  // Names are copied first, so idle() is not being walked while Acquire and Release run.
  for (const auto& [name, bitmap] : manager->idle()) names.push_back(name);
  for (const std::string& name : names) {
    SBitmap* bitmap = manager->Acquire(name.c_str(), true);
    if (bitmap) manager->Release(bitmap);
  }
  DestroyBitmapManager();
  DestroyTypeRegistry();
  std::remove(path.c_str());
  return 0;
}
