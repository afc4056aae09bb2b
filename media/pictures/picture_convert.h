// Turns a drawn picture (premultiplied ARGB, as Cairo draws) into the bundle's 16-bit pixels.
#pragma once
#include <cstdint>

#include "media/pictures/bundle_writer.h"

// The RGB565 value of an 8-bit colour, rounded.
uint16_t To565(int r, int g, int b);

// Pixels less than half covered become the key of a keyed picture; the rest are laid over the matte
// colour. No opaque pixel of a keyed picture equals its key: such a pixel moves one step of green.
// stride is in pixels.
void ConvertArgb(const uint32_t* argb, int stride, int width, int height, bool keyed, uint16_t key, int matteR,
                 int matteG, int matteB, SBundlePicture& out);
