// 16-bit bit-field BMP files and the transparent copy of a picture into a row buffer.
#include "model/bmp_writer.h"

#include "platform/core/files.h"

namespace {

// Builds 16-bit BMP files in memory, byte by byte in little-endian order, and copies pictures into
// row buffers. EncodeBmp16 lays out headers, masks and rows, and WriteBmp16 passes the result to
// the file layer. The blit is separate and keeps its rows top first.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> EncodeBmp16(const SPixelImage& image) {
  const int width = image.width > 0 ? image.width : 0;
  const int height = image.height > 0 ? image.height : 0;
  const int stride = BmpStride(width);
  const uint32_t imageSize = uint32_t(height) * uint32_t(stride);
  std::vector<uint8_t> out;
  // The pixels start after 14 + 40 + 16 = 70 bytes of headers and masks. A 3 by 2 picture has rows
  // of 8 bytes, so its file takes 70 + 16 = 86.
  out.reserve(70 + imageSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, 70 + imageSize);
  Put16(out, 0);
  Put16(out, 0);
  Put32(out, 70);
  Put32(out, 40);
  Put32(out, uint32_t(width));
  Put32(out, uint32_t(height));
  Put16(out, 1);
  Put16(out, 16);
  Put32(out, 3);
  Put32(out, imageSize);
  for (int i = 0; i < 4; ++i) Put32(out, 0);
  Put32(out, 0xF800);
  Put32(out, 0x07E0);
  Put32(out, 0x001F);
  Put32(out, 0);
  // With too few pixels the picture is written in black at full size, so the sizes in the header
  // still hold and nothing is read past the end.
  const bool havePixels = image.pixels.size() >= size_t(width) * size_t(height);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) Put16(out, havePixels ? image.pixels[size_t(y) * width + x] : 0);
    for (int pad = width * 2; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

bool WriteBmp16(const std::string& path, const SPixelImage& image) {
  std::vector<uint8_t> bytes = EncodeBmp16(image);
  return WriteFileReplacing(path, bytes.data(), bytes.size());
}

void BlitSpriteIntoBuffer(const SPixelImage& source, std::vector<uint8_t>& buffer, int stride, int bufferHeight,
                          int byteOffset) {
  if (stride <= 0 || bufferHeight <= 0 || byteOffset < 0) return;
  if (source.pixels.size() < size_t(source.width) * size_t(source.height)) return;
  const uint16_t clear = source.keyed ? source.key : 0;
  for (int y = 0; y < source.height && y < bufferHeight; ++y) {
    size_t rowStart = size_t(y) * size_t(stride);
    if (rowStart + stride > buffer.size()) return;
    for (int x = 0; x < source.width; ++x) {
      uint16_t v = source.pixels[size_t(y) * source.width + x];
      if (v == clear) continue;
      long at = long(byteOffset) + 2L * x;
      // The offset is in bytes, two per pixel. Later pixels lie further right, so the rest of the
      // row can be skipped.
      if (at + 2 > stride) break;
      buffer[rowStart + at] = v & 0xFF;
      buffer[rowStart + at + 1] = v >> 8;
    }
  }
}
