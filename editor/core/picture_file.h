// Loads a picture file by its extension (JPEG or BMP), bounded in size.
#pragma once

#include <string>

#include "editor/core/picture.h"

namespace inkforge {

// Files larger than this are refused unread.
constexpr size_t kMaxPictureFileBytes = 128u * 1024 * 1024;

// ".jpg"/".jpeg" decode as JPEG, ".bmp" as BMP (any letter case); other kinds are refused. Returns an
// empty string and fills picture, or the error message and leaves picture untouched.
std::string LoadPictureFile(const std::string& path, TPicture& picture);

}  // namespace inkforge
