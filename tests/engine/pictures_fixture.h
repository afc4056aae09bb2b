// A headless display with a fresh bitmap cache over bundles written for the test.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/bitmap_manager.h"
#include "engine/bitmap_wrapper.h"
#include "engine/display.h"
#include "engine/type_registry.h"
#include "media/pictures/bundle_writer.h"
#include "platform/core/memory_load.h"
#include "platform/headless/headless_platform.h"

// Gives picture tests a headless display, an empty bitmap cache and bundles made on the spot.
// TestPicture makes a picture of one 16-bit colour; LoadPictures packs such pictures into bundle
// bytes, and LoadBytes writes bytes to a temporary file and loads it through the bitmap manager.
// BackPixel then reads what a test has drawn.
inline SBundlePicture TestPicture(const std::string& name, int w, int h, uint16_t fill, bool keyed = false,
                                  uint16_t key = 0xF81F) {
  SBundlePicture p;
  p.name = name;
  p.width = w;
  p.height = h;
  p.keyed = keyed;
  p.key = key;
  p.pixels.assign(static_cast<size_t>(w * h), fill);
  return p;
}

class PicturesFixture : public testing::Test {
 protected:
  // The platform must be set before InitDisplay uses it. The cache and the registry are dropped
  // before the wrapper type is registered, so nothing carries over from an earlier test.
  PicturesFixture() {
    gPlatform = &backend.platform;
    EXPECT_TRUE(InitDisplay());
    DestroyBitmapManager();
    DestroyTypeRegistry();
    RegisterBitmapWrapperType();
    // The source reads the member at each call, so a test can change the load midway. It captures
    // this and is therefore unset in the destructor.
    SetMemoryLoadSource([this] { return memoryLoad; });
    gIdleAgeThreshold = gIdleAgeReset = 90.0f;
  }
  ~PicturesFixture() override {
    DestroyBitmapManager();
    DestroyTypeRegistry();
    SetMemoryLoadSource(nullptr);
    SBitmapManager::SetSurfaceFactory(nullptr);
    ReleaseDisplay();
    gPlatform = nullptr;
    for (const std::string& path : paths_) std::remove(path.c_str());
  }
  // Writes a bundle of the pictures and loads it into the cache.
  std::string LoadPictures(const std::vector<SBundlePicture>& pictures) {
    SBundleWriter writer;
    for (const SBundlePicture& p : pictures) EXPECT_TRUE(writer.Add(p));
    return LoadBytes(writer.Bytes());
  }
  // Writes the bytes as a bundle file and loads it into the cache.
  std::string LoadBytes(const std::vector<uint8_t>& bytes) {
    // The process id keeps parallel test runs apart, and the count of earlier paths gives each
    // load its own file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("rv_pictures_" + std::to_string(::getpid()) + "_" + std::to_string(paths_.size()) + ".bld"))
                                 .string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (file) {
      std::fwrite(bytes.data(), 1, bytes.size(), file);
      std::fclose(file);
    }
    paths_.push_back(path);
    GetBitmapManager()->LoadBundleFromPath(path);
    return path;
  }
  uint16_t BackPixel(int x, int y) const { return gBackBuffer->PixelAt(x, y); }

  SHeadlessPlatform backend;
  int memoryLoad = 50;

 private:
  std::vector<std::string> paths_;
};
