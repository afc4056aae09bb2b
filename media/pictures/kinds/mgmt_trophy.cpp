// The trophy case's trophies: a dark base with a name plate and a body by shape, in bronze, silver or gold.
//   mgmt-trophy metal=bronze|silver|gold shape=cup|plaque|star|bowl|globe seed= title= headroom=
#include <algorithm>
#include <cmath>
#include <string>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;

// Any unknown metal falls back to bronze, the same as a missing key.
SColour Metal(const std::string& metal) {
  if (metal == "gold") return kShelfGold;
  if (metal == "silver") return kShelfSilver;
  return kShelfBronze;
}

// Builds the look for the name plate; the caller limits the size to the plate's height and turns
// wrapping off so the title stays on one line.
STextLook Look(double size, const SColour& colour, bool bold) {
  STextLook look;
  look.size = size;
  look.minSize = 9;
  look.colour = colour;
  look.bold = bold;
  return look;
}

// A trophy standing on the bottom of the picture: a dark base with a plate, and the body by shape.
void DrawTrophy(cairo_t* cr, const SPictureSpec& pic) {
  // headroom= leaves the top of the picture empty: a tall trophy whose place reaches up into the screen's
  // title band stands below it.
  const double headroom = std::clamp(pic.GetNumber("headroom", 0), 0.0, pic.height * 0.5);
  // Everything below is measured from the lowered origin, so the height is reduced by the same
  // amount to keep the base on the picture's bottom edge. A height of 120 with a headroom of 20
  // leaves 100 to draw in.
  cairo_translate(cr, 0, headroom);
  const double w = pic.width, h = pic.height - headroom;
  const SColour metal = Metal(pic.Get("metal", "bronze"));
  const std::string shape = pic.Get("shape", "cup");
  // The seed falls back to the picture's name. The cup and bowl use it for a small change in
  // width; the other shapes take no random draw.
  SSeededRandom random(pic.Get("seed", pic.name));
  // Heights up to 100 get the minimum of 14, which keeps room for the title; a height of 200 gets
  // 28.
  const double baseH = std::max(14.0, h * 0.14);
  const double baseW = w * 0.8;
  const double cx = w / 2;
  // Base and name plate.
  Rect(cr, cx - baseW / 2, h - baseH, baseW, baseH, kWalnut);
  Rect(cr, cx - baseW / 2 + 3, h - baseH + 3, baseW - 6, baseH - 6, metal.Darker(0.1));
  const std::string title = pic.Get("title");
  if (!title.empty() && baseH >= 14) {
    // A base of 14 gives a text size of 10; from 15 upwards it stays at 11.
    STextLook look = Look(std::min(11.0, baseH - 4), kInk, true);
    look.wrap = false;
    DrawFittedText(cr, title, SBox{cx - baseW / 2 + 3, h - baseH + 2, baseW - 6, baseH - 4}, look);
  }
  // The body fills the space from 2 below the top down to the base. With a height of 100 it runs
  // from 2 to 86, so it is 84 tall.
  const double top = 2, bottom = h - baseH;
  const double bodyH = bottom - top;
  // The highlight is painted last by the shapes that use it, since the metal would otherwise cover
  // it.
  auto shine = [&](double x, double y, double rw, double rh) { Ellipse(cr, x, y, rw, rh, metal.Lighter(0.55)); };
  if (shape == "plaque") {
    const double pw = w * 0.86, ph = bodyH * 0.92;
    // Measured up from the base, so the plaque stands on it and the spare 8 percent of height
    // stays above.
    SBox plate{cx - pw / 2, bottom - ph, pw, ph};
    RoundedRect(cr, plate, 6);
    SetColour(cr, kWoodDark);
    cairo_fill(cr);
    SBox inner{plate.x + 5, plate.y + 5, plate.w - 10, plate.h - 10};
    RoundedRect(cr, inner, 4);
    SetColour(cr, metal);
    cairo_fill(cr);
    // Both radii come from the inner width, which keeps the medallion round whatever the plaque's
    // proportions.
    Ellipse(cr, cx, inner.y + inner.h * 0.4, inner.w * 0.28, inner.w * 0.28, metal.Darker(0.2));
    Ellipse(cr, cx, inner.y + inner.h * 0.4, inner.w * 0.2, inner.w * 0.2, metal.Lighter(0.3));
    for (int i = 0; i < 2; ++i)
      Rect(cr, inner.x + inner.w * 0.18, inner.y + inner.h * (0.72 + 0.1 * i), inner.w * 0.64, 2, metal.Darker(0.35));
  } else if (shape == "star" || shape == "globe") {
    Rect(cr, cx - w * 0.06, bottom - bodyH * 0.45, w * 0.12, bodyH * 0.45, metal.Darker(0.15));
    // The smaller limit wins, so the head fits both narrow and low pictures. For a width of 80 and
    // a body of 84 it is min(32, 25.2) = 25.2, with the centre at 2 + 25.2 + 2 = 29.2.
    const double r = std::min(w * 0.4, bodyH * 0.3);
    const double y = top + r + 2;
    if (shape == "globe") {
      Ellipse(cr, cx, y, r, r, metal);
      Line(cr, cx - r, y, cx + r, y, 1.5, metal.Darker(0.35));
      cairo_save(cr);
      // Halving x turns the circle into a meridian half as wide, and the doubled centre brings it
      // back to cx. The scale is undone before the stroke because the pen would be squeezed as
      // well; the path keeps its shape.
      cairo_scale(cr, 0.5, 1);
      cairo_arc(cr, 2 * cx, y, r, 0, 2 * M_PI);
      cairo_restore(cr);
      SetColour(cr, metal.Darker(0.35));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    } else {
      cairo_new_path(cr);
      for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting straight up. Even ones lie at the full radius and
        // odd ones at 0.45 of it, which gives five points.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        if (i == 0) cairo_move_to(cr, cx + rr * std::cos(a), y + rr * std::sin(a));
        else cairo_line_to(cr, cx + rr * std::cos(a), y + rr * std::sin(a));
      }
      cairo_close_path(cr);
      SetColour(cr, metal);
      cairo_fill_preserve(cr);
      SetColour(cr, metal.Darker(0.4));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
    shine(cx - r * 0.3, y - r * 0.3, r * 0.18, r * 0.12);
  } else {
    // A cup (or a wide bowl): a stem on a foot, the cup and two handles.
    const bool bowl = shape == "bowl";
    // For a width of 80 a cup is 49.6 wide and a bowl 68.8, each give or take 2.
    const double cupW = w * (bowl ? 0.86 : 0.62) + random.Range(-2, 2);
    const double cupH = bodyH * (bowl ? 0.34 : 0.5);
    // The stem takes what the cup and the foot of 6 leave. With a body of 84 the cup is 42 and the
    // stem 36. As the cup starts 2 lower than the body, it overlaps the stem's top by 2 and hides
    // the joint.
    const double stemH = bodyH - cupH - 6;
    Rect(cr, cx - w * 0.22, bottom - 6, w * 0.44, 6, metal.Darker(0.2));
    Rect(cr, cx - w * 0.05, bottom - 6 - stemH, w * 0.1, stemH, metal.Darker(0.1));
    Ellipse(cr, cx, bottom - 6 - stemH * 0.5, w * 0.1, stemH * 0.08 + 2, metal);
    const double cupTop = top + 2;
    cairo_new_path(cr);
    // One curve runs from the left rim to the bottom centre and its mirror image climbs to the
    // right rim; closing the path draws the straight top.
    cairo_move_to(cr, cx - cupW / 2, cupTop);
    cairo_curve_to(cr, cx - cupW / 2, cupTop + cupH * 0.9, cx - cupW * 0.15, cupTop + cupH, cx, cupTop + cupH);
    cairo_curve_to(cr, cx + cupW * 0.15, cupTop + cupH, cx + cupW / 2, cupTop + cupH * 0.9, cx + cupW / 2, cupTop);
    cairo_close_path(cr);
    SetColour(cr, metal);
    cairo_fill_preserve(cr);
    SetColour(cr, metal.Darker(0.4));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (!bowl) {
      cairo_set_line_width(cr, std::max(2.0, w * 0.05));
      SetColour(cr, metal.Darker(0.1));
      // Half circles centred on the cup's sides, the left one bulging left and the right one
      // right. Each is stroked on its own, since arcs in one path would be joined by a line across
      // the cup.
      cairo_arc(cr, cx - cupW / 2, cupTop + cupH * 0.3, cupW * 0.16, M_PI * 0.5, M_PI * 1.5);
      cairo_stroke(cr);
      cairo_arc(cr, cx + cupW / 2, cupTop + cupH * 0.3, cupW * 0.16, -M_PI * 0.5, M_PI * 0.5);
      cairo_stroke(cr);
    }
    // Painted over the straight top edge so that the cup appears open.
    Ellipse(cr, cx, cupTop, cupW / 2, 3, metal.Darker(0.3));
    shine(cx - cupW * 0.22, cupTop + cupH * 0.35, cupW * 0.06, cupH * 0.22);
  }
}
}  // namespace

RV_PICTURE_KIND("mgmt-trophy", DrawTrophy, "metal=bronze|silver|gold shape=cup|plaque|star|bowl|globe title= seed= headroom=");
