// Fuzz target: the bounded BMP reader, then the stretch of whatever it decoded to both photo sizes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor/core/bmp_reader.h"
#include "editor/core/picture.h"
#include "editor/core/story_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  inkforge::TPicture picture;
  if (!inkforge::ReadBmp(data, size, picture).empty()) return 0;
  if (picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) __builtin_trap();
  std::vector<uint16_t> pixels(inkforge::kLargePhotoWords);
  inkforge::GraphicToPixels(&picture, inkforge::kLargePhotoWidth, inkforge::kLargePhotoHeight, pixels.data());
  inkforge::GraphicToPixels(&picture, inkforge::kSmallPhotoWidth, inkforge::kSmallPhotoHeight, pixels.data());
  return 0;
}
