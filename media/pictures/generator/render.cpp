// Rendering of one picture and the conversion to the bundle's 16-bit format.
#include "media/pictures/generator/render.h"

#include <algorithm>
#include <cstddef>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/picture_kind.h"
#include "media/pictures/picture_convert.h"

namespace {
// Reverses each row in place as whole 32-bit pixels, so the channels inside a pixel keep their
// order. Rows are found through the stride, which can be wider than the visible pixels. Cairo
// needs the flush before its memory is touched directly and the dirty mark afterwards.
void Mirror(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    std::reverse(row, row + width);
  }
  cairo_surface_mark_dirty(surface);
}
}  // namespace

bool RenderPicture(const SPictureSpec& pic, SBundlePicture& out, std::string& error) {
  const SPictureKind* kind = FindPictureKind(pic.kind);
  if (!kind) {
    // An unknown kind stops here, before a surface exists, so nothing has to be released and out
    // is untouched.
    error = pic.Where() + ": unknown kind \"" + pic.kind + "\"";
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pic.width, pic.height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  kind->draw(cr, pic);
  cairo_destroy(cr);
  if (pic.Get("mirror") == "1") Mirror(surface);
  // Having the key parameter is what turns keying on; its value picks the colour, with magenta as
  // the fallback. Adding 0.5 rounds to the nearest step: 0.5 * 255 = 127.5 becomes 128.
  const bool keyed = pic.Has("key");
  const SColour keyColour = ParseColour(pic.Get("key"), SColour{1, 0, 1, 1});
  const uint16_t key = To565(static_cast<int>(keyColour.r * 255 + 0.5), static_cast<int>(keyColour.g * 255 + 0.5),
                             static_cast<int>(keyColour.b * 255 + 0.5));
  const SColour matte = ParseColour(pic.Get("matte"), SColour{0, 0, 0, 1});
  cairo_surface_flush(surface);
  // The stride is in bytes, so dividing by 4 gives pixels per row.
  ConvertArgb(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface)),
              cairo_image_surface_get_stride(surface) / 4, pic.width, pic.height, keyed, key, static_cast<int>(matte.r * 255 + 0.5), static_cast<int>(matte.g * 255 + 0.5),
              static_cast<int>(matte.b * 255 + 0.5), out);
  cairo_surface_destroy(surface);
  out.name = pic.name;
  return true;
}
