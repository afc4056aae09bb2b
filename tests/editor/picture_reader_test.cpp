// BMP and JPEG decoding: known colours, and hostile files refused cleanly.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

#include "editor/core/bmp_reader.h"
#include "editor/core/jpeg_reader.h"
#include "editor/core/picture_file.h"
#include "tests/editor/temp_folder.h"

using namespace inkforge;

namespace {

// Overwrites two bytes in place, low byte first, so the buffer must already reach past at + 1.
// Put16(b, 28, 24) stores 0x18, 0x00.
void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = (v >> 8) & 0xFF;
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// A BMP with a 40-byte header; rows given bottom-up already padded.
std::vector<uint8_t> MakeBmp(int w, int h, int bits, uint32_t compression, const std::vector<uint8_t>& extra,
                             const std::vector<uint8_t>& pixels) {
  // The 14-byte file header and the 40-byte info header together, zeroed so that fields not set
  // below read as 0.
  std::vector<uint8_t> b(54, 0);
  b[0] = 'B', b[1] = 'M';
  // The pixels start behind whatever extra holds: at 54 without it, at 62 behind an 8-byte
  // palette, at 66 behind 12 bytes of masks.
  Put32(b, 10, static_cast<uint32_t>(54 + extra.size()));
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<uint32_t>(w));
  Put32(b, 22, static_cast<uint32_t>(h));
  Put16(b, 26, 1);
  Put16(b, 28, static_cast<uint32_t>(bits));
  Put32(b, 30, compression);
  for (uint8_t v : extra) b.push_back(v);
  for (uint8_t v : pixels) b.push_back(v);
  // The file size is known only after both appends, so this field comes last.
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  return b;
}

// Encodes a picture of one flat colour in memory. The channel count comes from pixel.size(), so it
// must suit the colour space: 1 for grey, 3 for RGB, 4 for CMYK.
std::vector<uint8_t> MakeJpeg(int w, int h, J_COLOR_SPACE space, const std::vector<uint8_t>& pixel) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  // The error handler has to be in place before jpeg_create_compress, which may already report
  // through it.
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  // The library allocates this buffer and may replace it while it grows, so mem and size are final
  // only after jpeg_finish_compress, and the caller frees mem.
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = w;
  c.image_height = h;
  c.input_components = static_cast<int>(pixel.size());
  c.in_color_space = space;
  // The defaults depend on in_color_space, so that is set first; the quality follows because this
  // call would reset it.
  jpeg_set_defaults(&c);
  // Quality 100 keeps the loss down to rounding, small enough for the tolerance in Near.
  jpeg_set_quality(&c, 100, TRUE);
  jpeg_start_compress(&c, TRUE);
  std::vector<uint8_t> row;
  for (int x = 0; x < w; ++x) row.insert(row.end(), pixel.begin(), pixel.end());
  while (c.next_scanline < c.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  std::vector<uint8_t> out(mem, mem + size);
  jpeg_destroy_compress(&c);
  free(mem);
  return out;
}

// Compares each channel by itself and ignores the top byte. With the default tolerance, 0xC8
// against 0xC2 passes (6 apart) and against 0xC1 fails.
bool Near(uint32_t rgb, uint32_t want, int tolerance = 6) {
  for (int s = 0; s < 24; s += 8) {
    int a = (rgb >> s) & 0xFF, b = (want >> s) & 0xFF;
    if (std::abs(a - b) > tolerance) return false;
  }
  return true;
}

}  // namespace

