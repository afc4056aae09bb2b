// The object layer of a lead's photo: something in the sky above the scene, on the colour key.
//   thing=plane|bomber|heli|shuttle|bat|dragon|birds|crescent|globe|fullmoon|banded|ringed|redplanet|saucer|
//         clouds|aurora|storm|hero|glider|meteor|missile|station|domecity  colour=#RRGGBB accent=#RRGGBB
//   variant=<n> (saucer shapes)
// It sits in the upper left of the 165 x 132 frame, clear of the person standing right of centre.
#include <cmath>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {

// Draws one object for the sky of a photo and leaves the rest of the surface as it found it, with
// no backdrop and no grain. DrawPhotoThing scales the same 165 by 132 frame as the place layer,
// reads two colours and seeds a generator, then walks an if chain on the thing's name. Most shapes
// are offsets from one anchor point in the upper left, and within a branch later shapes cover
// earlier ones. Branches that change the matrix or the compositing operator put it back before
// they end.
constexpr double kW = 165, kH = 132;
// A reference to the palette's constant, not a copy, so the dark parts follow the house colour.
const SColour& kBlack = house_palette::kPhotoBlack;
using house_palette::kWhite;

// The point (x, y) is the middle of the fuselage and the nose points right. Wing tips lie further
// left than their roots, which sweeps them back, and the upper wing is the shorter one, as if seen
// slightly from below.
void Plane(cairo_t* cr, double x, double y, const SColour& c, bool bomber) {
  Ellipse(cr, x, y, 26, 5, c);
  Poly(cr, {x - 4, y, x + 8, y, x - 8, y + (bomber ? 22 : 16), x - 14, y + (bomber ? 22 : 16)}, c.Darker(0.15));
  Poly(cr, {x - 4, y, x + 8, y, x - 8, y - (bomber ? 18 : 12), x - 14, y - (bomber ? 18 : 12)}, c.Darker(0.1));
  Poly(cr, {x - 22, y, x - 28, y - 10, x - 24, y - 10, x - 16, y}, c.Darker(0.2));
  if (!bomber)
    for (int i = 0; i < 5; ++i) Rect(cr, x - 10 + i * 6, y - 2, 3, 2, SColour{0.3, 0.5, 0.8, 1});
  else
    Poly(cr, {x + 20, y - 2, x + 27, y, x + 20, y + 2}, kBlack);
}

