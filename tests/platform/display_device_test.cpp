// The flipping in-memory display, the present conversion through the gamma ramp, and PNG output.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "platform/core/present_converter.h"
#include "platform/headless/headless_display.h"

namespace {

// The display tests drive a headless display through flips, busy and lost surfaces, refused sizes
// and a failed open, checking after each step what a caller would see. The converter tests turn
// 16-bit pixels into 32-bit ones through a gamma ramp, first one by one against known colours,
// then as whole frames against the single-pixel result. The last test saves a back buffer to disk
// and reads the image header back.
TEST(MemoryDisplay, BackBufferHoldsTheFrameOfTwoFlipsAgo) {
  SHeadlessDisplay display;
  ASSERT_TRUE(display.Open(8, 4));
  SSurface* back = display.BackBuffer();
  SSurface* front = display.Primary();
  back->Fill(1);
  ASSERT_EQ(display.Flip(), SFlipResult::Ok);
  back->Fill(2);
  ASSERT_EQ(display.Flip(), SFlipResult::Ok);
  EXPECT_EQ(display.Primary(), front);  // the same objects, their pixels exchanged
  EXPECT_EQ(display.BackBuffer(), back);
  EXPECT_EQ(front->PixelAt(0, 0), 2);
  EXPECT_EQ(back->PixelAt(0, 0), 1);
  EXPECT_EQ(display.flips, 2);
}

TEST(MemoryDisplay, BusyFlipsAndLoss) {
  SHeadlessDisplay display;
  ASSERT_TRUE(display.Open(8, 4));
  // Each busy flip uses up one of the count, so the third call is the first to succeed.
  display.busyFlips = 2;
  EXPECT_EQ(display.Flip(), SFlipResult::StillDrawing);
  EXPECT_EQ(display.Flip(), SFlipResult::StillDrawing);
  EXPECT_EQ(display.Flip(), SFlipResult::Ok);

  // After a loss a flip reports it, and flipping works again once RestorePrimary has succeeded.
  // The restore is made to fail first, to show that its failure reaches the caller.
  display.LoseSurfaces();
  EXPECT_EQ(display.Flip(), SFlipResult::SurfaceLost);
  display.Primary()->SetRestoreFails(true);
  EXPECT_FALSE(display.RestorePrimary());
  display.Primary()->SetRestoreFails(false);
  EXPECT_TRUE(display.RestorePrimary());
  EXPECT_EQ(display.Flip(), SFlipResult::Ok);
}

TEST(MemoryDisplay, OffscreenSurfacesOfImpossibleSizesAreRefused) {
  SHeadlessDisplay display;
  // The sizes cover a zero side, a negative one, a width one past the limit and a huge height
  // beside a valid width, so each side must be checked by itself.
  for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {SMemoryDisplay::kMaxSurfaceSide + 1, 1}, {1, 1 << 30}})
    EXPECT_EQ(display.CreateSurface(w, h), nullptr) << w << " x " << h;
  // The caller owns the surface it gets and has to free it.
  std::unique_ptr<SSurface> ok(display.CreateSurface(165, 132));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->Width(), 165);
}

TEST(MemoryDisplay, OpenFailureIsReported) {
  SHeadlessDisplay display;
  display.failOpen = true;
  EXPECT_FALSE(display.Open(800, 600));
  EXPECT_FALSE(display.LastError().empty());
  EXPECT_EQ(display.BackBuffer(), nullptr);
}

