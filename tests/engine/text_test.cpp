// Text and line drawing: number formats, layout through extents, a few pixels, and the style reset.
#include "engine/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "engine/display.h"
#include "engine/spill_record.h"
#include "platform/core/surface.h"
#include "platform/headless/headless_platform.h"

namespace {
TEST(TextFormat, GroupsInThreesWithoutTheLocale) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } floats[] = {
      {1234567.891, 2, "1,234,567.89"}, {1234567.891, 0, "1,234,568"}, {-5, 0, "-5"}, {0, 2, "0.00"},
      {999.995, 2, "1,000.00"},         {-1234.5, 2, "-1,234.50"},    {1e9, 2, "1,000,000,000.00"},
      {123456789012.0, 0, "123,456,789,012"}, {0.5, 0, "1"}, {-0.001, 2, "0.00"}, {12, 3, "12.000"}, {7.25, 8, "7.25000000"},
  };
  for (const auto& c : floats) EXPECT_EQ(FormatFloat(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
  EXPECT_EQ(FormatInt(-1234567, 0), "-1,234,567");
  EXPECT_EQ(FormatInt(5, 2), "5.00");
  EXPECT_EQ(FormatInt(INT_MIN, 0), "-2,147,483,648");
  EXPECT_EQ(FormatInt(999, 0), "999");
  EXPECT_EQ(FormatMoney(0), "$0.00");
  EXPECT_EQ(FormatMoney(-1234.5f), "$-1,234.50");
  EXPECT_EQ(FormatMoney(2e9f), "$2,000,000,000.00");
}

// The 21 colours as COLORREF values (0x00BBGGRR), and how they reach the 16-bit display.
TEST(TextPalette, HoldsTheGamesColours) {
  const uint32_t expected[kTextColourCount] = {
      0x000000, 0x0000FF, 0x00FF00, 0x8000FF, 0xFF0000, 0x80FFFF, 0x0080FF, 0xC0C0C0, 0x80FF80, 0xFF8080, 0xFFFFFF,
      0x000000, 0x3188BF, 0x31BCBF, 0x37BF87, 0xBF3337, 0xBF8537, 0xB3BF31, 0xBF33A0, 0x9A30BF, 0x3130BF,
  };
  for (int i = 0; i < kTextColourCount; ++i) EXPECT_EQ(gTextPalette[i], expected[i]) << i;
  EXPECT_EQ(PaletteColour565(1), 0xF800);  // 0x0000FF is pure red
  EXPECT_EQ(PaletteColour565(4), 0x001F);  // 0xFF0000 is pure blue
  EXPECT_EQ(PaletteColour565(9), 0x841F);  // light blue: red and green 0x80, blue 0xFF
}

class Text : public testing::Test {
 protected:
  Text() {
    gPlatform = &backend_.platform;
    EXPECT_TRUE(InitDisplay());
    gBackBuffer->Fill(kGround);
  }
  ~Text() override {
    ReleaseDisplay();
    gPlatform = nullptr;
  }
  uint16_t Pixel(int x, int y) const { return gBackBuffer->PixelAt(x, y); }
  int Count(const SRect& r, uint16_t colour) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += Pixel(x, y) == colour;
    return n;
  }
  // Left and right inked columns (anything but the ground) within a rectangle; -1 when none.
  std::pair<int, int> InkColumns(const SRect& r) const {
    int left = -1, right = -1;
    for (int x = r.left; x < r.right; ++x)
      for (int y = r.top; y < r.bottom; ++y)
        if (Pixel(x, y) != kGround) {
          if (left < 0) left = x;
          right = x;
          break;
        }
    return {left, right};
  }
  static constexpr uint16_t kGround = 0x7BEF;  // mid grey
  SHeadlessPlatform backend_;
};

TEST_F(Text, FontsHaveTheirCellHeights) {
  const int heights[kFontCount] = {22, 16, 12, 16};
  for (int font = 0; font < kFontCount; ++font) {
    const SRect r = MeasureTextInRect("Hg", SRect{0, 0, 800, 600}, 0, font);
    EXPECT_EQ(r.bottom - r.top, heights[font]) << font;
  }
  SetTextStyle(3, 0, 11);
  const int bold = GetTextWidth("Rumorvale");
  SetTextStyle(1, 0, 11);
  EXPECT_GT(bold, GetTextWidth("Rumorvale"));
}