TEST(BmpReader, DecodesEachDepthToKnownColours) {
  // 2 x 2, bottom-up: the bottom row first.
  auto bmp24 = MakeBmp(2, 2, 24, 0, {}, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0x56, 0x34, 0x12, 0, 0});
  // Palette entries are blue, green, red and an unused byte: index 0 is black, index 1 white.
  std::vector<uint8_t> palette = {0, 0, 0, 0, 255, 255, 255, 0};
  // Two one-byte pixels are padded to a 4-byte row. The bottom row {1, 0} is white, black and the
  // top row {0, 1} black, white.
  auto bmp8 = MakeBmp(2, 2, 8, 0, palette, {1, 0, 0, 0, 0, 1, 0, 0});
  // The leftmost pixel is the highest bit: 0x80 starts with bits 1, 0 and 0x40 with 0, 1, giving
  // the same picture as bmp8.
  auto bmp1 = MakeBmp(2, 2, 1, 0, palette, {0x80, 0, 0, 0, 0x40, 0, 0, 0});
  // A count of 0 would mean the full 256 entries, 1024 bytes, which this file does not hold.
  Put32(bmp8, 46, 2);  // two palette colours stored
  Put32(bmp1, 46, 2);
  // Read low byte first, the masks are 0xF800, 0x07E0 and 0x001F; compression 3 announces them.
  std::vector<uint8_t> masks = {0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0};
  // The pixels are 0xF800 and 0x001F. A full five-bit field of 31 has to become 255, where a plain
  // shift by three would give 248.
  auto bmp16 = MakeBmp(2, 1, 16, 3, masks, {0x00, 0xF8, 0x1F, 0x00});
  auto bmp32 = MakeBmp(1, 1, 32, 0, {}, {0x56, 0x34, 0x12, 0});
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    std::vector<uint32_t> pixels;  // top row first
  } cases[] = {
      {"24 bits", bmp24, {0x0000FF, 0x123456, 0xFF0000, 0x00FF00}},
      {"8 bits", bmp8, {0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000}},
      {"1 bit", bmp1, {0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000}},
      {"16 bits, 5-6-5 fields", bmp16, {0xFF0000, 0x0000FF}},
      {"32 bits", bmp32, {0x123456}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPicture p;
    ASSERT_EQ(ReadBmp(c.bytes.data(), c.bytes.size(), p), "");
    EXPECT_EQ(p.pixels, c.pixels);
  }
}

TEST(BmpReader, RefusesDamagedFilesAndLeavesThePictureAlone) {
  auto good = MakeBmp(2, 2, 24, 0, {}, std::vector<uint8_t>(16, 0x80));
  // The lost byte is only padding of the top row, and the file must still be refused.
  std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
  // The pixels would need 3 * 10^10 bytes, more than 32 bits can count.
  auto huge = MakeBmp(100000, 100000, 24, 0, {}, {});
  // A row of 30001 * 3 = 90003 bytes pads to 90004, so the data is complete and only the
  // dimensions can be the reason to refuse.
  auto wideAndFlat = MakeBmp(30001, 1, 24, 0, {}, std::vector<uint8_t>(90004, 0));
  auto rle = MakeBmp(2, 2, 8, 1, std::vector<uint8_t>(8, 0), {0, 1});
  // A width of 0 needs no pixel bytes, so a check of the data length alone would let it pass.
  auto zero = MakeBmp(0, 2, 24, 0, {}, {});
  auto badPalette = MakeBmp(2, 2, 8, 0, {}, {});
  std::vector<uint8_t> offsetPastEnd = good;
  // Added to the 16 pixel bytes in 32 bits, this offset wraps to 0 and would seem to lie inside
  // the file.
  Put32(offsetPastEnd, 10, 0xFFFFFFF0u);
  std::vector<uint8_t> headerPastEnd = good;
  Put32(headerPastEnd, 14, 0xFFFFFFF0u);
  for (const auto& bytes : {truncated, huge, wideAndFlat, rle, zero, badPalette, offsetPastEnd, headerPastEnd,
                            std::vector<uint8_t>{'B', 'M'}}) {
    // A picture with one known pixel shows whether a refused file has touched the caller's data.
    TPicture p{1, 1, {0xABCDEF}};
    EXPECT_NE(ReadBmp(bytes.data(), bytes.size(), p), "");
    EXPECT_EQ(p.pixels, std::vector<uint32_t>{0xABCDEF});
  }
}

TEST(JpegReader, DecodesRgbGreyAndCmyk) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    uint32_t colour;
  } cases[] = {
      {"RGB", MakeJpeg(16, 8, JCS_RGB, {200, 100, 50}), 0xC86432},
      {"grey", MakeJpeg(8, 8, JCS_GRAYSCALE, {77}), 0x4D4D4D},
      // Written with the Adobe marker, so inverted: 255 is no ink, 0 full ink.
      {"CMYK", MakeJpeg(8, 8, JCS_CMYK, {255, 0, 255, 255}), 0xFF00FF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPicture p;
    ASSERT_EQ(JpegToBitmap(c.bytes.data(), c.bytes.size(), p), "");
    EXPECT_EQ(p.width * p.height, static_cast<int>(p.pixels.size()));
    // The picture is flat, so the first and last pixel must both match; the last one also shows
    // that decoding reached the final row.
    EXPECT_TRUE(Near(p.pixels[0], c.colour)) << std::hex << p.pixels[0];
    EXPECT_TRUE(Near(p.pixels.back(), c.colour)) << std::hex << p.pixels.back();
  }
}