TEST(PresentConverter, WidensChannelsAndAppliesTheRamp) {
  SPresentConverter converter;
  converter.SetRamp(SGammaRamp::Identity());
  EXPECT_EQ(converter.ConvertPixel(0xFFFF), 0xFFFFFFu & 0xFFFFFF);
  EXPECT_EQ(converter.ConvertPixel(0xF800), 0xFF0000u);
  EXPECT_EQ(converter.ConvertPixel(0x07E0), 0x00FF00u);
  EXPECT_EQ(converter.ConvertPixel(0x001F), 0x0000FFu);
  // A plain shift would give 0x80 in each channel. Widening must also fill the low bits, so that
  // full scale reaches 0xFF: 16 becomes 0x84 and 32 becomes 0x82.
  EXPECT_EQ(converter.ConvertPixel(0x8410), 0x848284u);  // 16/32 red and blue, 32/64 green

  SGammaRamp half = SGammaRamp::Identity();
  for (int i = 0; i < 256; ++i) {
    half.red[i] = static_cast<uint16_t>(half.red[i] / 2);
    half.green[i] = 0;
  }
  converter.SetRamp(half);
  // White uses the last entry of each channel: red is halved to 0x7F, green is zeroed and blue
  // keeps 0xFF.
  EXPECT_EQ(converter.ConvertPixel(0xFFFF), 0x7F00FFu);

  SSurface s(3, 2);
  s.Fill(0x001F);
  std::vector<uint32_t> out(4 * 2, 0xDEADBEEF);
  // The row length is given in bytes: four pixels of four bytes for a surface three wide. So
  // out[3] is padding that must stay untouched, and out[6] is the last pixel of the second row.
  converter.Convert(s, out.data(), 4 * 4);  // destination rows longer than the surface's
  EXPECT_EQ(out[0], 0x0000FFu);
  EXPECT_EQ(out[2], 0x0000FFu);
  EXPECT_EQ(out[3], 0xDEADBEEFu);
  EXPECT_EQ(out[6], 0x0000FFu);
}

// The whole-frame conversion gives every 16-bit value what ConvertPixel gives it, through an uneven ramp, in
// rows whose width is no multiple of the vector step, and follows a ramp that changes back and forth.
TEST(PresentConverter, FramesConvertEveryPixelValueAsOnePixelDoes) {
  SGammaRamp uneven = SGammaRamp::Identity();
  for (int i = 0; i < 256; ++i) {
    // Red runs backwards from 65535 to 0, as 255 * 257 is 65535. With a different curve for each
    // channel, a swapped channel or table shows up as a wrong colour.
    uneven.red[i] = static_cast<uint16_t>(65535 - i * 257);
    uneven.green[i] = static_cast<uint16_t>((i * 7919) % 65536);
    uneven.blue[i] = static_cast<uint16_t>(i * i);
  }
  SSurface s(257, 256);  // every value once, and 255 more
  // The pitch comes back in bytes, so it is halved below to step through 16-bit pixels.
  int pitch = 0;
  uint16_t* p = s.Lock(&pitch);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 257; ++x) p[y * (pitch / 2) + x] = static_cast<uint16_t>(y * 257 + x);
  SPresentConverter converter;
  // One converter lives through all three ramps while a fresh one is made for each, so a table
  // left over from the previous ramp would show as a difference.
  for (const SGammaRamp& ramp : {uneven, SGammaRamp::Identity(), uneven}) {
    converter.SetRamp(ramp);
    SPresentConverter fresh;
    fresh.SetRamp(ramp);
    std::vector<uint32_t> out(257 * 256);
    converter.Convert(s, out.data(), 257 * 4);
    // Mismatches are counted and checked once, as a broken conversion would otherwise print tens
    // of thousands of failures.
    int wrong = 0;
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 257; ++x) wrong += out[y * 257 + x] != fresh.ConvertPixel(p[y * (pitch / 2) + x]);
    EXPECT_EQ(wrong, 0);
  }
}

TEST(HeadlessDisplay, WritesFramesAsPng) {
  SHeadlessDisplay display;
  ASSERT_TRUE(display.Open(16, 8));
  display.BackBuffer()->Fill(0xF800);
  const std::string path = testing::TempDir() + "frame_test.png";
  ASSERT_TRUE(display.SaveBackPng(path));
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), {});
  // Fatal, because the header bytes up to index 23 are read below.
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
  // An eight-byte signature, the chunk length and the chunk type come before the width, which
  // fills bytes 16 to 19; the height follows in 20 to 23. Both values are below 256, so the last
  // byte of each is enough.
  EXPECT_EQ(bytes[19], 16);  // width, big-endian, in the IHDR chunk
  EXPECT_EQ(bytes[23], 8);
  std::remove(path.c_str());
  EXPECT_FALSE(display.SaveBackPng("/nonexistent-folder/frame.png"));
}

}  // namespace
