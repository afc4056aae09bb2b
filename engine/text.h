// Text, number and line drawing on the 16-bit back buffer: 21 palette colours, 42 pens, four fonts.
// Texts are Windows-1252 bytes. Colour 10 (white) always gets a black shadow one pixel left and down;
// background 11 means transparent. Rectangles are (left, top, right, bottom), right and bottom exclusive.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text_format.h"
#include "platform/core/rect.h"

// Layout flags of DrawTextInRect, with the values the game's tables use.
constexpr uint32_t DT_TOP = 0x0;
constexpr uint32_t DT_LEFT = 0x0;
constexpr uint32_t DT_CENTER = 0x1;
constexpr uint32_t DT_RIGHT = 0x2;
constexpr uint32_t DT_VCENTER = 0x4;  // with DT_SINGLELINE only
constexpr uint32_t DT_BOTTOM = 0x8;   // with DT_SINGLELINE only
constexpr uint32_t DT_WORDBREAK = 0x10;
constexpr uint32_t DT_SINGLELINE = 0x20;
constexpr uint32_t DT_EXPANDTABS = 0x40;
constexpr uint32_t DT_NOCLIP = 0x100;
constexpr uint32_t DT_CALCRECT = 0x400;
constexpr uint32_t DT_NOPREFIX = 0x800;
constexpr uint32_t DT_END_ELLIPSIS = 0x8000;
constexpr uint32_t DT_WORD_ELLIPSIS = 0x40000;

constexpr int kTextColourCount = 21;
constexpr int kTextWhite = 10;
constexpr int kTransparentBackground = 11;
constexpr int kFontCount = 4;

// The palette, 0x00BBGGRR.
extern const uint32_t gTextPalette[kTextColourCount];
// The palette colour as a 16-bit display pixel.
uint16_t PaletteColour565(int index);

struct STextStyle {
  int font = -1;
  int lineColour = -1;
  int background = -1;
  int textColour = -1;
};
extern STextStyle gTextStyle;

struct SPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// Loads the four fonts and sets the starting style. Safe to call again.
void InitTextDrawing();
// Text and lines draw on the display's back buffer. The first text call after a blit, fill or flip takes
// it (gBackBufferDCHeld) and starts from font 1, colour 0, transparent background; the display gives it
// back before its own operations (ReleaseBackBufferDC, which resets the style the same way).
void AcquireBackBufferDC();

void SetTextStyle(int font, int colour, int background);
void DrawTextInRect(const char* text, const SRect& rect, uint32_t format, int font, int colour, int background);
void DrawIntInRect(int value, const SRect& rect, uint32_t format, int decimals, int font, int colour,
                   int background);
void DrawFloatInRect(float value, const SRect& rect, uint32_t format, int decimals, int font, int colour,
                     int background);
// "$" before the grouped amount with 2 decimals: $-1,234.50 for a debt.
void DrawMoneyInRect(float value, const SRect& rect, uint32_t format, int font, int colour, int background);

// The same in font, or in smallerFont when the text does not fit the rectangle in font: a line (without
// DT_WORDBREAK) must leave a pixel clear on each side, so figures in narrow cells side by side never run
// together; wrapped text must not run below the rectangle. An ellipsis flag still ends what the smaller
// face cannot hold either.
void DrawTextFitted(const char* text, const SRect& rect, uint32_t format, int font, int smallerFont, int colour,
                    int background);
void DrawIntFitted(int value, const SRect& rect, uint32_t format, int font, int smallerFont, int colour,
                   int background);
void DrawMoneyFitted(float value, const SRect& rect, uint32_t format, int font, int smallerFont, int colour,
                     int background);
// Whether a line of text is no wider than width in font.
bool TextFitsWidth(const char* text, int width, int font);

// Width in pixels of the text in the current font (font 1 when no text was drawn since the last blit).
int GetTextWidth(const char* text);
// The pixel size DrawTextInRect would use for text in a rectangle (DT_CALCRECT without drawing).
SRect MeasureTextInRect(const char* text, const SRect& rect, uint32_t format, int font);
// Breaks a text into at most two lines by turning one space into "\n": the longest first line that ends at
// a space and fits into the rectangle's width plus margin.
std::string WrapTextToWidth(const char* text, const SRect& rect, int margin);

// thickness 0: one pixel, 1: two pixels. The end point itself is not drawn.
void DrawLine(int x0, int y0, int x1, int y1, int colour, int thickness);
void DrawPolyline(const SPoint* points, int count, int colour, int thickness);

// A record of every DrawTextInRect call, for screen tests that check what was written where.
struct SDrawnText {
  std::string text;
  SRect rect;
  uint32_t format = 0;
  int font = 0;
  int colour = 0;
  int background = 0;
};
void StartTextRecord();
std::vector<SDrawnText> TakeTextRecord();

// Laid-out texts are kept between frames (by text, font, rectangle, format and the back buffer's size) with
// the coverage of their glyphs, so a screen that writes the same texts every frame only blends them. Off,
// every call lays its text out and draws it glyph by glyph; the pixels are the same either way.
void SetTextCacheEnabled(bool enabled);
void ClearTextCache();