TEST_F(Text, WhiteTextGetsABlackShadowOtherColoursDoNot) {
  const SRect r{10, 10, 300, 40};
  DrawTextInRect("Shadowed", r, DT_LEFT, 0, kTextWhite, kTransparentBackground);
  EXPECT_GT(Count(SRect{0, 0, 310, 45}, 0xFFFF), 0);
  EXPECT_GT(Count(SRect{0, 0, 310, 45}, 0x0000), 0);
  // The shadow sits one pixel left and one down: ink reaches column 9 only through it.
  DrawTextInRect("Plain", SRect{10, 100, 300, 130}, DT_LEFT, 0, 4, kTransparentBackground);
  EXPECT_EQ(Count(SRect{0, 95, 310, 135}, 0x0000), 0);
  EXPECT_GT(Count(SRect{0, 95, 310, 135}, PaletteColour565(4)), 0);
}

TEST_F(Text, OpaqueBackgroundsFillTheTextCell) {
  DrawTextInRect("Box", SRect{10, 10, 300, 40}, DT_LEFT, 1, 0, 5);
  EXPECT_EQ(Pixel(10, 10), PaletteColour565(5));   // top-left of the cell
  EXPECT_EQ(Pixel(10, 25), PaletteColour565(5));   // bottom row of the 16-pixel cell
  EXPECT_EQ(Pixel(10, 26), kGround);               // below the cell
  EXPECT_EQ(Pixel(200, 12), kGround);              // beside the text
  DrawTextInRect("Box", SRect{10, 100, 300, 140}, DT_LEFT, 1, 0, kTransparentBackground);
  EXPECT_EQ(Pixel(10, 100), kGround);
}

TEST_F(Text, AlignmentWithinTheRectangle) {
  const SRect left{100, 10, 400, 40}, centre{100, 50, 400, 80}, right{100, 90, 400, 120};
  DrawTextInRect("Align me", left, DT_LEFT, 1, 0, 11);
  DrawTextInRect("Align me", centre, DT_CENTER, 1, 0, 11);
  DrawTextInRect("Align me", right, DT_RIGHT, 1, 0, 11);
  const auto [l0, l1] = InkColumns(left);
  const auto [c0, c1] = InkColumns(centre);
  const auto [r0, r1] = InkColumns(right);
  EXPECT_LE(l0 - left.left, 2);
  EXPECT_LE(right.right - 1 - r1, 2);
  EXPECT_NEAR((c0 - centre.left) - (centre.right - 1 - c1), 0, 3);
  // Vertical centring needs a single line.
  const SRect box{500, 10, 700, 110};
  DrawTextInRect("Middle", box, DT_SINGLELINE | DT_VCENTER, 1, 0, 5);
  EXPECT_EQ(Pixel(500, 52), PaletteColour565(5));
  EXPECT_EQ(Pixel(500, 20), kGround);
  DrawTextInRect("Top", SRect{500, 200, 700, 300}, DT_VCENTER, 1, 0, 5);
  EXPECT_EQ(Pixel(500, 200), PaletteColour565(5));
}

TEST_F(Text, LayoutOfBreaksEllipsisAndAmpersands) {
  SetTextStyle(1, 0, 11);
  const int wide = GetTextWidth("one two three four five six seven");
  const SRect narrow{0, 0, wide / 2, 200};
  EXPECT_EQ(MeasureTextInRect("one two three four five six seven", narrow, 0, 1).bottom, 16);
  const SRect wrapped = MeasureTextInRect("one two three four five six seven", narrow, DT_WORDBREAK, 1);
  EXPECT_GE(wrapped.bottom, 32);
  EXPECT_LE(wrapped.right, narrow.right);
  EXPECT_EQ(MeasureTextInRect("first\nsecond", SRect{0, 0, 400, 100}, 0, 1).bottom, 32);
  EXPECT_EQ(MeasureTextInRect("first\nsecond", SRect{0, 0, 400, 100}, DT_SINGLELINE, 1).bottom, 16);
  // Word ellipsis: a line wider than the rectangle, and more lines than it holds, end in "...".
  const SRect small{0, 0, wide / 3, 16};
  const SRect cut = MeasureTextInRect("one two three four five six seven", small, DT_WORD_ELLIPSIS, 1);
  EXPECT_LE(cut.right, small.right);
  const SRect twoLines{0, 0, wide / 2, 33};
  EXPECT_EQ(MeasureTextInRect("one two three four five six seven eight nine ten", twoLines,
                              DT_WORDBREAK | DT_WORD_ELLIPSIS, 1).bottom, 32);
  StartTextRecord();
  DrawTextInRect("one two three four five six seven", small, DT_WORD_ELLIPSIS, 1, 0, 11);
  EXPECT_EQ(TakeTextRecord().size(), 1u);
  // "&&" shows "&"; a lone "&" marks the next letter and is not shown.
  EXPECT_EQ(MeasureTextInRect("Q&&A", SRect{0, 0, 400, 50}, 0, 1).right, GetTextWidth("Q&A"));
  EXPECT_EQ(MeasureTextInRect("&File", SRect{0, 0, 400, 50}, 0, 1).right, GetTextWidth("File"));
  EXPECT_EQ(MeasureTextInRect("Q&&A", SRect{0, 0, 400, 50}, DT_NOPREFIX, 1).right, GetTextWidth("Q&&A"));
  // Windows-1252 punctuation has glyphs of its own.
  EXPECT_GT(GetTextWidth("\x92"), 0);
  EXPECT_GT(GetTextWidth("\x96"), 0);
  EXPECT_NE(GetTextWidth("\x93quoted\x94"), GetTextWidth("quoted"));
}

