// The picture generator of the build: reads the manifest, draws every picture and writes the bundles.
//   rv_picture_generator MANIFEST_FOLDER OUT_FOLDER [--bundle NAME] [--png FOLDER] [--check]
#include <cairo.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "media/pictures/bundle_writer.h"
#include "media/pictures/generator/picture_kind.h"
#include "media/pictures/generator/render.h"
#include "media/pictures/manifest.h"

namespace {
// Expands a picture's 16-bit pixels, red in the top five bits, green in the middle six and blue in
// the low five, to the 32-bit pixels of a cairo surface, and saves that as a PNG named after the
// picture.
void WritePng(const SBundlePicture& picture, const std::filesystem::path& folder, const std::string& name) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
  // Cairo wants a flush before its pixels are touched directly, and the mark_dirty below once they
  // have changed.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < picture.height; ++y) {
    // The stride counts bytes and may exceed four times the width, so the row offset is added
    // before the cast.
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < picture.width; ++x) {
      const uint16_t p = picture.pixels[static_cast<size_t>(y) * picture.width + x];
      // Multiplying before dividing keeps the full range: a five-bit 31 gives 255 and 16 gives
      // 4080 / 31 = 131.
      const uint32_t r = (p >> 11) * 255 / 31, g = ((p >> 5) & 63) * 255 / 63, b = (p & 31) * 255 / 31;
      row[x] = r << 16 | g << 8 | b;
    }
  }
  cairo_surface_mark_dirty(surface);
  std::string file = name;
  // A slash would point into another folder, so "a/b" is saved as a_b.png. The unsigned cast keeps
  // bytes from 0x80 up from counting as control characters where char is signed.
  for (char& c : file)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) c = '_';
  cairo_surface_write_to_png(surface, (folder / (file + ".png")).string().c_str());
  cairo_surface_destroy(surface);
}
}  // namespace

int main(int argc, char** argv) {
  std::string manifestFolder, outFolder, onlyBundle, pngFolder;
  bool checkOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--bundle" && i + 1 < argc) onlyBundle = argv[++i];
    else if (arg == "--png" && i + 1 < argc) pngFolder = argv[++i];
    else if (arg == "--check") checkOnly = true;
    else if (arg == "--kinds") {
      for (const SPictureKind& kind : AllPictureKinds()) std::printf("%-14s %s\n", kind.name, kind.summary);
      return 0;
    } else if (manifestFolder.empty()) manifestFolder = arg;
    else if (outFolder.empty()) outFolder = arg;
  }
  // Only --check can do without an output folder. Bad usage returns 2, later failures 1.
  if (manifestFolder.empty() || (outFolder.empty() && !checkOnly)) {
    std::fprintf(stderr, "usage: rv_picture_generator MANIFEST_FOLDER OUT_FOLDER [--bundle NAME] [--png FOLDER] [--check] [--kinds]\n");
    return 2;
  }
  SManifest manifest = LoadManifestFolder(manifestFolder);
  // Problems from loading, checking, kinds and the bundle name are gathered first, so one run
  // lists them together and nothing is written while any remain.
  std::vector<std::string> errors = manifest.errors;
  for (const std::string& error : CheckManifest(manifest)) errors.push_back(error);
  for (const SPictureSpec& pic : manifest.pictures)
    if (!FindPictureKind(pic.kind)) errors.push_back(pic.Where() + ": unknown kind \"" + pic.kind + "\"");
  if (!onlyBundle.empty() && !IsBundleName(onlyBundle)) errors.push_back("unknown bundle \"" + onlyBundle + "\"");
  if (!errors.empty()) {
    for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (checkOnly) return 0;
  std::filesystem::create_directories(outFolder);
  if (!pngFolder.empty()) std::filesystem::create_directories(pngFolder);
  for (const char* bundle : kBundleNames) {
    if (!onlyBundle.empty() && onlyBundle != bundle) continue;
    SBundleWriter writer;
    for (const SPictureSpec& pic : manifest.pictures) {
      if (pic.bundle != bundle) continue;
      SBundlePicture picture;
      std::string error;
      // Add runs only when the drawing succeeded, and either one leaves its reason in error.
      // Returning here skips this bundle's WriteFile, while bundles finished earlier stay on disk.
      if (!RenderPicture(pic, picture, error) || !writer.Add(picture, &error)) {
        std::fprintf(stderr, "%s: %s\n", pic.Where().c_str(), error.c_str());
        return 1;
      }
      if (!pngFolder.empty()) WritePng(picture, pngFolder, pic.name);
    }
    std::string error;
    const std::string path = (std::filesystem::path(outFolder) / (std::string(bundle) + ".bld")).string();
    if (!writer.WriteFile(path, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
