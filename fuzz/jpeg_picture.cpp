// Fuzz target: JPEG decoding through libjpeg with the editor's returning error manager and size checks.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor/core/jpeg_reader.h"
#include "editor/core/picture.h"
#include "editor/core/story_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  inkforge::TPicture picture;
  if (!inkforge::JpegToBitmap(data, size, picture).empty()) return 0;
  if (picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) __builtin_trap();
  std::vector<uint16_t> pixels(inkforge::kSmallPhotoWords);
  inkforge::GraphicToPixels(&picture, inkforge::kSmallPhotoWidth, inkforge::kSmallPhotoHeight, pixels.data());
  return 0;
}