TEST(JpegReader, RefusesDamagedTruncatedAndHugePictures) {
  auto good = MakeJpeg(64, 64, JCS_RGB, {10, 20, 30});
  std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  // These 20 bytes are the start marker (2) and the JFIF segment (18), so the picture's size is
  // never reached.
  std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 20);
  std::vector<uint8_t> garbage = good;
  for (size_t i = 100; i < garbage.size(); ++i) garbage[i] = 0xFF;  // only markers, no data
  std::vector<uint8_t> huge = good;
  for (size_t i = 0; i + 8 < huge.size(); ++i)
    if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {  // the frame header: height and width
      // Behind the marker come two length bytes and one precision byte, then height and width,
      // high byte first: 0x7530 is 30000. The compressed data still belongs to 64 x 64.
      huge[i + 5] = 0x75, huge[i + 6] = 0x30, huge[i + 7] = 0x75, huge[i + 8] = 0x30;  // 30000 x 30000
      break;
    }
  for (const auto& bytes : {truncated, headerOnly, garbage, huge, std::vector<uint8_t>{0xFF, 0xD8, 0xFF}}) {
    TPicture p{1, 1, {0xABCDEF}};
    EXPECT_NE(JpegToBitmap(bytes.data(), bytes.size(), p), "");
    EXPECT_EQ(p.pixels, std::vector<uint32_t>{0xABCDEF});
  }
}

// A valid greyscale progressive picture of some 700 scans: every coefficient sent one bit at a time.
std::vector<uint8_t> ManyScanJpeg() {
  std::vector<jpeg_scan_info> scans;
  // Ss to Se is the range of coefficients in a scan, Al the lowest bit it sends, and Ah the Al of
  // the scan before, or 0 for a first scan.
  auto add = [&](int ss, int se, int ah, int al) {
    jpeg_scan_info s{};
    s.comps_in_scan = 1;
    s.component_index[0] = 0;
    s.Ss = ss, s.Se = se, s.Ah = ah, s.Al = al;
    scans.push_back(s);
  };
  add(0, 0, 0, 10);
  for (int a = 10; a >= 1; --a) add(0, 0, a, a - 1);
  // Progressive scans may not mix coefficient 0 with the others, so it has its own scans above.
  // Each of the 64 takes 1 + 10 scans, 704 in all.
  for (int k = 1; k < 64; ++k) {
    add(k, k, 0, 10);
    for (int a = 10; a >= 1; --a) add(k, k, a, a - 1);
  }
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = 8;
  c.image_height = 8;
  c.input_components = 1;
  c.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&c);
  // Set after jpeg_set_defaults, which clears the script. The library keeps only the pointer, so
  // scans must live until compression is finished.
  c.scan_info = scans.data();
  c.num_scans = static_cast<int>(scans.size());
  jpeg_start_compress(&c, TRUE);
  std::vector<uint8_t> row(8, 100);
  while (c.next_scanline < c.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  std::vector<uint8_t> out(mem, mem + size);
  jpeg_destroy_compress(&c);
  free(mem);
  return out;
}

TEST(JpegReader, RefusesPicturesWithHundredsOfScans) {
  auto bytes = ManyScanJpeg();
  TPicture p;
  // The file is valid and just 8 x 8, so neither damage nor size explains the refusal.
  EXPECT_NE(JpegToBitmap(bytes.data(), bytes.size(), p), "");
  EXPECT_EQ(p.width, 0);
}

TEST(PictureFile, KindFollowsTheExtension) {
  TempFolder dir;
  auto jpeg = MakeJpeg(4, 4, JCS_RGB, {0, 0, 0});
  // The upper-case extension must count as a JPEG too.
  dir.Write("photo.JPG", std::string(jpeg.begin(), jpeg.end()));
  dir.Write("photo.bmp", std::string(jpeg.begin(), jpeg.end()));  // a JPEG named .bmp is not a BMP
  dir.Write("photo.ico", "whatever");
  TPicture p;
  EXPECT_EQ(LoadPictureFile(dir.File("photo.JPG"), p), "");
  EXPECT_EQ(p.width, 4);
  EXPECT_NE(LoadPictureFile(dir.File("photo.bmp"), p), "");
  EXPECT_NE(LoadPictureFile(dir.File("photo.ico"), p), "");
  EXPECT_NE(LoadPictureFile(dir.File("missing.jpg"), p), "");
}
