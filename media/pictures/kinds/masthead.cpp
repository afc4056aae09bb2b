// Newspaper mastheads: the paper's name set large in a style of its own, at any of the three sizes.
//   title="The Yellow Ink" style=tabloid|classic|banner|modern colour=#RRGGBB ink=#RRGGBB tagline="..."
#include <cmath>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;
// Paints one newspaper masthead straight onto the picture's cairo context. DrawMasthead reads the
// spec, lets the chosen style paint its ground and set the font, then all styles share the same
// code for title, tagline and grain. The banner style alone calls Stars and moves the title box to
// fit its ribbon. An unknown style word is drawn as classic.
void Stars(cairo_t* cr, double cx, double cy, double r, const SColour& colour) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_move_to(cr, 0, -r);
  // The move above sets the top tip, so nine points remain, 36 degrees apart; odd ones use the
  // inner radius, so r = 10 gives 4.5, then 10.
  for (int i = 1; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double rr = i % 2 ? r * 0.45 : r;
    cairo_line_to(cr, std::cos(a) * rr, std::sin(a) * rr);
  }
  cairo_close_path(cr);
  SetColour(cr, colour);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawMasthead(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  const std::string style = pic.Get("style", "classic");
  const std::string title = pic.Get("title", SpecNameUtf8(pic));
  const std::string tagline = pic.Get("tagline");
  const bool small = h < 36;
  SColour ground = SpecColour(pic, "colour", kNewsprint);
  SColour ink = SpecColour(pic, "ink", kInk);
  STextLook look;
  look.wrap = false;
  look.bold = true;
  look.colour = ink;
  // At h = 100 the title runs from 6 to 74 when a tagline follows at 74, and from 6 to 94
  // otherwise.
  double titleTop = h * 0.06, titleHeight = tagline.empty() || small ? h * 0.88 : h * 0.68;
  // A negative left edge means the style has not placed the title itself.
  double titleLeft = -1, titleWidth = 0;
  if (style == "tabloid") {
    // A red block with white capitals, a dark rule under it.
    SetColour(cr, ground);
    cairo_paint(cr);
    SetColour(cr, ground.Darker(0.45));
    cairo_rectangle(cr, 0, h - std::max(2.0, h * 0.08), w, std::max(2.0, h * 0.08));
    cairo_fill(cr);
    look.family = "Liberation Sans";
    look.shadow = true;
  } else if (style == "banner") {
    // Paper ground with a coloured ribbon behind the name and a star at either end.
    SetColour(cr, kNewsprint);
    cairo_paint(cr);
    const bool withTagline = !tagline.empty() && !small;
    // The ribbon starts at 0.5h, where the star's radius ends (0.28h + 0.22h).
    const SBox ribbon{h * 0.5, h * 0.08, w - h, withTagline ? h * 0.62 : h * 0.84};
    SetColour(cr, ground);
    cairo_rectangle(cr, ribbon.x, ribbon.y, ribbon.w, ribbon.h);
    cairo_fill(cr);
    Stars(cr, h * 0.28, h / 2, h * 0.22, ground);
    Stars(cr, w - h * 0.28, h / 2, h * 0.22, ground);
    look.family = "Liberation Serif";
    look.shadow = true;
    titleTop = ribbon.y;
    titleHeight = ribbon.h;
    titleLeft = ribbon.x + ribbon.h * 0.15;
    titleWidth = ribbon.w - ribbon.h * 0.3;
  } else if (style == "modern") {
    SetColour(cr, ground);
    cairo_paint(cr);
    SetColour(cr, ink);
    cairo_rectangle(cr, 0, 0, std::max(3.0, w * 0.02), h);
    cairo_fill(cr);
    look.family = "Liberation Sans Narrow";
    look.align = SAlign::Left;
  } else {
    // Classic broadsheet: black-letter-like serif between two thin rules.
    SetColour(cr, ground);
    cairo_paint(cr);
    SetColour(cr, ink);
    cairo_set_line_width(cr, small ? 1 : 2);
    cairo_move_to(cr, w * 0.03, h - 1.5);
    cairo_line_to(cr, w * 0.97, h - 1.5);
    cairo_stroke(cr);
    if (!small) {
      cairo_set_line_width(cr, 1);
      cairo_move_to(cr, w * 0.03, 1.5);
      cairo_line_to(cr, w * 0.97, 1.5);
      cairo_stroke(cr);
    }
    look.family = "Liberation Serif";
  }
  look.size = titleHeight * 0.9;
  const double pad = style == "modern" ? w * 0.05 : w * 0.04;
  // The banner's left edge is positive, so it keeps its ribbon box; the others get side margins.
  if (titleLeft < 0) {
    titleLeft = pad;
    titleWidth = w - 2 * pad;
  }
  DrawFittedText(cr, title, SBox{titleLeft, titleTop, titleWidth, titleHeight}, look);
  if (!tagline.empty() && !small) {
    STextLook line;
    line.italic = true;
    // The banner's tagline lies on the paper below the ribbon, so it can't use the ink chosen for
    // the ribbon.
    line.colour = style == "banner" ? kInk : ink;
    line.size = h * 0.17;
    line.wrap = false;
    DrawFittedText(cr, tagline, SBox{pad, h * 0.74, w - 2 * pad, h * 0.22}, line);
  }
  // Grain comes last so that it covers the lettering as well as the ground.
  Grain(cr, pic.width, pic.height, pic.name, 0.02);
}
}  // namespace

RV_PICTURE_KIND("masthead", DrawMasthead, "title= style=tabloid|classic|banner|modern colour= ink= tagline=");