TEST_F(Text, WrapToWidthBreaksOnceAtASpace) {
  SetTextStyle(2, 0, 11);
  const std::string text = "Mayor caught feeding pigeons in secret at midnight";
  const int full = GetTextWidth(text.c_str());
  EXPECT_EQ(WrapTextToWidth(text.c_str(), SRect{0, 0, full, 10}, 0), text);  // fits: unchanged
  const SRect half{0, 0, full / 2, 10};
  const std::string wrapped = WrapTextToWidth(text.c_str(), half, 0);
  ASSERT_EQ(std::count(wrapped.begin(), wrapped.end(), '\n'), 1);
  const size_t at = wrapped.find('\n');
  EXPECT_EQ(text[at], ' ');
  EXPECT_LE(GetTextWidth(wrapped.substr(0, at).c_str()), full / 2);
  // The longest first line that fits: the next word would not.
  const size_t next = text.find(' ', at + 1);
  EXPECT_GT(GetTextWidth(text.substr(0, next).c_str()), full / 2);
  // The margin widens the limit.
  EXPECT_EQ(WrapTextToWidth(text.c_str(), SRect{0, 0, full - 20, 10}, 20), text);
  // No space, or a limit narrower than any letter: no hang, no break inside a word.
  EXPECT_EQ(WrapTextToWidth("Supercalifragilistic", SRect{0, 0, 10, 10}, 0), "Supercalifragilistic");
  EXPECT_EQ(WrapTextToWidth("ab cd", SRect{0, 0, 0, 10}, 0), "ab\ncd");
}

TEST_F(Text, StyleIsResetAfterEveryBlit) {
  SetTextStyle(3, 4, 5);
  EXPECT_EQ(gTextStyle.font, 3);
  SSurface picture(2, 2);
  BlitToBackBuffer(0, 0, &picture, SRect{0, 0, 2, 2}, false);
  EXPECT_EQ(gBackBufferDCHeld, 0);
  EXPECT_EQ(gTextStyle.font, 1);
  EXPECT_EQ(gTextStyle.textColour, 0);
  EXPECT_EQ(gTextStyle.background, kTransparentBackground);
  // The next call starts from font 1 again.
  SetTextStyle(0, 0, 11);
  const int large = GetTextWidth("Width");
  ClearScreen(1);
  EXPECT_LT(GetTextWidth("Width"), large);
  EXPECT_EQ(gBackBufferDCHeld, 1);
}