void DrawPhotoThing(cairo_t* cr, const SPictureSpec& pic) {
  cairo_scale(cr, pic.width / kW, pic.height / kH);
  // Leaving out thing gives a saucer. A name that matches no branch draws nothing at all.
  const std::string thing = pic.Get("thing", "saucer");
  const SColour c = SpecColour(pic, "colour", SColour{0.8, 0.8, 0.82, 1});
  const SColour a = SpecColour(pic, "accent", SColour{0.9, 0.3, 0.2, 1});
  // Seeded from the picture's own name, so bats, birds and craters repeat on each run but differ
  // between two pictures with different names.
  SSeededRandom rnd(pic.name);
  // The anchor for most objects. Changing it moves them together, apart from those with absolute
  // positions, such as the clouds and the tails of the meteor.
  const double x = 45, y = 32;
  if (thing == "plane") {
    Plane(cr, x, y, c, false);
  } else if (thing == "bomber") {
    Poly(cr, {x - 30, y, x, y - 10, x + 30, y, x, y + 6}, c);
    Poly(cr, {x - 6, y - 8, x, y - 14, x + 6, y - 8}, c.Darker(0.2));
  } else if (thing == "heli") {
    Ellipse(cr, x, y + 4, 16, 9, c);
    Ellipse(cr, x + 6, y + 2, 7, 5, SColour{0.6, 0.8, 0.95, 1});
    // The tail boom ends at x - 12, 4 units inside the body's left edge at x - 16, so the two join
    // without a gap.
    Rect(cr, x - 36, y + 2, 24, 3, c);
    Rect(cr, x - 38, y - 3, 3, 10, c.Darker(0.2));
    Line(cr, x - 28, y - 8, x + 28, y - 8, 2, kBlack);
    Line(cr, x, y - 8, x, y - 4, 2, kBlack);
    Line(cr, x - 10, y + 14, x + 12, y + 14, 2, kBlack);
  } else if (thing == "shuttle") {
    cairo_save(cr);
    cairo_translate(cr, x, y + 10);
    // A negative angle turns anticlockwise on screen, so the nose, drawn along +x, points up to
    // the right and the flame trails behind it.
    cairo_rotate(cr, -0.6);
    Ellipse(cr, 0, 0, 26, 6, kWhite);
    Poly(cr, {-10, 0, 6, 0, -14, 16, -20, 16}, kWhite);
    Poly(cr, {-22, 0, -28, -12, -22, -12, -16, 0}, kWhite);
    Ellipse(cr, 20, -1, 5, 3, kBlack);
    Poly(cr, {-26, -3, -44, 0, -26, 3}, SColour{1, 0.6, 0.1, 1});
    cairo_restore(cr);
  } else if (thing == "bat") {
    for (int i = 0; i < 5; ++i) {
      double bx = 15 + rnd.Range(0, 60), by = 10 + rnd.Range(0, 40), s = rnd.Range(0.5, 1.2);
      // Eight points mirrored about bx. The scale s makes the wingspan of 24 come out between 12
      // and about 29 units.
      Poly(cr, {bx, by, bx - 10 * s, by - 6 * s, bx - 7 * s, by, bx - 12 * s, by + 2 * s, bx, by + 4 * s,
                bx + 12 * s, by + 2 * s, bx + 7 * s, by, bx + 10 * s, by - 6 * s},
           kBlack);
    }
  } else if (thing == "dragon") {
    Ellipse(cr, x, y + 6, 20, 8, c);
    Poly(cr, {x - 5, y, x - 25, y - 25, x + 5, y - 5}, c.Darker(0.2));
    Poly(cr, {x + 5, y, x + 15, y - 28, x + 12, y}, c.Darker(0.1));
    Line(cr, x + 16, y + 2, x + 28, y - 6, 5, c);
    Ellipse(cr, x + 31, y - 8, 6, 4, c);
    // The flame starts at the right edge of the head and takes the accent colour, while the body
    // uses the main one.
    Poly(cr, {x + 36, y - 8, x + 48, y - 12, x + 44, y - 4}, a);
    Line(cr, x - 18, y + 8, x - 36, y + 16, 3, c);
  } else if (thing == "birds") {
    SetColour(cr, kBlack);
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 9; ++i) {
      double bx = 10 + rnd.Range(0, 70), by = 8 + rnd.Range(0, 45), s = rnd.Range(3, 6);
      // Two curves meet at (bx, by) to form the wings. Stroking clears the path but keeps the
      // colour and line width, so those are set once before the loop.
      cairo_move_to(cr, bx - s, by - s * 0.4);
      cairo_curve_to(cr, bx - s * 0.5, by - s, bx, by - s * 0.3, bx, by);
      cairo_curve_to(cr, bx, by - s * 0.3, bx + s * 0.5, by - s, bx + s, by - s * 0.4);
      cairo_stroke(cr);
    }
  } else if (thing == "crescent") {
    Ellipse(cr, x, y, 20, 20, SColour{1, 0.95, 0.7, 1});
    // CLEAR erases under the shape, so the colour passed to Ellipse does not matter. The cutter is
    // 2 smaller in radius and shifted by about 9.8, which leaves a crescent about 11.8 thick at
    // its widest. OVER must be set again, or later drawing would erase as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    Ellipse(cr, x + 9, y - 4, 18, 18, kBlack);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  } else if (thing == "globe") {
    Ellipse(cr, x, y, 22, 22, SColour{0.2, 0.4, 0.85, 1});
    Ellipse(cr, x - 6, y - 6, 8, 10, SColour{0.25, 0.6, 0.25, 1});
    Ellipse(cr, x + 9, y + 6, 6, 8, SColour{0.25, 0.6, 0.25, 1});
    Ellipse(cr, x + 4, y - 14, 8, 3, kWhite);
  } else if (thing == "fullmoon") {
    Ellipse(cr, x, y, 22, 22, SColour{0.95, 0.95, 0.88, 1});
    // An offset of 12 both ways is about 17 from the centre, and with a radius of 5 that still
    // stays within the moon's 22.
    for (int i = 0; i < 5; ++i) Ellipse(cr, x + rnd.Range(-12, 12), y + rnd.Range(-12, 12), rnd.Range(2, 5), rnd.Range(2, 5), SColour{0.8, 0.8, 0.74, 1});
  } else if (thing == "banded") {
    Ellipse(cr, x, y, 24, 24, c);
    // The bands are as wide as the whole disc and so stick out near its top and bottom until the
    // next step trims them.
    for (int i = 0; i < 5; ++i) Rect(cr, x - 24, y - 16 + i * 7, 48, 2.5, a.Mix(c, 0.3 * (i % 2)));
    // DEST_IN keeps what is already there just where the new disc is opaque, which trims the bands
    // to the planet. It also wipes the surface outside the disc, so nothing that should survive
    // may be drawn before it.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    Ellipse(cr, x, y, 24, 24, kBlack);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    Ellipse(cr, x + 8, y + 7, 5, 3, SColour{0.75, 0.3, 0.2, 1});
  } else if (thing == "ringed") {
    SetColour(cr, a);
    cairo_set_line_width(cr, 3);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.3);
    cairo_scale(cr, 34, 8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring before the stroke keeps the line an even 3 wide; under the 34 by 8 scale it would
    // be stretched unevenly. The disc then covers the middle, so the ring shows to either side.
    cairo_restore(cr);
    cairo_stroke(cr);
    Ellipse(cr, x, y, 17, 17, c);
  } else if (thing == "redplanet") {
    Ellipse(cr, x, y, 20, 20, SColour{0.8, 0.3, 0.15, 1});
    for (int i = 0; i < 4; ++i) Ellipse(cr, x + rnd.Range(-10, 10), y + rnd.Range(-10, 10), rnd.Range(3, 6), rnd.Range(2, 4), SColour{0.6, 0.2, 0.1, 1});
  } else if (thing == "saucer") {
    // Variant 3 is a wide ship with a row of lights. Any other number gives the small saucer with
    // its beam, and 2 merely changes the dome's colour.
    const int v = pic.GetInt("variant", 1);
    if (v == 3) {
      Ellipse(cr, x, y, 45, 12, c.Darker(0.2));
      for (int i = 0; i < 7; ++i) Ellipse(cr, x - 36 + i * 12, y + 4, 3, 3, SColour{1, 0.9, 0.3, 1});
      Ellipse(cr, x, y - 8, 22, 8, c);
    } else {
      // The beam comes first so that the hull hides its upper end.
      Poly(cr, {x - 10, y + 8, x + 10, y + 8, x + 24, y + 40, x - 24, y + 40}, SColour{0.9, 1, 0.6, 0.35});
      Ellipse(cr, x, y, 30, 8, c);
      Ellipse(cr, x, y - 6, 13, 9, v == 2 ? SColour{0.9, 0.4, 0.8, 0.9} : SColour{0.6, 0.9, 1, 0.9});
      for (int i = 0; i < 5; ++i) Ellipse(cr, x - 20 + i * 10, y + 2, 2, 2, a);
    }
  } else if (thing == "clouds") {
    // Puffs are 12 apart and at least 10 in radius across, so neighbours overlap into one bank.
    for (int i = 0; i < 7; ++i) Ellipse(cr, 15 + i * 12, 30 + (i % 3) * 5, rnd.Range(10, 16), rnd.Range(8, 11), SColour{1, 1, 1, 0.95});
  } else if (thing == "aurora") {
    for (int i = 0; i < 12; ++i) {
      double bx = 5 + i * 13;
      // The right side of a strip uses sin(i + 1), the value the next strip uses on its left, so
      // the upper edge continues as one wave. The twelve strips cross nearly the full width, from
      // 5 to 160.
      Poly(cr, {bx, 5 + std::sin(i) * 6, bx + 12, 8 + std::sin(i + 1) * 6, bx + 12, 45 + std::cos(i) * 8, bx, 42}, SColour{0.2, 1, 0.5, 0.8});
    }
  } else if (thing == "storm") {
    for (int i = 0; i < 8; ++i) Ellipse(cr, 10 + i * 14, 22 + (i % 2) * 6, 16, 11, SColour{0.3, 0.3, 0.38, 0.97});
    Poly(cr, {60, 30, 52, 52, 60, 50, 54, 72, 70, 45, 62, 47, 68, 30}, SColour{1, 0.95, 0.3, 1});
  } else if (thing == "hero") {
    cairo_save(cr);
    cairo_translate(cr, x, y + 8);
    cairo_rotate(cr, -0.35);
    // The cape is painted first so that the body and legs lie over it; the head and hair come
    // last.
    Poly(cr, {-8, -4, -36, 4, -30, 10, -6, 6}, a);
    Rect(cr, -12, -5, 30, 10, c);
    Rect(cr, -22, -4, 10, 4, SColour{0.2, 0.2, 0.6, 1});
    Rect(cr, -22, 1, 10, 4, SColour{0.2, 0.2, 0.6, 1});
    Line(cr, 16, -3, 34, -6, 4, c);
    Ellipse(cr, 22, 0, 6, 6, SColour{0.93, 0.76, 0.62, 1});
    Ellipse(cr, 22, -3, 6, 3, kBlack);
    cairo_restore(cr);
  } else if (thing == "glider") {
    Poly(cr, {x - 34, y, x, y - 14, x + 34, y, x, y - 5}, a);
    Line(cr, x, y - 5, x - 6, y + 18, 1, kBlack);
    Line(cr, x, y - 5, x + 6, y + 18, 1, kBlack);
    Rect(cr, x - 10, y + 18, 20, 5, c);
  } else if (thing == "meteor") {
    // Both tails narrow towards the upper left, the paler one inside the wider one, and the rock
    // is painted over their broad ends.
    Poly(cr, {x + 8, y - 6, 5, 0, x - 8, y + 8}, SColour{1, 0.6, 0.1, 0.6});
    Poly(cr, {x + 6, y - 3, 20, 8, x - 4, y + 6}, SColour{1, 0.9, 0.3, 0.8});
    Ellipse(cr, x + 6, y + 4, 9, 9, SColour{0.45, 0.35, 0.3, 1});
  } else if (thing == "missile") {
    cairo_save(cr);
    cairo_translate(cr, x, y + 8);
    // A positive angle turns clockwise, so the nose dips to the right.
    cairo_rotate(cr, 0.5);
    Rect(cr, -26, -4, 44, 8, c);
    Poly(cr, {18, -4, 28, 0, 18, 4}, a);
    Poly(cr, {-26, -4, -32, -10, -20, -4}, a);
    Poly(cr, {-26, 4, -32, 10, -20, 4}, a);
    Poly(cr, {-26, -3, -44, 0, -26, 3}, SColour{1, 0.7, 0.1, 0.9});
    cairo_restore(cr);
  } else if (thing == "station") {
    Rect(cr, x - 40, y - 2, 80, 4, c.Darker(0.2));
    for (int i = 0; i < 2; ++i) {
      // The panels mirror each other: an offset of 62 puts the second at x + 22 to x + 40, against
      // x - 40 to x - 22.
      Rect(cr, x - 40 + i * 62, y - 16, 18, 32, SColour{0.2, 0.3, 0.6, 1});
      for (int k = 0; k < 4; ++k) Rect(cr, x - 40 + i * 62, y - 16 + k * 8, 18, 1, c);
    }
    Rect(cr, x - 10, y - 8, 20, 16, c);
    Ellipse(cr, x, y, 4, 4, a);
  } else if (thing == "domecity") {
    Rect(cr, x - 32, y + 8, 64, 8, c.Darker(0.3));
    // Odd towers are 8 taller but also start 8 higher, so each one stands on the deck at y + 8.
    for (int i = 0; i < 5; ++i) Rect(cr, x - 24 + i * 10, y - 8 - (i % 2) * 8, 7, 16 + (i % 2) * 8, c);
    SetColour(cr, SColour{0.6, 0.9, 1, 0.35});
    // The radius of 32 is half the deck's width. The dome is translucent and painted last, so the
    // towers show through it.
    cairo_arc(cr, x, y + 8, 32, M_PI, 2 * M_PI);
    cairo_fill(cr);
  }
}

}  // namespace

// The names here repeat the if chain in DrawPhotoThing by hand; extend both when adding a thing.
RV_PICTURE_KIND("photo-thing", DrawPhotoThing,
                "an object layer: thing=plane|bomber|heli|shuttle|bat|dragon|birds|crescent|globe|fullmoon|banded|"
                "ringed|redplanet|saucer|clouds|aurora|storm|hero|glider|meteor|missile|station|domecity "
                "colour= accent= variant=");
