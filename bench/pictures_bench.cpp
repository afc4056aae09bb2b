// Pictures and text: opening the generated bundles, bringing bitmaps from a bundle onto surfaces, and
// drawing wrapped text.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/bitmap_manager.h"
#include "engine/bitmap_wrapper.h"
#include "engine/bundle.h"
#include "engine/display.h"
#include "engine/text.h"
#include "engine/type_registry.h"
#include "platform/core/memory_load.h"
#include "platform/headless/headless_platform.h"

namespace {
const char* const kBundles[] = {"dialog-logo-mast", "menus M-O",          "menus A-L",    "menus P-Z",
                                "photo components I", "photo components II", "animations I", "animations II"};

void BM_OpenAllBundles(benchmark::State& state) {
  DestroyTypeRegistry();
  RegisterBitmapWrapperType();
  int entries = 0;
  for (auto _ : state) {
    entries = 0;
    for (const char* name : kBundles) {
      SBundle bundle;
      bundle.Open((std::string(RV_BUILD_DIR) + "/media/" + name + ".bld").c_str());
      for (int i = 0; i < bundle.entryCount(); ++i) benchmark::DoNotOptimize(bundle.ReadEntry(i, kReadHeaderOnly));
      entries += bundle.entryCount();
    }
  }
  state.counters["entries"] = entries;
  DestroyTypeRegistry();
}
BENCHMARK(BM_OpenAllBundles)->Unit(benchmark::kMillisecond);

// A bundle of count bitmaps of 165 x 132 (a photo's size), written the way the bundle format lays it out.
std::string WritePhotoBundle(int count) {
  const int w = 165, h = 132;
  std::vector<uint8_t> bytes;
  auto u8 = [&](uint8_t v) { bytes.push_back(v); };
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  u8(0), u32(0), u8(0), u32(0), u8(0), u32(static_cast<uint32_t>(count));
  const uint32_t entry = 3 + 8 + 16 + w * 2 * h;  // u8, length, "photo NN", type, header, pixels
  for (int i = 0; i < count; ++i) u8(0), u32(15 + 9 * count + entry * i), u32(0);
  for (int i = 0; i < count; ++i) {
    char name[9];
    std::snprintf(name, sizeof name, "photo %02d", i % 100);
    u8(0), u8(8);
    bytes.insert(bytes.end(), name, name + 8);
    u8(0), u32(w), u32(h), u32(w * 2 * h), u8(0), u8(0), u8(0), u8(0);
    bytes.insert(bytes.end(), static_cast<size_t>(w * 2 * h), static_cast<uint8_t>(i));
  }
  const std::string path = (std::filesystem::temp_directory_path() / ("rv_bench_photos_" + std::to_string(::getpid()) + ".bld")).string();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  return path;
}

void BM_BringHundredBitmapsOntoSurfaces(benchmark::State& state) {
  SHeadlessPlatform backend;
  gPlatform = &backend.platform;
  InitDisplay();
  DestroyTypeRegistry();
  RegisterBitmapWrapperType();
  // Under memory pressure every released bitmap goes straight back to its bundle, so each round reads
  // all hundred from the file again.
  SetMemoryLoadSource([] { return 99; });
  const std::string path = WritePhotoBundle(100);
  SBitmapManager* cache = GetBitmapManager();
  cache->LoadBundleFromPath(path);
  std::vector<std::string> names;
  for (const auto& [name, bitmap] : cache->idle()) names.push_back(name);
  for (auto _ : state) {
    std::vector<SBitmap*> held;
    for (const std::string& name : names) held.push_back(cache->Acquire(name.c_str(), true));
    for (SBitmap* bitmap : held) cache->Release(bitmap);
  }
  DestroyBitmapManager();
  DestroyTypeRegistry();
  SetMemoryLoadSource(nullptr);
  std::remove(path.c_str());
  ReleaseDisplay();
  gPlatform = nullptr;
}
BENCHMARK(BM_BringHundredBitmapsOntoSurfaces)->Unit(benchmark::kMillisecond);

void BM_DrawFiftyLinesOfWrappedText(benchmark::State& state) {
  SHeadlessPlatform backend;
  gPlatform = &backend.platform;
  InitDisplay();
  std::string text;
  while (text.size() < 50 * 60) text += "The mayor denies every word of the story about the pigeons. ";
  const SRect rect{10, 0, 330, 600};
  // Font 1 is 16 pixels: 50 lines of a 320-pixel column fill 800 pixels, so part is clipped below.
  for (auto _ : state) DrawTextInRect(text.c_str(), rect, DT_WORDBREAK, 1, 0, kTransparentBackground);
  ReleaseDisplay();
  gPlatform = nullptr;
}
BENCHMARK(BM_DrawFiftyLinesOfWrappedText)->Unit(benchmark::kMillisecond);
}  // namespace