TEST_F(Text, LinesLeaveOutTheirEndPoint) {
  DrawLine(10, 10, 20, 10, 1, 0);
  EXPECT_EQ(Count(SRect{0, 0, 40, 20}, PaletteColour565(1)), 10);
  EXPECT_EQ(Pixel(20, 10), kGround);
  DrawLine(10, 30, 20, 30, 2, 1);  // two pixels thick
  EXPECT_EQ(Count(SRect{0, 25, 40, 35}, PaletteColour565(2)), 20);
  const SPoint points[] = {{100, 100}, {110, 100}, {110, 110}};
  DrawPolyline(points, 3, 4, 0);
  EXPECT_EQ(Count(SRect{90, 90, 120, 120}, PaletteColour565(4)), 20);
  EXPECT_EQ(Pixel(110, 110), kGround);
  DrawLine(-50, 5, 850, 5, 4, 0);  // clipped to the screen, no harm outside it
  EXPECT_EQ(Pixel(0, 5), PaletteColour565(4));
  EXPECT_EQ(gTextStyle.lineColour, 4);
}
// The spill record: what it reports of each kind of text, and what it lets pass.
TEST_F(Text, TheSpillRecordTellsTextsThatLeaveTheirPlace) {
  struct Case {
    const char* name;
    const char* text;
    SRect rect;
    uint32_t format;
    int font;
    const char* why;  // null: no spill
  };
  const Case cases[] = {
      {"fits", "Pages", {10, 10, 200, 30}, DT_LEFT, 1, nullptr},
      {"runs past the right edge", "Newspaper", {10, 10, 40, 30}, DT_LEFT, 1, "past the edge"},
      {"a right-aligned figure reaches left of its cell", "100", {10, 10, 22, 30}, DT_RIGHT | DT_SINGLELINE, 1,
       "past the edge"},
      {"unclipped still counts", "Newspaper", {10, 10, 40, 30}, DT_LEFT | DT_NOCLIP, 1, "past the edge"},
      {"a second line below the rectangle", "Two words", {10, 10, 60, 26}, DT_WORDBREAK, 1, "past the edge"},
      {"a word cut across lines", "Extraordinarily", {10, 10, 40, 100}, DT_WORDBREAK, 1, "word cut"},
      {"an ellipsis keeps a long line inside", "Newspaper headline", {10, 10, 60, 30},
       DT_SINGLELINE | DT_END_ELLIPSIS, 1, nullptr},
      {"measuring draws nothing", "Newspaper", {10, 10, 40, 30}, DT_CALCRECT, 1, nullptr},
      {"an empty text", "", {10, 10, 11, 11}, DT_LEFT, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartSpillRecord();
    DrawTextInRect(c.text, c.rect, c.format, c.font, 0, kTransparentBackground);
    const std::vector<SSpill> spills = TakeSpillRecord();
    StopSpillRecord();
    if (!c.why) {
      EXPECT_TRUE(spills.empty()) << spills.front().why;
    } else {
      ASSERT_EQ(spills.size(), 1u);
      EXPECT_EQ(spills[0].why, c.why);
      EXPECT_EQ(spills[0].place, c.rect);
    }
  }
  // Off, nothing is kept.
  DrawTextInRect("Newspaper", SRect{10, 10, 40, 30}, DT_LEFT, 1, 0, kTransparentBackground);
  StartSpillRecord();
  EXPECT_TRUE(TakeSpillRecord().empty());
  StopSpillRecord();
}

TEST_F(Text, TheSpillRecordTellsTextsThatRunTogether) {
  StartSpillRecord();
  // Two figures side by side with less than a space between them, then with room.
  DrawTextInRect("10", SRect{100, 10, 117, 30}, DT_CENTER, 1, 0, kTransparentBackground);
  DrawTextInRect("10", SRect{117, 10, 134, 30}, DT_CENTER, 1, 0, kTransparentBackground);
  DrawTextInRect("10", SRect{200, 10, 217, 30}, DT_CENTER, 1, 0, kTransparentBackground);
  DrawTextInRect("10", SRect{230, 10, 247, 30}, DT_CENTER, 1, 0, kTransparentBackground);
  std::vector<SSpill> spills = TakeSpillRecord();
  ASSERT_EQ(spills.size(), 1u);
  EXPECT_EQ(spills[0].place, (SRect{117, 10, 134, 30}));
  // A picture drawn over the first text hides it: the next text there is alone; so is the next frame's.
  DrawTextInRect("Under", SRect{300, 10, 400, 30}, DT_LEFT, 1, 0, kTransparentBackground);
  SSurface* card = CreateOffscreenSurface(120, 30);
  ASSERT_NE(card, nullptr);
  BlitToBackBuffer(290, 5, card, SRect{0, 0, 120, 30}, false);
  DrawTextInRect("Over", SRect{300, 10, 400, 30}, DT_LEFT, 1, 0, kTransparentBackground);
  PresentFrame();
  DrawTextInRect("10", SRect{117, 10, 134, 30}, DT_CENTER, 1, 0, kTransparentBackground);
  EXPECT_TRUE(TakeSpillRecord().empty());
  ReleaseSurface(card);
  StopSpillRecord();
}

TEST_F(Text, FittedTextTakesTheSmallerFaceOnlyWhenItMustFit) {
  StartTextRecord();
  DrawIntFitted(7, SRect{10, 10, 27, 30}, DT_CENTER, 1, 2, 0, kTransparentBackground);
  DrawIntFitted(10, SRect{10, 10, 27, 30}, DT_CENTER, 1, 2, 0, kTransparentBackground);  // no pixel clear in 1
  DrawTextFitted("A long story that wraps", SRect{10, 40, 80, 200}, DT_WORDBREAK, 1, 2, 0, kTransparentBackground);
  DrawTextFitted("A long story that wraps", SRect{10, 40, 80, 60}, DT_WORDBREAK, 1, 2, 0, kTransparentBackground);
  const std::vector<SDrawnText> drawn = TakeTextRecord();
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].font, 1);
  EXPECT_EQ(drawn[1].font, 2);
  EXPECT_EQ(drawn[2].font, 1);
  EXPECT_EQ(drawn[3].font, 2);
}
}  // namespace

