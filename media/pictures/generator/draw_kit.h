// Shared drawing helpers of the picture kinds: colours, shapes, fitted labels, paper and seeded randomness.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "media/pictures/manifest.h"

struct SColour {
  double r = 0, g = 0, b = 0, a = 1;
  SColour Mix(const SColour& other, double t) const;
  SColour Lighter(double t) const;  // towards white
  SColour Darker(double t) const;   // towards black
};

// "#RRGGBB", "#RRGGBBAA" or a few names (black, white, red, navy, cream, ...); fallback when empty or bad.
SColour ParseColour(const std::string& text, const SColour& fallback);
SColour SpecColour(const SPictureSpec& pic, const std::string& key, const SColour& fallback);
void SetColour(cairo_t* cr, const SColour& colour);

// A rectangle in picture pixels: left, top, width, height.
struct SBox {
  double x = 0, y = 0, w = 0, h = 0;
};
// "l,t,r,b" (edges inclusive, as the game's hit rectangles are) minus origin; false when bad.
bool ParseEdges(const std::string& text, double originX, double originY, SBox& box);
// The pic's origin=x,y (the picture's screen position), 0,0 when absent.
void SpecOrigin(const SPictureSpec& pic, double& x, double& y);

// Filled shapes and a round-capped line in one colour, for the drawn photo components.
void Rect(cairo_t* cr, double x, double y, double w, double h, const SColour& c);
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry, const SColour& c);
// A closed polygon from x, y pairs.
void Poly(cairo_t* cr, std::initializer_list<double> xy, const SColour& c);
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const SColour& c);

void RoundedRect(cairo_t* cr, const SBox& box, double radius);
void FillVertical(cairo_t* cr, const SBox& box, const SColour& top, const SColour& bottom);
// A soft bevelled panel: fill, light top edge, dark bottom edge, thin outline.
void Panel(cairo_t* cr, const SBox& box, const SColour& fill, double radius);

enum class SAlign { Left, Centre, Right };
struct STextLook {
  std::string family = "Liberation Sans";
  bool bold = false;
  bool italic = false;
  double size = 16;     // largest size; shrunk until the text fits the box
  double minSize = 6;
  SColour colour;
  SAlign align = SAlign::Centre;
  bool shadow = false;  // a dark copy one pixel down-right
  bool wrap = true;     // break at spaces to fit the width
};
// Draws text (UTF-8; "\n" breaks lines) centred vertically in box, shrinking the size until it fits.
// Returns the size used.
double DrawFittedText(cairo_t* cr, const std::string& text, const SBox& box, const STextLook& look);

// Deterministic randomness from a text seed, so each picture looks the same on every build.
class SSeededRandom {
 public:
  explicit SSeededRandom(const std::string& seed);
  uint32_t Next();
  double Unit();                      // 0 to 1
  double Range(double low, double high);
  int Below(int n);

 private:
  uint64_t state_;
};

// The picture's name as UTF-8 (names are Windows-1252 bytes), for pictures that show their own name.
std::string SpecNameUtf8(const SPictureSpec& pic);

// Fine noise and fibres over the whole picture, for paper, card and wood.
void Grain(cairo_t* cr, int width, int height, const std::string& seed, double strength);
// A one-pixel dark frame around the picture.
void Frame(cairo_t* cr, int width, int height, const SColour& colour);
