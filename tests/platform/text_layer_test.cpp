// The platform's text layer and memory load: the font behind "Arial", Windows-1252 text, /proc/meminfo.
#include <gtest/gtest.h>

#include "platform/core/cp1252.h"
#include "platform/core/font_face.h"
#include "platform/core/memory_load.h"

namespace {
// The weight alone switches the file here: 0 leads to the regular face and 700 to the bold one.
// Only part of the path is compared, so the folder may differ between systems, but FindFontFile
// has to find both Liberation Sans files for the test to pass.
TEST(FontFace, ArialIsServedByLiberationSansAtTheCellHeight) {
  EXPECT_NE(FindFontFile("Arial", 0).find("LiberationSans-Regular"), std::string::npos);
  EXPECT_NE(FindFontFile("Arial", 700).find("LiberationSans-Bold"), std::string::npos);
  auto font = SFontFace::Open("Arial", 16, 0);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->CellHeight(), 16);
  EXPECT_EQ(font->Ascent(), 13);  // Arial's cell of 16: 13 above the baseline, 3 below
  EXPECT_GT(font->TextWidth("W"), font->TextWidth("i"));
  EXPECT_EQ(font->TextWidth(""), 0);
  EXPECT_EQ(font->TextWidth("\x01"), 0);  // control bytes draw nothing
}

TEST(FontFace, DrawsInsideItsClipOnly) {
  auto font = SFontFace::Open("Arial", 22, 0);
  ASSERT_TRUE(font);
  std::vector<uint16_t> pixels(40 * 30, 0);
  // The pitch is in bytes: 40 pixels of two bytes each make 80. Four capital Ms at this height are
  // far wider than the 18 pixels between x = 2 and the clip's exclusive right edge at 20, so the
  // text has to be cut.
  font->Draw(pixels.data(), 40 * 2, SRect{0, 0, 20, 30}, 2, 2, "MMMM", 0xFFFF);
  int inside = 0, outside = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) (x < 20 ? inside : outside) += pixels[static_cast<size_t>(y * 40 + x)] != 0;
  // Without this check a Draw that paints nothing would pass as well clipped.
  EXPECT_GT(inside, 0);
  EXPECT_EQ(outside, 0);
}

TEST(Cp1252, MapsTheGamesPunctuation) {
  EXPECT_EQ(Cp1252ToUnicode(0x92), U'\u2019');
  EXPECT_EQ(Cp1252ToUnicode(0x96), U'\u2013');
  EXPECT_EQ(Cp1252ToUnicode(0x93), U'\u201C');
  EXPECT_EQ(Cp1252ToUnicode(0xE9), U'\u00E9');
  EXPECT_EQ(Cp1252ToUnicode('A'), U'A');
  EXPECT_EQ(Utf8ToCp1252("it\xE2\x80\x99s \xE2\x80\x93 caf\xC3\xA9"), "it\x92s \x96 caf\xE9");
  EXPECT_EQ(Utf8ToCp1252("\xE2\x98\x83 \xC3"), "? ?");  // no such byte; a cut sequence
  EXPECT_EQ(Cp1252ToUtf8("it\x92s"), "it\xE2\x80\x99s");
}

TEST(MemoryLoad, ReadsTheShareInUse) {
  // MemAvailable wins over MemFree: (1000 - 250) * 100 / 1000 = 75, where free memory would give
  // 90.
  EXPECT_EQ(ParseMemoryLoad("MemTotal: 1000 kB\nMemFree: 100 kB\nMemAvailable: 250 kB\n"), 75);
  EXPECT_EQ(ParseMemoryLoad("MemTotal: 1000 kB\nMemFree: 400 kB\n"), 60);  // old kernels: free memory
  // A total of zero has no share to compute, so it reports -1 like unreadable text.
  EXPECT_EQ(ParseMemoryLoad("MemTotal: 0 kB\nMemAvailable: 0 kB\n"), -1);
  EXPECT_EQ(ParseMemoryLoad("garbage"), -1);
  const int load = GetMemoryLoad();
  EXPECT_GE(load, 0);
  EXPECT_LE(load, 100);
  SetMemoryLoadSource([] { return 97; });
  EXPECT_EQ(GetMemoryLoad(), 97);
  // The source set above outlives the test body, so the fixed 97 is taken out again.
  SetMemoryLoadSource(nullptr);
}
}  // namespace
