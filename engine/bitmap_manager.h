// The bitmap cache: every bitmap of every loaded bundle by name, with reference counts, pinned groups,
// idle-age eviction under memory pressure and restore after a display loss.
#pragma once
#include <functional>
#include <list>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/bitmap.h"

class SBundle;
class SSurface;

extern int gMemoryLoadThreshold;  // percent of system memory load above which idle pixels are evicted
extern float gIdleAgeThreshold;   // seconds an idle bitmap must have rested before it is evicted
extern float gIdleAgeReset;

// A copy of a bitmap's pixels: width x height 5-6-5 values, the top row first, and its colour key.
struct SBitmapPixels {
  int width = 0;
  int height = 0;
  bool keyed = false;  // drawn with the key: pixels of the value key are see-through
  uint16_t key = 0;
  std::vector<uint16_t> pixels;
};

class SBitmapManager {
 public:
  SBitmapManager();
  ~SBitmapManager();
  SBitmapManager(const SBitmapManager&) = delete;
  SBitmapManager& operator=(const SBitmapManager&) = delete;

  // Opens name (the game's names use backslashes) under the program folder and registers its bitmaps.
  // A file that cannot be opened registers nothing.
  void LoadBundle(const char* name);
  // Opens a bundle at a path of this machine (tests and tools).
  void LoadBundleFromPath(const std::string& path);
  void RegisterBundleEntries(SBundle* bundle);
  // Adds an idle bitmap; when the name is known already, the first one stays and this one is freed.
  void InsertIdle(const std::string& name, SBitmap* bitmap);
  // The bitmap of that name, moved to the in-use group; with a reference it is also put on a surface.
  // Null when no loaded bundle holds the name.
  SBitmap* Acquire(const char* name, bool addReference);
  SBitmap* Release(SBitmap* bitmap);
  // True while memory is fine (possibly after evicting idle bitmaps); see the cache's rules.
  bool CheckMemory();
  // Marks every in-use bitmap for re-reading and restores every surface; true when some restore failed.
  bool RestoreAll();
  void PinBitmaps(const char* const* names, int count);
  void UnpinBitmaps();
  void PinBitmapsPermanently(const char* const* names, int count);
  // Surfaces that belong to no bitmap but are restored with the others.
  void AddExtraSurface(SSurface* surface);
  void RemoveExtraSurface(SSurface* surface);

  const std::map<std::string, SBitmap*>& inUse() const { return inUse_; }
  const std::map<std::string, SBitmap*>& idle() const { return idle_; }
  const std::map<std::string, SBitmap*>& pinned() const { return pinned_; }
  const std::map<std::string, SBitmap*>& pinnedForever() const { return pinnedForever_; }
  const std::vector<SBundle*>& bundles() const { return bundles_; }
  const std::list<SSurface*>& extraSurfaces() const { return extraSurfaces_; }
  // Looks a name up in either group without moving it.
  SBitmap* Find(const std::string& name) const;
  // Copies the pixels of the named bitmap wherever it rests (in memory, on a surface, or only in its
  // bundle); its group, residency and references stay as they are. False when no loaded bundle holds the
  // name or its pixels cannot be read (out is then empty).
  bool ReadPixels(const std::string& name, SBitmapPixels& out) const;

  // Seconds of a monotonic clock, stamped into lastUse; tests set a manual one.
  static void SetClock(std::function<double()> clock);
  static double Now();
  // Surface creation; tests make it fail to check the in-memory fallback.
  static void SetSurfaceFactory(std::function<std::unique_ptr<SSurface>(int width, int height)> factory);
  static std::unique_ptr<SSurface> CreateSurface(int width, int height);

 private:
  void Pin(std::map<std::string, SBitmap*>& group, const char* const* names, int count);

  std::map<std::string, SBitmap*> inUse_;
  std::map<std::string, SBitmap*> idle_;
  std::map<std::string, SBitmap*> pinned_;
  std::map<std::string, SBitmap*> pinnedForever_;
  std::list<SSurface*> extraSurfaces_;
  std::vector<SBundle*> bundles_;
};

extern SBitmapManager* gBitmapManager;
// The cache, created on first use.
SBitmapManager* GetBitmapManager();
// Destroys the cache (shutdown and tests).
void DestroyBitmapManager();
