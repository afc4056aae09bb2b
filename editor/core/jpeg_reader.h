// JPEG decoding through libjpeg, with an error manager that returns control to the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/core/picture.h"

namespace inkforge {

// Decodes a JPEG held in memory at its full size. Returns an empty string and fills picture, or the
// reason the file cannot be used (corrupt, truncated, too large) and leaves picture untouched. CMYK and
// YCCK pictures are converted to RGB.
std::string JpegToBitmap(const uint8_t* data, size_t size, TPicture& picture);

}  // namespace inkforge
