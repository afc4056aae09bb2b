// PNG output through libpng.
#include "platform/headless/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/core/present_converter.h"

// Converts the surface to 32-bit pixels, repacks them as RGB bytes and has libpng write them to a
// temporary file, which takes the final name only once complete. A failed write therefore leaves
// no partial picture under the requested path.
bool WriteSurfacePng(const SSurface& surface, const SGammaRamp* ramp, const std::string& path) {
  const int w = surface.Width(), h = surface.Height();
  if (w <= 0 || h <= 0) return false;
  SPresentConverter converter;
  converter.SetRamp(ramp ? *ramp : SGammaRamp::Identity());
  std::vector<uint32_t> xrgb(static_cast<size_t>(w) * h);
  converter.Convert(surface, xrgb.data(), w * 4);
  std::vector<png_byte> rgb(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < xrgb.size(); ++i) {
    // The top byte is dropped: 0x00FF8040 becomes 255, 128, 64.
    rgb[i * 3] = static_cast<png_byte>(xrgb[i] >> 16);
    rgb[i * 3 + 1] = static_cast<png_byte>(xrgb[i] >> 8);
    rgb[i * 3 + 2] = static_cast<png_byte>(xrgb[i]);
  }

  const std::string temp = path + ".tmp";
  FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  volatile bool ok = false;  // survives libpng's longjmp
  // libpng reports errors by jumping back here with a nonzero value, which skips the block and
  // leaves ok false for the cleanup below.
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, rgb.data() + static_cast<size_t>(y) * w * 3);
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  // Closing flushes buffered data, so a write error may show only now; it must be checked before
  // the rename.
  if (std::fclose(file) != 0) ok = false;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}
