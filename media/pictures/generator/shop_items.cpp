// Drawing the shop's items.
#include "media/pictures/generator/shop_items.h"

#include <cmath>

#include "media/pictures/generator/house_palette.h"

namespace {
using namespace house_palette;
}  // namespace

// Positions are fractions of b, so a pictogram stretches with its box: in a 100 x 50 box at 0,0
// the suv's body starts at 4,19 and measures 92 x 19. Shapes are painted back to front, so the
// order of calls decides what covers what. A name that matches no branch is drawn as the goggles.
void DrawShopItem(cairo_t* cr, const std::string& item, const SBox& b, const SColour& body, const SColour& dark,
               const SColour& light) {
  const double x = b.x, y = b.y, w = b.w, h = b.h;
  // One radius serves both axes, so wheels stay round in a stretched box; the hub is 45% of the
  // tyre and must be painted second.
  auto wheel = [&](double wx, double wy, double r) {
    Ellipse(cr, wx, wy, r, r, dark);
    Ellipse(cr, wx, wy, r * 0.45, r * 0.45, light);
  };
  if (item == "suv" || item == "van") {
    const bool van = item == "van";
    Rect(cr, x + w * 0.04, y + h * 0.38, w * 0.92, h * 0.38, body);
    // The cabin stands on the body's top edge at 0.38 h. The van's starts near the back of the
    // body, the suv's further in, at 0.18 w.
    Poly(cr, {x + w * (van ? 0.04 : 0.18), y + h * 0.38, x + w * (van ? 0.08 : 0.3), y + h * 0.12, x + w * 0.78,
              y + h * 0.12, x + w * 0.9, y + h * 0.38},
         body);
    // The suv's two windows end at 0.56 w and start at 0.58 w, and the gap shows the body colour
    // as a pillar.
    Rect(cr, x + w * (van ? 0.62 : 0.34), y + h * 0.18, w * 0.22, h * 0.18, light);
    if (!van) Rect(cr, x + w * 0.58, y + h * 0.18, w * 0.2, h * 0.18, light);
    if (van) Rect(cr, x + w * 0.1, y + h * 0.44, w * 0.46, h * 0.12, kYellow);
    // The centres lie just below the body's lower edge at 0.76 h, so the wheels hang out and reach
    // 0.92 h.
    wheel(x + w * 0.24, y + h * 0.78, h * 0.14);
    wheel(x + w * 0.76, y + h * 0.78, h * 0.14);
  } else if (item == "car") {
    Poly(cr, {x + w * 0.02, y + h * 0.72, x + w * 0.06, y + h * 0.5, x + w * 0.35, y + h * 0.42, x + w * 0.5,
              y + h * 0.22, x + w * 0.72, y + h * 0.24, x + w * 0.96, y + h * 0.5, x + w * 0.98, y + h * 0.72},
         body);
    Poly(cr, {x + w * 0.42, y + h * 0.42, x + w * 0.52, y + h * 0.28, x + w * 0.7, y + h * 0.3, x + w * 0.8,
              y + h * 0.44},
         light);
    wheel(x + w * 0.22, y + h * 0.74, h * 0.16);
    wheel(x + w * 0.78, y + h * 0.74, h * 0.16);
  } else if (item == "bike") {
    wheel(x + w * 0.2, y + h * 0.7, h * 0.22);
    wheel(x + w * 0.8, y + h * 0.7, h * 0.22);
    // Painted after the wheels so that the frame lies over them.
    Poly(cr, {x + w * 0.25, y + h * 0.62, x + w * 0.42, y + h * 0.38, x + w * 0.7, y + h * 0.4, x + w * 0.75,
              y + h * 0.62},
         body);
    Rect(cr, x + w * 0.4, y + h * 0.3, w * 0.22, h * 0.08, dark);
    // The 3 is a width in Cairo units and does not grow with the box, unlike the fractions.
    Line(cr, x + w * 0.7, y + h * 0.4, x + w * 0.78, y + h * 0.2, 3, dark);
  } else if (item == "copter") {
    Ellipse(cr, x + w * 0.38, y + h * 0.55, w * 0.26, h * 0.22, body);
    // The tail starts at 0.55 w, inside the cabin that ends at 0.64 w, so the two join without a
    // gap.
    Rect(cr, x + w * 0.55, y + h * 0.5, w * 0.38, h * 0.08, body);
    Rect(cr, x + w * 0.86, y + h * 0.36, w * 0.06, h * 0.22, body);
    Ellipse(cr, x + w * 0.3, y + h * 0.5, w * 0.12, h * 0.12, light);
    Rect(cr, x + w * 0.05, y + h * 0.2, w * 0.66, h * 0.05, dark);
    // The mast bridges the rotor, at 0.2 to 0.25 h, and the cabin's top at 0.33 h.
    Rect(cr, x + w * 0.36, y + h * 0.22, w * 0.04, h * 0.14, dark);
    Rect(cr, x + w * 0.16, y + h * 0.84, w * 0.46, h * 0.05, dark);
  } else if (item == "jet") {
    Ellipse(cr, x + w * 0.5, y + h * 0.55, w * 0.46, h * 0.12, body);
    // Both wings share the root from 0.42 w to 0.62 w on the fuselage's centre line; the darker
    // shade sets them off from it.
    Poly(cr, {x + w * 0.42, y + h * 0.55, x + w * 0.62, y + h * 0.55, x + w * 0.5, y + h * 0.95}, body.Darker(0.1));
    Poly(cr, {x + w * 0.42, y + h * 0.55, x + w * 0.62, y + h * 0.55, x + w * 0.52, y + h * 0.2}, body.Darker(0.1));
    Poly(cr, {x + w * 0.04, y + h * 0.5, x + w * 0.14, y + h * 0.2, x + w * 0.2, y + h * 0.5}, body.Darker(0.2));
    // Windows sit at 0.30, 0.39, 0.48, 0.57 and 0.66 w, painted last so that the wings do not
    // cover them.
    for (int i = 0; i < 5; ++i) Ellipse(cr, x + w * (0.3 + 0.09 * i), y + h * 0.52, w * 0.02, h * 0.03, light);
  } else if (item == "polygraph" || item == "padd" || item == "tracker" || item == "security") {
    const bool polygraph = item == "polygraph";
    const bool padd = item == "padd";
    // The padd's screen runs down to 0.86 h; the others stop at 0.70 h, which leaves room for the
    // parts drawn below.
    SBox screen{x + w * 0.1, y + h * 0.14, w * 0.8, h * (padd ? 0.72 : 0.56)};
    RoundedRect(cr, screen, 5);
    SetColour(cr, body);
    cairo_fill(cr);
    // The bezel is a fixed 5 units on each side, so the screen must be larger than 10 both ways to
    // leave a pane.
    Rect(cr, screen.x + 5, screen.y + 5, screen.w - 10, screen.h - 10, light);
    if (polygraph || item == "tracker") {
      cairo_move_to(cr, screen.x + 6, screen.y + screen.h / 2);
      // Eight equal steps zigzag round the middle line, odd points up and even points down, as y
      // grows downwards. A screen 92 wide gives steps of 10. The polygraph swings 0.3 of the
      // screen's height, the tracker 0.12.
      for (int i = 1; i <= 8; ++i)
        cairo_line_to(cr, screen.x + 6 + (screen.w - 12) * i / 8.0,
                      screen.y + screen.h / 2 + ((i % 2) ? -1 : 1) * screen.h * (polygraph ? 0.3 : 0.12));
      SetColour(cr, kRed);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
    if (item == "tracker") {
      Line(cr, x + w * 0.75, y + h * 0.14, x + w * 0.85, y, 2, dark);
      Ellipse(cr, x + w * 0.5, y + h * 0.82, w * 0.08, w * 0.08, kRed);
    }
    if (item == "security") {
      Rect(cr, x + w * 0.3, y + h * 0.74, w * 0.4, h * 0.2, dark);
      Ellipse(cr, x + w * 0.5, y + h * 0.42, w * 0.16, w * 0.16, dark);
      Ellipse(cr, x + w * 0.5, y + h * 0.42, w * 0.07, w * 0.07, kRed);
    }
    if (polygraph) Rect(cr, x + w * 0.05, y + h * 0.74, w * 0.9, h * 0.2, dark);
    if (padd) Ellipse(cr, x + w * 0.5, y + h * 0.92, w * 0.04, w * 0.04, dark);
  } else if (item == "camera" || item == "cigs") {
    const bool cigs = item == "cigs";
    if (cigs) {
      Rect(cr, x + w * 0.2, y + h * 0.12, w * 0.6, h * 0.8, body);
      Rect(cr, x + w * 0.2, y + h * 0.12, w * 0.6, h * 0.2, light);
      // The three sticks start at 0.28, 0.44 and 0.60 w, inside the pack's 0.2 to 0.8, and overlap
      // its top edge by 0.04 h.
      for (int i = 0; i < 3; ++i) Rect(cr, x + w * (0.28 + 0.16 * i), y + h * 0.02, w * 0.1, h * 0.14, kLightGrey);
      Ellipse(cr, x + w * 0.5, y + h * 0.6, w * 0.12, w * 0.12, dark);
    } else {
      Rect(cr, x + w * 0.08, y + h * 0.3, w * 0.84, h * 0.56, body);
      Rect(cr, x + w * 0.3, y + h * 0.18, w * 0.3, h * 0.14, body);
      Ellipse(cr, x + w * 0.5, y + h * 0.58, w * 0.22, w * 0.22, dark);
      Ellipse(cr, x + w * 0.5, y + h * 0.58, w * 0.12, w * 0.12, light);
    }
  } else if (item == "mic") {
    Rect(cr, x + w * 0.3, y + h * 0.3, w * 0.4, h * 0.6, body);
    Ellipse(cr, x + w * 0.5, y + h * 0.22, w * 0.2, w * 0.2, dark);
    Rect(cr, x + w * 0.36, y + h * 0.5, w * 0.28, h * 0.1, light);
    Ellipse(cr, x + w * 0.5, y + h * 0.72, w * 0.05, w * 0.05, kRed);
  } else if (item == "disguise") {
    Ellipse(cr, x + w * 0.5, y + h * 0.22, w * 0.42, h * 0.1, dark);
    // The crown ends at the brim's centre line, so hat and brim read as one shape.
    Rect(cr, x + w * 0.24, y + h * 0.02, w * 0.52, h * 0.2, dark);
    Ellipse(cr, x + w * 0.33, y + h * 0.45, w * 0.14, h * 0.08, body);
    Ellipse(cr, x + w * 0.67, y + h * 0.45, w * 0.14, h * 0.08, body);
    Rect(cr, x + w * 0.45, y + h * 0.43, w * 0.1, h * 0.03, body);
    // The last point pulls the lower edge up to 0.66 h, leaving a moustache 0.06 h thick in the
    // middle with drooping tips.
    Poly(cr, {x + w * 0.2, y + h * 0.7, x + w * 0.5, y + h * 0.6, x + w * 0.8, y + h * 0.7, x + w * 0.5, y + h * 0.66},
         dark);
  } else {
    // Goggles.
    Rect(cr, x + w * 0.1, y + h * 0.4, w * 0.8, h * 0.1, dark);
    Ellipse(cr, x + w * 0.3, y + h * 0.5, w * 0.18, h * 0.2, body);
    Ellipse(cr, x + w * 0.7, y + h * 0.5, w * 0.18, h * 0.2, body);
    // The lenses take a fixed green instead of the light colour, and are smaller than the
    // eyepieces so that a rim of body colour remains.
    Ellipse(cr, x + w * 0.3, y + h * 0.5, w * 0.1, h * 0.12, kSignalGreen);
    Ellipse(cr, x + w * 0.7, y + h * 0.5, w * 0.1, h * 0.12, kSignalGreen);
  }
}