namespace {
// Every 16-bit value under the text somewhere: the blend is checked against all of them.
void PaintPattern(SSurface& surface) {
  int pitch = 0;
  uint16_t* p = surface.Lock(&pitch);
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      p[y * (pitch / 2) + x] = static_cast<uint16_t>((y * surface.Width() + x) * 40503u);
}

std::vector<uint16_t> Pixels(const SSurface& surface) {
  std::vector<uint16_t> out;
  for (int y = 0; y < surface.Height(); ++y)
    out.insert(out.end(), surface.Row(y), surface.Row(y) + surface.Width());
  return out;
}

// Texts of every kind the screens write: wrapped, clipped at the screen's edges, unclipped, opaque, with
// overlapping glyphs, ellipses, mnemonic marks and every font and several colours.
void DrawTable() {
  struct SCase {
    const char* text;
    SRect rect;
    uint32_t format;
    int font, colour, background;
  };
  const SCase cases[] = {
      {"Plain text on the page", {10, 10, 300, 40}, DT_LEFT, 1, 0, kTransparentBackground},
      {"White with its shadow", {10, 40, 300, 70}, DT_CENTER, 0, kTextWhite, kTransparentBackground},
      {"Wrapped over several lines of a narrow column of text", {20, 80, 120, 200}, DT_WORDBREAK, 2, 4, 11},
      {"Opaque boxes behind every line of a wrapped text", {200, 80, 290, 200}, DT_WORDBREAK | DT_CENTER, 3, 10, 7},
      {"ffffjjjj fj WW//\\\\ \xE9\xE8\xC7", {300, 10, 500, 40}, DT_LEFT, 0, 12, kTransparentBackground},
      {"Clipped at the left edge", {-30, 220, 200, 250}, DT_LEFT, 0, 10, kTransparentBackground},
      {"Clipped at the right edge of the screen", {700, 220, 900, 250}, DT_LEFT, 0, 15, 2},
      {"Below the bottom", {300, 590, 600, 640}, DT_LEFT, 0, 10, kTransparentBackground},
      {"No clip &Save && quit", {400, 300, 410, 310}, DT_NOCLIP, 1, 5, kTransparentBackground},
      {"An ellipsis ends a text too long for its rectangle", {10, 300, 150, 320}, DT_END_ELLIPSIS, 1, 10, 11},
      {"Centred", {10, 330, 790, 400}, DT_SINGLELINE | DT_CENTER | DT_VCENTER, 0, 20, 11},
      {"Right", {10, 400, 790, 440}, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, 2, 1, 8},
      {"Short", {795, 450, 800, 470}, DT_LEFT, 1, 10, 11},
      {"", {10, 450, 100, 470}, DT_LEFT, 1, 10, 3},
  };
  for (const SCase& c : cases) DrawTextInRect(c.text, c.rect, c.format, c.font, c.colour, c.background);
}
}  // namespace

TEST_F(Text, KeptLayoutsDrawTheSamePixelsAsLayingOutAgain) {
  SetTextCacheEnabled(false);
  PaintPattern(*gBackBuffer);
  DrawTable();
  const std::vector<uint16_t> uncached = Pixels(*gBackBuffer);
  SetTextCacheEnabled(true);
  for (int pass = 0; pass < 2; ++pass) {  // the first pass lays out and keeps, the second only blends
    PaintPattern(*gBackBuffer);
    DrawTable();
    EXPECT_EQ(Pixels(*gBackBuffer), uncached) << "pass " << pass;
  }
  // The same texts over other pixels and in another colour are blended afresh, not copied.
  gBackBuffer->Fill(kGround);
  DrawTextInRect("White with its shadow", {10, 40, 300, 70}, DT_CENTER, 0, 3, kTransparentBackground);
  const std::vector<uint16_t> cached = Pixels(*gBackBuffer);
  SetTextCacheEnabled(false);
  gBackBuffer->Fill(kGround);
  DrawTextInRect("White with its shadow", {10, 40, 300, 70}, DT_CENTER, 0, 3, kTransparentBackground);
  EXPECT_EQ(Pixels(*gBackBuffer), cached);
  SetTextCacheEnabled(true);
}
