// Bounded reader of Windows BMP pictures (uncompressed and bit-field forms, 1 to 32 bits per pixel).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/core/picture.h"

namespace inkforge {

// Decodes a BMP held in memory. Returns an empty string and fills picture, or returns the reason the file
// cannot be used and leaves picture untouched.
std::string ReadBmp(const uint8_t* data, size_t size, TPicture& picture);

}  // namespace inkforge
