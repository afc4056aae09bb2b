// Renders one manifest picture: its kind draws it with Cairo, then it becomes RGB565 with its colour key.
#pragma once
#include <cairo.h>

#include <string>

#include "media/pictures/bundle_writer.h"
#include "media/pictures/manifest.h"

// Draws the picture. False with a message for an unknown kind.
bool RenderPicture(const SPictureSpec& pic, SBundlePicture& out, std::string& error);
