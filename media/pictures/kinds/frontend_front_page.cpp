// The main menu's ground: the front page of the paper, with the name in a red masthead, a dateline, two
// columns of made-up stories either side, and the menu's buttons down the middle column at the rectangles
// the screen tests.
//   title= tagline= dateline= price= centre-head= centre-text= left-kicker= left-head= right-kicker=
//   right-head= right-box= button=l,t,r,b:Label (repeats) seed=
#include <cmath>

#include "media/pictures/generator/front_door_draw.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;
using namespace front_door;

STextLook Look(const char* family, bool bold, const SColour& colour, double size, SAlign align) {
  STextLook look;
  look.family = family;
  look.bold = bold;
  look.colour = colour;
  look.size = size;
  look.minSize = 11;
  look.align = align;
  return look;
}

// Grey bars standing for body text, in lines of seeded lengths.
void TextLines(cairo_t* cr, const SBox& box, SSeededRandom& random) {
  const SColour grey = kInk.Mix(kCream, 0.62);
  for (double y = box.y; y + 5 <= box.y + box.h; y += 10) {
    const bool paragraphEnd = random.Below(6) == 0;
    const double w = paragraphEnd ? box.w * random.Range(0.3, 0.7) : box.w * random.Range(0.88, 1.0);
    Rect(cr, box.x, y, w, 4, grey);
  }
}

// A grey press photo with a simple figure in it.
void Photo(cairo_t* cr, const SBox& box, SSeededRandom& random) {
  FillVertical(cr, box, kCreamShadow.Darker(0.25), kCreamShadow.Darker(0.45));
  const SColour figure = kInk.Lighter(0.2);
  const double cx = box.x + box.w * random.Range(0.35, 0.65);
  const double base = box.y + box.h;
  Ellipse(cr, cx, base - box.h * 0.62, box.h * 0.14, box.h * 0.14, figure);
  Poly(cr, {cx - box.h * 0.3, base, cx - box.h * 0.18, base - box.h * 0.45, cx + box.h * 0.18, base - box.h * 0.45,
            cx + box.h * 0.3, base},
       figure);
  // The flash of the camera.
  Ellipse(cr, box.x + box.w * 0.82, box.y + box.h * 0.22, box.h * 0.1, box.h * 0.1, SColour{1, 1, 0.85, 0.8});
  cairo_set_line_width(cr, 1.5);
  SetColour(cr, kInk);
  cairo_rectangle(cr, box.x + 0.75, box.y + 0.75, box.w - 1.5, box.h - 1.5);
  cairo_stroke(cr);
}

void Story(cairo_t* cr, const SBox& column, const std::string& kicker, const SColour& kickerColour,
           const std::string& head, double photoHeight, SSeededRandom& random) {
  double y = column.y;
  if (!kicker.empty()) {
    Rect(cr, column.x, y, column.w, 24, kickerColour);
    const bool light = kickerColour.r + kickerColour.g + kickerColour.b > 1.6;
    DrawFittedText(cr, kicker, SBox{column.x + 6, y, column.w - 12, 24},
                   Look("Liberation Sans", true, light ? kInk : kWhite, 17, SAlign::Left));
    y += 30;
  }
  DrawFittedText(cr, head, SBox{column.x, y, column.w, 84},
                 Look("Liberation Serif", true, kInk, 30, SAlign::Left));
  y += 92;
  if (photoHeight > 0) {
    Photo(cr, SBox{column.x, y, column.w, photoHeight}, random);
    y += photoHeight + 10;
  }
  TextLines(cr, SBox{column.x, y, column.w, column.y + column.h - y}, random);
}

void DrawFrontPage(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width;
  SSeededRandom random(pic.Get("seed", pic.name));
  PaperGround(cr, pic.width, pic.height, pic.name);

  // The masthead.
  Rect(cr, 0, 0, w, 122, kRed);
  Rect(cr, 0, 118, w, 4, kDarkRed);
  STextLook name = Look("Liberation Serif", true, kWhite, 100, SAlign::Centre);
  name.shadow = true;
  name.wrap = false;
  DrawFittedText(cr, pic.Get("title", "RUMORVALE"), SBox{20, 4, w - 40, 112}, name);
  Rect(cr, 0, 122, w, 26, kInk);
  DrawFittedText(cr, pic.Get("tagline"), SBox{20, 122, w - 40, 26},
                 Look("Liberation Sans", true, kCream, 15, SAlign::Centre));
  // The dateline between two rules.
  DrawFittedText(cr, pic.Get("dateline"), SBox{24, 152, 360, 22}, Look("Liberation Sans", true, kInk, 14, SAlign::Left));
  DrawFittedText(cr, pic.Get("price"), SBox{w - 384, 152, 360, 22}, Look("Liberation Sans", true, kInk, 14, SAlign::Right));
  Rect(cr, 16, 176, w - 32, 2, kInk);
  Rect(cr, 16, 180, w - 32, 1, kInk);

  // Column rules either side of the menu.
  Rect(cr, 289, 190, 1.5, 394, kInk.Mix(kCream, 0.3));
  Rect(cr, 527, 190, 1.5, 394, kInk.Mix(kCream, 0.3));

  // The left kicker is the page's one block of scandal yellow.
  Story(cr, SBox{24, 192, 254, 392}, pic.Get("left-kicker"), kYellow, pic.Get("left-head"), 110, random);
  Story(cr, SBox{540, 192, 236, pic.Get("right-box").empty() ? 392.0 : 268.0}, pic.Get("right-kicker"),
        kRed, pic.Get("right-head"), 0, random);
  const std::string box = pic.Get("right-box");
  if (!box.empty()) {
    const SBox inset{540, 470, 236, 108};
    Rect(cr, inset.x, inset.y, inset.w, inset.h, kCream.Lighter(0.5));
    cairo_set_line_width(cr, 2);
    SetColour(cr, kRed);
    cairo_rectangle(cr, inset.x + 1, inset.y + 1, inset.w - 2, inset.h - 2);
    cairo_stroke(cr);
    DrawFittedText(cr, box, SBox{inset.x + 10, inset.y + 6, inset.w - 20, inset.h - 12},
                   Look("Liberation Sans", true, kInk, 16, SAlign::Centre));
  }

  // The middle column: a call to the reader above the buttons.
  DrawFittedText(cr, pic.Get("centre-head"), SBox{300, 194, 216, 58},
                 Look("Liberation Serif", true, kRed, 28, SAlign::Centre));
  DrawFittedText(cr, pic.Get("centre-text"), SBox{300, 252, 216, 32},
                 Look("Liberation Sans", false, kInk, 14, SAlign::Centre));
  SButtonStyle style;
  style.colour = kRed;
  for (const std::string& value : pic.GetAll("button")) {
    SBox rect;
    std::string label;
    if (SplitBoxText(value, 0, 0, rect, label)) FrontButton(cr, rect, label, style);
  }
}
}  // namespace

RV_PICTURE_KIND("frontend-front-page", DrawFrontPage,
                "title= tagline= dateline= price= centre-head= centre-text= left-kicker= left-head= right-kicker= "
                "right-head= right-box= button=l,t,r,b:Label seed=");
