// The person layer of a lead's photo: someone (or something) standing in the picture, on the colour key.
//   figure=human|kid|alien|robot|ghost|skeleton|mermaid|quadruped|bird|fish|octopus|blob|dino|plant|group|
//          hotdog  skin= top= bottom= hair=#RRGGBB  hat=<see Hat>  extra=<see Extra> (may repeat)
//   size=<1 = full height>  hairstyle=short|long|bald|bun|wild
// The figure stands right of centre, feet on the bottom edge; the " r" forms are mirrored (mirror=1) so a
// second person of the same photo stands on the left, facing the first.
#include <cmath>
#include <string>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {

// Every figure below is laid out in this 165 by 132 grid, and DrawPhotoPerson scales the grid to
// the real picture size. A 330 by 264 picture doubles both axes; a picture with other proportions
// stretches the figure, because the two factors are separate.
constexpr double kW = 165, kH = 132;

// Pupils, shoes, hats and masks share this alias, so a change to the palette's photo black reaches
// them all.
const SColour& kBlack = house_palette::kPhotoBlack;
using house_palette::kWhite;

// One set of colours serves every species, so a field's meaning depends on the painter: skin is a
// hide, petals' leaves or robot shell, top can be a bird's breast or a plant's bloom, and hair
// also colours spots, antlers, capes and the held ball. Human builds this struct with a positional
// initialiser, so the field order matters there.
struct SLook {
  SColour skin, top, bottom, hair;
  std::string hat, hairstyle;
  std::vector<std::string> extras;
  // Matches the whole string exactly, case included. Listing an extra twice changes nothing, and a
  // name that no painter asks for is silently ignored.
  bool Has(const std::string& e) const {
    for (auto& x : extras)
      if (x == e) return true;
    return false;
  }
};

// The distance between the two centres is twice spread. Pupils are shifted right by 0.3r so the
// figure looks that way; with half the radius they reach 0.8r and stay inside the whites, which
// have to be painted first.
void Eyes(cairo_t* cr, double x, double y, double spread, double r) {
  Ellipse(cr, x - spread, y, r, r, kWhite);
  Ellipse(cr, x + spread, y, r, r, kWhite);
  Ellipse(cr, x - spread + r * 0.3, y, r * 0.5, r * 0.5, kBlack);
  Ellipse(cr, x + spread + r * 0.3, y, r * 0.5, r * 0.5, kBlack);
}

// Head centred at (x, y) with radius r.
void Hat(cairo_t* cr, const std::string& hat, double x, double y, double r, const SLook& look) {
  // Y grows downwards, so subtracting from top goes above the head and adding comes down over the
  // brow. For a head at y = 50 with r = 10, top is 40 and a crown point at top - 0.7r lands at 33.
  // A hat name that matches no branch draws nothing.
  const double top = y - r;
  if (hat == "cap") {
    // A cap takes the shirt colour. Its peak starts at the centre of the head and runs 1.3r to the
    // right, the way the pupils in Eyes are shifted.
    Ellipse(cr, x, top + r * 0.35, r * 1.02, r * 0.55, look.top);
    Rect(cr, x, top + r * 0.45, r * 1.3, r * 0.2, look.top.Darker(0.3));
  } else if (hat == "crown") {
    Poly(cr, {x - r * 0.8, top + 2, x - r * 0.8, top - r * 0.6, x - r * 0.4, top - r * 0.2, x, top - r * 0.7,
              x + r * 0.4, top - r * 0.2, x + r * 0.8, top - r * 0.6, x + r * 0.8, top + 2},
         SColour{0.95, 0.78, 0.15, 1});
  } else if (hat == "helmet") {
    Ellipse(cr, x, top + r * 0.5, r * 1.1, r * 0.75, look.top.Lighter(0.1));
    Rect(cr, x - r * 1.1, top + r * 0.5, r * 2.2, r * 0.15, look.top.Darker(0.3));
  } else if (hat == "chef") {
    Rect(cr, x - r * 0.7, top - r * 0.6, r * 1.4, r * 0.9, kWhite);
    Ellipse(cr, x, top - r * 0.7, r * 0.95, r * 0.55, kWhite);
  } else if (hat == "witch" || hat == "wizard") {
    // Both hats share the brim and the bent cone, whose tip sits 0.2r right of centre. They differ
    // in colour, and in the yellow dot that the wizard alone gets.
    SColour c = hat == "witch" ? kBlack : SColour{0.2, 0.2, 0.6, 1};
    Rect(cr, x - r * 1.4, top + r * 0.2, r * 2.8, r * 0.25, c);
    Poly(cr, {x - r * 0.8, top + r * 0.25, x + r * 0.2, top - r * 2.0, x + r * 0.8, top + r * 0.25}, c);
    if (hat == "wizard") Ellipse(cr, x, top - r * 0.5, r * 0.18, r * 0.18, SColour{1, 0.9, 0.2, 1});
  } else if (hat == "police") {
    Rect(cr, x - r * 0.95, top - r * 0.1, r * 1.9, r * 0.55, SColour{0.1, 0.15, 0.35, 1});
    Rect(cr, x - r * 1.05, top + r * 0.4, r * 2.1, r * 0.15, kBlack);
    Ellipse(cr, x, top + r * 0.15, r * 0.2, r * 0.2, SColour{0.95, 0.8, 0.2, 1});
  } else if (hat == "pirate") {
    Poly(cr, {x - r * 1.3, top + r * 0.35, x, top - r * 0.7, x + r * 1.3, top + r * 0.35}, kBlack);
    Ellipse(cr, x, top, r * 0.2, r * 0.2, kWhite);
  } else if (hat == "top") {
    Rect(cr, x - r * 0.7, top - r * 1.1, r * 1.4, r * 1.3, kBlack);
    Rect(cr, x - r * 1.2, top + r * 0.1, r * 2.4, r * 0.2, kBlack);
  } else if (hat == "halo") {
    SetColour(cr, SColour{1, 0.9, 0.3, 1});
    cairo_set_line_width(cr, 2);
    // The translate and scale turn a unit circle into a flat ring, 0.9r by 0.25r. They are undone
    // before the stroke because cairo applies the current scale to the pen as well; stroking
    // inside would make the line thick and uneven. The path survives cairo_restore, since it isn't
    // part of the saved state.
    cairo_save(cr);
    cairo_translate(cr, x, top - r * 0.4);
    cairo_scale(cr, r * 0.9, r * 0.25);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_stroke(cr);
  } else if (hat == "horns") {
    Poly(cr, {x - r * 0.7, top + r * 0.4, x - r * 1.0, top - r * 0.6, x - r * 0.3, top + r * 0.2}, SColour{0.9, 0.85, 0.8, 1});
    Poly(cr, {x + r * 0.7, top + r * 0.4, x + r * 1.0, top - r * 0.6, x + r * 0.3, top + r * 0.2}, SColour{0.9, 0.85, 0.8, 1});
  } else if (hat == "astronaut") {
    SetColour(cr, SColour{0.95, 0.95, 0.97, 1});
    // This disc is wider than the head and hides the face and hair already painted, so the visor
    // and its glint must follow it.
    cairo_arc(cr, x, y, r * 1.35, 0, 2 * M_PI);
    cairo_fill(cr);
    Ellipse(cr, x, y, r * 0.95, r * 0.8, SColour{0.25, 0.4, 0.6, 1});
    Ellipse(cr, x - r * 0.35, y - r * 0.3, r * 0.25, r * 0.15, SColour{1, 1, 1, 0.6});
  } else if (hat == "tiara") {
    Poly(cr, {x - r * 0.6, top + r * 0.2, x, top - r * 0.35, x + r * 0.6, top + r * 0.2}, SColour{0.85, 0.85, 0.95, 1});
  } else if (hat == "band") {
    // The headband borrows the trouser colour, as there is no separate hat colour in the look.
    Rect(cr, x - r, top + r * 0.3, r * 2, r * 0.25, look.bottom);
  } else if (hat == "fire") {
    Rect(cr, x - r * 1.0, top - r * 0.1, r * 2.0, r * 0.6, SColour{0.85, 0.15, 0.1, 1});
    Ellipse(cr, x, top - r * 0.1, r * 0.9, r * 0.5, SColour{0.85, 0.15, 0.1, 1});
    Rect(cr, x - r * 1.5, top + r * 0.45, r * 3.0, r * 0.15, SColour{0.85, 0.15, 0.1, 1});
  } else if (hat == "ears") {
    Poly(cr, {x - r * 0.9, top + r * 0.5, x - r * 0.7, top - r * 0.6, x - r * 0.2, top + r * 0.1}, look.hair);
    Poly(cr, {x + r * 0.9, top + r * 0.5, x + r * 0.7, top - r * 0.6, x + r * 0.2, top + r * 0.1}, look.hair);
  } else if (hat == "knight") {
    SetColour(cr, SColour{0.7, 0.72, 0.75, 1});
    // With y pointing down, the arc from pi to 2 pi is the upper half of the circle. It ends level
    // with y, where the rectangle begins, so dome and cheek guards fill as one shape that covers
    // the face; the slit and plume go on top.
    cairo_arc(cr, x, y, r * 1.1, M_PI, 2 * M_PI);
    cairo_rectangle(cr, x - r * 1.1, y, r * 2.2, r * 0.9);
    cairo_fill(cr);
    Rect(cr, x - r * 0.7, y - r * 0.2, r * 1.4, r * 0.2, kBlack);
    Poly(cr, {x, top - r * 0.1, x - r * 0.3, top - r * 0.9, x + r * 0.5, top - r * 0.7}, SColour{0.8, 0.1, 0.1, 1});
  }
}

// Paints the part special to a style, then the common cap of hair. "short", or a style not tested
// here, gets the cap alone, while "bald" leaves before anything is drawn.
void Hair(cairo_t* cr, const SLook& look, double x, double y, double r) {
  const std::string& style = look.hairstyle;
  if (style == "bald") return;
  if (style == "long") {
    Rect(cr, x - r * 1.05, y - r * 0.3, r * 2.1, r * 2.0, look.hair);
  } else if (style == "bun") {
    Ellipse(cr, x, y - r * 1.1, r * 0.45, r * 0.4, look.hair);
  } else if (style == "wild") {
    // Seven tufts step by 30 degrees from the left side (pi) over the crown to the right side (2
    // pi). The fourth, i = 3, falls at 1.5 pi, straight above the centre.
    for (int i = 0; i < 7; ++i) {
      double a = M_PI + i * M_PI / 6;
      Ellipse(cr, x + r * std::cos(a), y + r * std::sin(a) * 0.9, r * 0.45, r * 0.45, look.hair);
    }
  }
  SetColour(cr, look.hair);
  // Filling an open arc closes it with a straight chord, which here forms the fringe about 0.2r
  // above the head's centre. Face runs afterwards, so the eyes stay on top of it.
  cairo_arc(cr, x, y - r * 0.05, r * 1.02, M_PI * 1.05, M_PI * 1.95);
  cairo_fill(cr);
}

// Works in layers: eyes and mouth first, then whatever covers them. The order of these tests
// decides what hides what, not the order of the extras in the spec.
void Face(cairo_t* cr, double x, double y, double r, const SLook& look) {
  Ellipse(cr, x - r * 0.35, y - r * 0.1, r * 0.12, r * 0.14, kBlack);
  Ellipse(cr, x + r * 0.35, y - r * 0.1, r * 0.12, r * 0.14, kBlack);
  SetColour(cr, SColour{0.55, 0.15, 0.15, 1});
  // The floor of 1 keeps the mouth visible on small heads. A kid at size 1 has r of about 6.9,
  // where r * 0.12 would give only 0.83.
  cairo_set_line_width(cr, std::max(1.0, r * 0.12));
  // Angles between 0 and pi lie below the centre when y points down, so this arc curves up at its
  // ends as a smile.
  cairo_arc(cr, x, y + r * 0.2, r * 0.4, 0.2 * M_PI, 0.8 * M_PI);
  cairo_stroke(cr);
  if (look.Has("beard")) {
    SetColour(cr, look.hair);
    // The filled segment starts about 0.33r below the centre and covers the mouth just drawn.
    cairo_arc(cr, x, y + r * 0.2, r * 0.85, 0.05 * M_PI, 0.95 * M_PI);
    cairo_fill(cr);
  }
  if (look.Has("eyepatch")) {
    Ellipse(cr, x + r * 0.35, y - r * 0.1, r * 0.25, r * 0.22, kBlack);
    Line(cr, x - r, y - r * 0.5, x + r, y - r * 0.1, 1, kBlack);
  }
  if (look.Has("glasses")) {
    SetColour(cr, kBlack);
    cairo_set_line_width(cr, 1);
    cairo_arc(cr, x - r * 0.35, y - r * 0.1, r * 0.25, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_arc(cr, x + r * 0.35, y - r * 0.1, r * 0.25, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
  if (look.Has("mask")) Rect(cr, x - r, y - r * 0.35, r * 2, r * 0.5, kBlack);
  // The hood blots out the whole face, including a beard, glasses or eyepatch drawn above. That's
  // why it has to cut its own strip of skin and paint new eyes in it.
  if (look.Has("balaclava")) {
    SetColour(cr, kBlack);
    cairo_arc(cr, x, y, r * 1.05, 0, 2 * M_PI);
    cairo_fill(cr);
    Rect(cr, x - r * 0.6, y - r * 0.3, r * 1.2, r * 0.35, look.skin);
    Ellipse(cr, x - r * 0.3, y - r * 0.13, r * 0.1, r * 0.1, kBlack);
    Ellipse(cr, x + r * 0.3, y - r * 0.13, r * 0.1, r * 0.1, kBlack);
  }
  // The nose and fangs come last so that they still show over a balaclava.
  if (look.Has("clownnose")) Ellipse(cr, x, y + r * 0.05, r * 0.22, r * 0.22, SColour{0.95, 0.1, 0.1, 1});
  if (look.Has("fangs")) {
    Poly(cr, {x - r * 0.25, y + r * 0.45, x - r * 0.15, y + r * 0.75, x - r * 0.05, y + r * 0.45}, kWhite);
    Poly(cr, {x + r * 0.05, y + r * 0.45, x + r * 0.15, y + r * 0.75, x + r * 0.25, y + r * 0.45}, kWhite);
  }
}

// Things held or worn below the head; (x, feet) is where the figure stands, h its height.
void Extras(cairo_t* cr, const SLook& look, double x, double feet, double h) {
  // Human ends its arms at this same height, about 0.22h either side of x, so held things start
  // near x + 0.2h to meet the right-hand one. With feet = 130 and h = 112 the hand is at 79.6.
  // Items are painted in the order of the tests below, so later ones cover earlier ones whatever
  // order the spec lists them in.
  const double hand = feet - h * 0.45;
  // The cape has no colour of its own and uses a darker hair colour, so a spec sets the two
  // together.
  if (look.Has("cape")) Poly(cr, {x - h * 0.14, feet - h * 0.75, x + h * 0.14, feet - h * 0.75, x + h * 0.26, feet - h * 0.05, x - h * 0.26, feet - h * 0.05}, look.hair.Darker(0.1));
  if (look.Has("wings")) {
    Ellipse(cr, x - h * 0.25, feet - h * 0.62, h * 0.16, h * 0.24, SColour{0.97, 0.97, 1, 1});
    Ellipse(cr, x + h * 0.25, feet - h * 0.62, h * 0.16, h * 0.24, SColour{0.97, 0.97, 1, 1});
  }
  if (look.Has("batwings")) {
    Poly(cr, {x, feet - h * 0.7, x - h * 0.45, feet - h * 0.9, x - h * 0.38, feet - h * 0.5, x - h * 0.25, feet - h * 0.55}, kBlack);
    Poly(cr, {x, feet - h * 0.7, x + h * 0.45, feet - h * 0.9, x + h * 0.38, feet - h * 0.5, x + h * 0.25, feet - h * 0.55}, kBlack);
  }
  // The tail follows the top colour, not the skin, so it looks like part of a costume.
  if (look.Has("tail")) Line(cr, x + h * 0.08, feet - h * 0.35, x + h * 0.3, feet - h * 0.15, 2, look.top.Darker(0.2));
  if (look.Has("tie")) Poly(cr, {x, feet - h * 0.72, x - h * 0.03, feet - h * 0.55, x, feet - h * 0.45, x + h * 0.03, feet - h * 0.55}, SColour{0.75, 0.1, 0.12, 1});
  if (look.Has("badge")) Poly(cr, {x - h * 0.08, feet - h * 0.66, x - h * 0.05, feet - h * 0.6, x - h * 0.11, feet - h * 0.6}, SColour{0.95, 0.8, 0.2, 1});
  if (look.Has("medals")) for (int i = 0; i < 3; ++i) Rect(cr, x - h * 0.1 + i * h * 0.04, feet - h * 0.64, h * 0.03, h * 0.05, SColour{0.9, 0.7, 0.1, 1});
  if (look.Has("ball")) Ellipse(cr, x + h * 0.22, hand, h * 0.08, h * 0.08, look.hair);
  if (look.Has("stick")) Line(cr, x + h * 0.2, hand, x + h * 0.32, feet - 2, 2.5, SColour{0.45, 0.3, 0.15, 1});
  if (look.Has("guitar")) {
    Ellipse(cr, x - h * 0.05, feet - h * 0.4, h * 0.11, h * 0.09, SColour{0.75, 0.2, 0.1, 1});
    Line(cr, x - h * 0.05, feet - h * 0.4, x + h * 0.25, feet - h * 0.65, 2, SColour{0.35, 0.2, 0.1, 1});
  }
  if (look.Has("microphone")) {
    Line(cr, x + h * 0.2, hand, x + h * 0.2, hand - h * 0.12, 1.5, kBlack);
    Ellipse(cr, x + h * 0.2, hand - h * 0.14, h * 0.035, h * 0.035, SColour{0.5, 0.5, 0.5, 1});
  }
  if (look.Has("briefcase")) Rect(cr, x + h * 0.14, hand, h * 0.16, h * 0.11, SColour{0.35, 0.2, 0.1, 1});
  if (look.Has("camera")) {
    Rect(cr, x - h * 0.1, feet - h * 0.66, h * 0.2, h * 0.12, kBlack);
    Ellipse(cr, x, feet - h * 0.6, h * 0.04, h * 0.04, SColour{0.4, 0.5, 0.7, 1});
  }
  if (look.Has("notepad")) Rect(cr, x + h * 0.15, hand - h * 0.05, h * 0.1, h * 0.13, kWhite);
  if (look.Has("sword")) Line(cr, x + h * 0.2, hand, x + h * 0.38, hand - h * 0.4, 2, SColour{0.8, 0.82, 0.85, 1});
  if (look.Has("wand")) {
    Line(cr, x + h * 0.2, hand, x + h * 0.32, hand - h * 0.18, 1.5, SColour{0.35, 0.2, 0.1, 1});
    Ellipse(cr, x + h * 0.33, hand - h * 0.19, h * 0.03, h * 0.03, SColour{1, 0.95, 0.4, 1});
  }
  if (look.Has("broom")) {
    Line(cr, x - h * 0.3, feet - h * 0.1, x + h * 0.3, feet - h * 0.6, 2, SColour{0.45, 0.3, 0.15, 1});
    Poly(cr, {x - h * 0.3, feet - h * 0.1, x - h * 0.42, feet, x - h * 0.22, feet - h * 0.02}, SColour{0.8, 0.65, 0.3, 1});
  }
  if (look.Has("pitchfork")) {
    Line(cr, x + h * 0.22, feet, x + h * 0.22, feet - h * 0.9, 1.5, SColour{0.25, 0.05, 0.05, 1});
    // The three tines stand at 0.18h, 0.22h and 0.26h, the middle one continuing the shaft.
    for (int i = -1; i <= 1; ++i) Line(cr, x + h * (0.22 + i * 0.04), feet - h * 0.9, x + h * (0.22 + i * 0.04), feet - h * 0.98, 1.2, SColour{0.25, 0.05, 0.05, 1});
  }
  if (look.Has("sign")) {
    Line(cr, x + h * 0.22, hand + h * 0.1, x + h * 0.22, feet - h * 0.95, 1.5, SColour{0.45, 0.3, 0.15, 1});
    Rect(cr, x + h * 0.08, feet - h * 1.0, h * 0.3, h * 0.16, kWhite);
    Line(cr, x + h * 0.11, feet - h * 0.94, x + h * 0.34, feet - h * 0.94, 1, kBlack);
    Line(cr, x + h * 0.11, feet - h * 0.89, x + h * 0.3, feet - h * 0.89, 1, kBlack);
  }
  if (look.Has("sack")) Ellipse(cr, x - h * 0.25, feet - h * 0.55, h * 0.13, h * 0.15, SColour{0.55, 0.5, 0.4, 1});
  if (look.Has("stethoscope")) {
    SetColour(cr, kBlack);
    cairo_set_line_width(cr, 1);
    cairo_arc(cr, x, feet - h * 0.66, h * 0.08, 0.1 * M_PI, 0.9 * M_PI);
    cairo_stroke(cr);
  }
  if (look.Has("hose")) Line(cr, x + h * 0.2, hand, x + h * 0.45, hand - h * 0.05, 3, SColour{0.2, 0.2, 0.2, 1});
  if (look.Has("bottle")) Rect(cr, x + h * 0.18, hand - h * 0.1, h * 0.05, h * 0.12, SColour{0.3, 0.5, 0.2, 1});
  if (look.Has("crystalball")) Ellipse(cr, x + h * 0.18, hand - h * 0.05, h * 0.07, h * 0.07, SColour{0.6, 0.7, 1, 0.9});
  // A lighter shade of the shirt makes the bump stand out from the torso behind it; it sits off
  // centre, to the right.
  if (look.Has("bump")) Ellipse(cr, x + h * 0.06, feet - h * 0.45, h * 0.13, h * 0.12, look.top.Lighter(0.08));
  if (look.Has("hotdog")) {
    Ellipse(cr, x + h * 0.24, hand, h * 0.09, h * 0.04, SColour{0.85, 0.65, 0.35, 1});
    Ellipse(cr, x + h * 0.24, hand, h * 0.1, h * 0.02, SColour{0.7, 0.25, 0.15, 1});
  }
}

// Paints from back to front: things worn behind, legs, shoes, torso, arms, head, hat, then things
// held or worn in front. Measures derive mainly from h. With feet = 130 and h = 112 the shoulder
// is at 46, the hip at 85.2 and the head's centre near 35.4, so moving the shoulder moves the
// neck, head and hat too.
void Human(cairo_t* cr, const SLook& look, double x, double feet, double h, bool bigHead) {
  const double headR = bigHead ? h * 0.14 : h * 0.1;
  const double shoulder = feet - h * 0.75, hip = feet - h * 0.4;
  const double bodyW = h * 0.26;
  // Extras runs twice so that capes and wings end up behind the body. This first pass gets a look
  // holding only those three; the ones not asked for become empty strings, which no test in Extras
  // matches. The initialiser follows SLook's field order.
  Extras(cr, SLook{look.skin, look.top, look.bottom, look.hair, "", "", {look.Has("cape") ? "cape" : "", look.Has("wings") ? "wings" : "", look.Has("batwings") ? "batwings" : ""}}, x, feet, h);
  if (look.hairstyle == "long") Rect(cr, x - headR * 1.05, feet - h * 0.86, headR * 2.1, headR * 2.0, look.hair);
  // Legs, or a long skirt when the figure wears a dress.
  if (look.Has("dress")) {
    // The skirt flares from 0.4 to 0.8 of the body width on either side and stops 2 units above
    // the ground, with the shoes painted over its hem.
    Poly(cr, {x - bodyW * 0.4, hip - h * 0.05, x + bodyW * 0.4, hip - h * 0.05, x + bodyW * 0.8, feet - 2, x - bodyW * 0.8, feet - 2}, look.bottom);
  } else {
    // The legs end 0.02h above the feet, 2.24 units at h = 112, and the 3-unit shoes close that
    // gap.
    Rect(cr, x - bodyW * 0.45, hip, bodyW * 0.38, h * 0.38, look.bottom);
    Rect(cr, x + bodyW * 0.07, hip, bodyW * 0.38, h * 0.38, look.bottom);
  }
  Rect(cr, x - bodyW * 0.5, feet - 3, bodyW * 0.45, 3, kBlack);
  Rect(cr, x + bodyW * 0.05, feet - 3, bodyW * 0.45, 3, kBlack);
  // Torso and arms.
  SetColour(cr, look.top);
  // The torso runs 0.03h past the hip to overlap the tops of the legs, so no seam shows at the
  // waist.
  RoundedRect(cr, SBox{x - bodyW / 2, shoulder, bodyW, hip - shoulder + h * 0.03}, bodyW * 0.2);
  cairo_fill(cr);
  Line(cr, x - bodyW * 0.5, shoulder + 3, x - bodyW * 0.85, feet - h * 0.45, h * 0.07, look.top);
  Line(cr, x + bodyW * 0.5, shoulder + 3, x + bodyW * 0.85, feet - h * 0.45, h * 0.07, look.top);
  Ellipse(cr, x - bodyW * 0.85, feet - h * 0.44, h * 0.035, h * 0.035, look.skin);
  Ellipse(cr, x + bodyW * 0.85, feet - h * 0.44, h * 0.035, h * 0.035, look.skin);
  // Neck and head.
  Rect(cr, x - h * 0.03, shoulder - h * 0.04, h * 0.06, h * 0.05, look.skin);
  // The head is 1.08 radii tall but its centre is only 0.95 above the shoulder, so the chin
  // overlaps the torso slightly and covers most of the neck.
  const double headY = shoulder - headR * 0.95;
  Ellipse(cr, x, headY, headR, headR * 1.08, look.skin);
  // Big-headed figures get two large dark eyes and skip Hair and Face, so hairstyle, beard,
  // glasses and the like have no effect on them. A hat is still drawn.
  if (bigHead) {
    Ellipse(cr, x - headR * 0.4, headY, headR * 0.3, headR * 0.4, kBlack);
    Ellipse(cr, x + headR * 0.4, headY, headR * 0.3, headR * 0.4, kBlack);
  } else {
    Hair(cr, look, x, headY, headR);
    Face(cr, x, headY, headR, look);
  }
  // The hat must follow the hair and face, because the astronaut and knight forms are meant to
  // cover them.
  Hat(cr, look.hat, x, headY, headR, look);
  SLook rest = look;
  rest.extras.clear();
  // The second pass leaves out what the first has drawn; otherwise the cape would be painted again
  // over the front of the body. A new extra worn behind the body needs adding both here and in the
  // list above.
  for (auto& e : look.extras)
    if (e != "cape" && e != "wings" && e != "batwings") rest.extras.push_back(e);
  Extras(cr, rest, x, feet, h);
}

// A side view facing right, with x at the middle of the body. Hat and hairstyle aren't used, and
// only the extras tested here have an effect.
void Quadruped(cairo_t* cr, const SLook& look, double x, double feet, double h) {
  const double len = h * 0.8, bodyH = h * 0.3;
  const double bodyY = feet - h * 0.45;
  const bool longNeck = look.Has("longneck");
  // The legs start at the body's centre line and the body ellipse then hides their tops. Every
  // second leg is darker, so it reads as being on the far side.
  for (int i = 0; i < 4; ++i) {
    double lx = x - len * 0.35 + i * len * 0.23;
    Rect(cr, lx, bodyY, len * 0.09, feet - bodyY, look.skin.Darker(i % 2 ? 0.15 : 0));
  }
  Ellipse(cr, x, bodyY, len * 0.45, bodyH * 0.5, look.skin);
  if (look.Has("spots"))
    for (int i = 0; i < 6; ++i) Ellipse(cr, x - len * 0.3 + i * len * 0.12, bodyY - bodyH * 0.1 * (i % 2), len * 0.04, len * 0.04, look.hair);
  // The coat has the same colour as the spots and is painted over them, so "spots" doesn't show
  // together with "shaggy". It hangs slightly lower than the body and leaves a thin line of skin
  // along the back.
  if (look.Has("shaggy")) Ellipse(cr, x, bodyY + bodyH * 0.1, len * 0.48, bodyH * 0.55, look.hair);
  // One line serves both tails: "bushytail" lifts the end above the back, widens the stroke from 2
  // to 0.12h and switches from skin to hair colour.
  Line(cr, x - len * 0.45, bodyY - bodyH * 0.1, x - len * 0.6, bodyY + bodyH * (look.Has("bushytail") ? -0.9 : 0.4), look.Has("bushytail") ? h * 0.12 : 2, look.Has("bushytail") ? look.hair : look.skin);
  double headX = x + len * 0.48, headY = bodyY - bodyH * 0.5;
  // A long neck moves the head up to 1.05h above the feet. At h = 84 and feet = 130 that is y =
  // 41.8 instead of 79.6. Eye, ear, horn, antlers and whiskers are placed from headX and headY, so
  // they follow.
  if (longNeck) {
    Line(cr, x + len * 0.3, bodyY, x + len * 0.42, feet - h * 1.05, h * 0.1, look.skin);
    headX = x + len * 0.45;
    headY = feet - h * 1.05;
  }
  const double headR = h * 0.13;
  Ellipse(cr, headX, headY, headR * 1.2, headR, look.skin);
  Ellipse(cr, headX + headR * 0.2, headY - headR * 0.2, headR * 0.15, headR * 0.15, kBlack);
  Poly(cr, {headX - headR * 0.5, headY - headR * 0.7, headX - headR * 0.2, headY - headR * 1.5, headX, headY - headR * 0.8}, look.skin.Darker(0.1));
  // Only the root of the trunk moves with the head; its end is measured from the feet, so it
  // reaches down near the ground even from a long neck.
  if (look.Has("trunk")) Line(cr, headX + headR * 1.0, headY, headX + headR * 1.4, feet - h * 0.15, h * 0.07, look.skin);
  if (look.Has("tusks")) Line(cr, headX + headR * 0.8, headY + headR * 0.5, headX + headR * 1.6, headY + headR * 0.2, 2, SColour{0.98, 0.95, 0.85, 1});
  if (look.Has("horn")) Poly(cr, {headX + headR * 0.7, headY - headR * 0.2, headX + headR * 1.3, headY - headR * 1.3, headX + headR * 1.1, headY}, SColour{0.9, 0.88, 0.8, 1});
  if (look.Has("antlers")) {
    Line(cr, headX - headR * 0.2, headY - headR * 0.8, headX - headR * 0.6, headY - headR * 2.5, 1.5, look.hair);
    Line(cr, headX - headR * 0.45, headY - headR * 1.8, headX + headR * 0.2, headY - headR * 2.4, 1.5, look.hair);
  }
  if (look.Has("whiskers")) {
    Line(cr, headX + headR, headY + headR * 0.1, headX + headR * 2, headY - headR * 0.1, 0.7, kBlack);
    Line(cr, headX + headR, headY + headR * 0.3, headX + headR * 2, headY + headR * 0.4, 0.7, kBlack);
  }
}

// Faces right, with skin for the plumage and top for the breast. "upright" only narrows the body
// from 0.25h to 0.2h; the legs, head and wing stay where they are.
void Bird(cairo_t* cr, const SLook& look, double x, double feet, double h) {
  const bool upright = look.Has("upright");
  Line(cr, x - h * 0.06, feet - h * 0.15, x - h * 0.08, feet, 1.5, SColour{0.9, 0.6, 0.1, 1});
  Line(cr, x + h * 0.06, feet - h * 0.15, x + h * 0.08, feet, 1.5, SColour{0.9, 0.6, 0.1, 1});
  Ellipse(cr, x, feet - h * 0.4, h * (upright ? 0.2 : 0.25), h * 0.28, look.skin);
  Ellipse(cr, x, feet - h * 0.37, h * 0.13, h * 0.2, look.top);
  Ellipse(cr, x, feet - h * 0.75, h * 0.13, h * 0.13, look.skin);
  Ellipse(cr, x + h * 0.04, feet - h * 0.78, h * 0.025, h * 0.025, kBlack);
  Poly(cr, {x + h * 0.1, feet - h * 0.77, x + h * 0.22, feet - h * 0.73, x + h * 0.1, feet - h * 0.7}, SColour{0.95, 0.65, 0.1, 1});
  Ellipse(cr, x - h * 0.2, feet - h * 0.42, h * 0.07, h * 0.2, look.skin.Darker(0.2));
  if (look.Has("tailfeathers")) Poly(cr, {x - h * 0.1, feet - h * 0.2, x - h * 0.35, feet + 0, x - h * 0.2, feet - h * 0.25}, look.hair);
}

void Fish(cairo_t* cr, const SLook& look, double x, double feet, double h) {
  // The fish hangs in the air, with feet serving only as the level from which its height is
  // measured.
  const double y = feet - h * 0.45;
  if (look.Has("ray")) {
    // A ray is a flat diamond with a thin tail down to the feet. It shares the eye at the end,
    // which falls inside both outlines, so a change to either shape has to keep that point
    // covered.
    Poly(cr, {x - h * 0.45, y, x, y - h * 0.3, x + h * 0.45, y, x, y + h * 0.25}, look.skin);
    Line(cr, x, y + h * 0.2, x - h * 0.1, feet, 1.5, look.skin.Darker(0.3));
  } else {
    Ellipse(cr, x, y, h * 0.42, h * 0.16, look.skin);
    Poly(cr, {x - h * 0.38, y, x - h * 0.6, y - h * 0.18, x - h * 0.55, y + h * 0.15}, look.skin.Darker(0.1));
    Poly(cr, {x - h * 0.05, y - h * 0.14, x + h * 0.05, y - h * 0.35, x + h * 0.12, y - h * 0.13}, look.skin.Darker(0.1));
    Ellipse(cr, x + h * 0.1, y + h * 0.05, h * 0.28, h * 0.07, look.top);
  }
  Ellipse(cr, x + h * 0.26, y - h * 0.03, h * 0.025, h * 0.025, kBlack);
}

void Octopus(cairo_t* cr, const SLook& look, double x, double feet, double h) {
  // Six arms are spread evenly from x - 0.3h to x + 0.3h. They come before the head, which then
  // covers the roots of the inner ones.
  for (int i = 0; i < 6; ++i) {
    double lx = x - h * 0.3 + i * h * 0.12;
    SetColour(cr, look.skin.Darker(0.1));
    cairo_set_line_width(cr, h * 0.06);
    cairo_move_to(cr, lx, feet - h * 0.4);
    // The first control point pulls left and the second right, which gives each arm its S-bend.
    cairo_curve_to(cr, lx - h * 0.1, feet - h * 0.2, lx + h * 0.1, feet - h * 0.1, lx - h * 0.05, feet - 2);
    cairo_stroke(cr);
  }
  Ellipse(cr, x, feet - h * 0.6, h * 0.28, h * 0.3, look.skin);
  Eyes(cr, x, feet - h * 0.58, h * 0.1, h * 0.06);
}

void Blob(cairo_t* cr, const SLook& look, double x, double feet, double h) {
  SetColour(cr, look.skin);
  cairo_move_to(cr, x - h * 0.45, feet);
  // The two curves meet at 0.75h, but the control points on either side of that joint lie higher,
  // at 0.9h and 0.95h. This leaves a dip in the top, and the uneven values keep the outline
  // lopsided. Closing the path draws the flat base.
  cairo_curve_to(cr, x - h * 0.5, feet - h * 0.5, x - h * 0.2, feet - h * 0.9, x, feet - h * 0.75);
  cairo_curve_to(cr, x + h * 0.2, feet - h * 0.95, x + h * 0.55, feet - h * 0.5, x + h * 0.45, feet);
  cairo_close_path(cr);
  cairo_fill(cr);
  Ellipse(cr, x + h * 0.05, feet - h * 0.35, h * 0.1, h * 0.08, look.top);
  Eyes(cr, x, feet - h * 0.55, h * 0.1, h * 0.06);
  if (look.Has("drips"))
    for (int i = 0; i < 4; ++i) Ellipse(cr, x - h * 0.3 + i * h * 0.2, feet - 3, h * 0.05, h * 0.07, look.skin.Darker(0.2));
}

// Faces right, with the tail tip 0.7h to the left of x. At size 1 that is 108 - 78.4 = 29.6, still
// inside the picture; a size of 1.4 pushes the tip past the left edge.
void Dino(cairo_t* cr, const SLook& look, double x, double feet, double h) {
  SetColour(cr, look.skin);
  cairo_move_to(cr, x - h * 0.7, feet - h * 0.25);
  cairo_curve_to(cr, x - h * 0.3, feet - h * 0.45, x - h * 0.1, feet - h * 0.7, x + h * 0.15, feet - h * 0.75);
  cairo_line_to(cr, x + h * 0.2, feet - h * 0.45);
  cairo_curve_to(cr, x, feet - h * 0.3, x - h * 0.3, feet - h * 0.25, x - h * 0.7, feet - h * 0.25);
  cairo_fill(cr);
  Rect(cr, x - h * 0.12, feet - h * 0.4, h * 0.09, h * 0.4, look.skin.Darker(0.1));
  Rect(cr, x + h * 0.02, feet - h * 0.4, h * 0.09, h * 0.4, look.skin);
  Ellipse(cr, x + h * 0.22, feet - h * 0.8, h * 0.17, h * 0.1, look.skin);
  Ellipse(cr, x + h * 0.25, feet - h * 0.84, h * 0.025, h * 0.025, kBlack);
  // The teeth point down along the lower edge of the head, so they have to be painted after it.
  for (int i = 0; i < 4; ++i) Poly(cr, {x + h * (0.18 + i * 0.05), feet - h * 0.74, x + h * (0.2 + i * 0.05), feet - h * 0.7, x + h * (0.22 + i * 0.05), feet - h * 0.74}, kWhite);
  Line(cr, x + h * 0.15, feet - h * 0.6, x + h * 0.25, feet - h * 0.55, 2, look.skin.Darker(0.2));
  if (look.Has("stripes"))
    for (int i = 0; i < 4; ++i) Line(cr, x - h * 0.4 + i * h * 0.12, feet - h * 0.35, x - h * 0.35 + i * h * 0.12, feet - h * 0.5, 2, look.top);
}

void Plant(cairo_t* cr, const SLook& look, double x, double feet, double h) {
  Poly(cr, {x - h * 0.15, feet - h * 0.25, x + h * 0.15, feet - h * 0.25, x + h * 0.11, feet, x - h * 0.11, feet}, SColour{0.75, 0.4, 0.25, 1});
  Line(cr, x, feet - h * 0.25, x, feet - h * 0.75, 3, look.skin.Darker(0.2));
  for (int i = 0; i < 4; ++i) {
    // Even leaves go left and odd ones right, climbing from 0.35h to 0.65h.
    double y = feet - h * (0.35 + i * 0.1), side = i % 2 ? 1 : -1;
    Ellipse(cr, x + side * h * 0.12, y, h * 0.12, h * 0.05, look.skin);
  }
  Ellipse(cr, x, feet - h * 0.82, h * 0.15, h * 0.13, look.top);
  if (look.Has("jaws")) {
    // The dark wedge widens towards the right to look like an open mouth, and the teeth hang from
    // its upper edge.
    Poly(cr, {x - h * 0.1, feet - h * 0.82, x + h * 0.15, feet - h * 0.86, x + h * 0.15, feet - h * 0.78}, SColour{0.5, 0.05, 0.1, 1});
    for (int i = 0; i < 3; ++i) Poly(cr, {x + h * (0.02 + i * 0.04), feet - h * 0.85, x + h * (0.04 + i * 0.04), feet - h * 0.81, x + h * (0.06 + i * 0.04), feet - h * 0.85}, kWhite);
  }
}

// Skin colours the shell, top the chest panel and bottom the legs, while the eyes and antenna tip
// are a fixed red. Hat, hairstyle and extras aren't read.
void Robot(cairo_t* cr, const SLook& look, double x, double feet, double h) {
  Rect(cr, x - h * 0.14, feet - h * 0.35, h * 0.1, h * 0.35, look.bottom);
  Rect(cr, x + h * 0.04, feet - h * 0.35, h * 0.1, h * 0.35, look.bottom);
  Rect(cr, x - h * 0.18, feet - h * 0.72, h * 0.36, h * 0.38, look.skin);
  Rect(cr, x - h * 0.1, feet - h * 0.62, h * 0.2, h * 0.12, look.top);
  Line(cr, x - h * 0.18, feet - h * 0.65, x - h * 0.3, feet - h * 0.42, h * 0.06, look.skin.Darker(0.2));
  Line(cr, x + h * 0.18, feet - h * 0.65, x + h * 0.3, feet - h * 0.42, h * 0.06, look.skin.Darker(0.2));
  Rect(cr, x - h * 0.12, feet - h * 0.92, h * 0.24, h * 0.18, look.skin.Lighter(0.1));
  Ellipse(cr, x - h * 0.05, feet - h * 0.84, h * 0.03, h * 0.03, SColour{1, 0.2, 0.1, 1});
  Ellipse(cr, x + h * 0.05, feet - h * 0.84, h * 0.03, h * 0.03, SColour{1, 0.2, 0.1, 1});
  Line(cr, x, feet - h * 0.92, x, feet - h * 1.0, 1.5, look.skin.Darker(0.3));
  Ellipse(cr, x, feet - h * 1.0, h * 0.02, h * 0.02, SColour{1, 0.2, 0.1, 1});
}

void Ghost(cairo_t* cr, const SLook& look, double x, double feet, double h) {
  // Only red, green and blue come from the skin colour; the opacity is fixed at 0.92 whatever the
  // spec gives.
  SetColour(cr, SColour{look.skin.r, look.skin.g, look.skin.b, 0.92});
  cairo_move_to(cr, x - h * 0.25, feet - h * 0.1);
  cairo_line_to(cr, x - h * 0.25, feet - h * 0.7);
  cairo_arc(cr, x, feet - h * 0.7, h * 0.25, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + h * 0.25, feet - h * 0.1);
  // The ragged hem runs from right to left in four points, each 0.125h wide. Together they span
  // 0.5h, exactly the width of the body, and end at the starting point. If the count changes, the
  // width of a point must change with it.
  for (int i = 0; i < 4; ++i) {
    double x0 = x + h * 0.25 - i * h * 0.125;
    cairo_line_to(cr, x0 - h * 0.0625, feet - h * 0.02);
    cairo_line_to(cr, x0 - h * 0.125, feet - h * 0.1);
  }
  cairo_close_path(cr);
  cairo_fill(cr);
  Ellipse(cr, x - h * 0.08, feet - h * 0.72, h * 0.04, h * 0.06, kBlack);
  Ellipse(cr, x + h * 0.08, feet - h * 0.72, h * 0.04, h * 0.06, kBlack);
  Ellipse(cr, x, feet - h * 0.58, h * 0.05, h * 0.07, kBlack);
}

void Skeleton(cairo_t* cr, const SLook& look, double x, double feet, double h) {
  // The bones take the skin colour, so a spec that gives none gets a skeleton in the palette's
  // default skin tone.
  const SColour bone = look.skin;
  Ellipse(cr, x, feet - h * 0.85, h * 0.09, h * 0.1, bone);
  Ellipse(cr, x - h * 0.035, feet - h * 0.86, h * 0.025, h * 0.03, kBlack);
  Ellipse(cr, x + h * 0.035, feet - h * 0.86, h * 0.025, h * 0.03, kBlack);
  Line(cr, x, feet - h * 0.75, x, feet - h * 0.42, 2, bone);
  // The four ribs go down from 0.7h to 0.52h in steps of 0.06h, across the spine drawn just
  // before.
  for (int i = 0; i < 4; ++i) Line(cr, x - h * 0.1, feet - h * (0.7 - i * 0.06), x + h * 0.1, feet - h * (0.7 - i * 0.06), 1.5, bone);
  Line(cr, x - h * 0.12, feet - h * 0.72, x - h * 0.2, feet - h * 0.45, 1.5, bone);
  Line(cr, x + h * 0.12, feet - h * 0.72, x + h * 0.2, feet - h * 0.45, 1.5, bone);
  Line(cr, x, feet - h * 0.42, x - h * 0.1, feet, 1.5, bone);
  Line(cr, x, feet - h * 0.42, x + h * 0.1, feet, 1.5, bone);
}

void Mermaid(cairo_t* cr, const SLook& look, double x, double feet, double h) {
  SetColour(cr, look.bottom);
  cairo_move_to(cr, x - h * 0.12, feet - h * 0.45);
  cairo_curve_to(cr, x - h * 0.15, feet - h * 0.2, x + h * 0.05, feet - h * 0.1, x + h * 0.2, feet - h * 0.08);
  cairo_line_to(cr, x + h * 0.12, feet - h * 0.45);
  cairo_close_path(cr);
  cairo_fill(cr);
  Poly(cr, {x + h * 0.18, feet - h * 0.08, x + h * 0.35, feet - h * 0.2, x + h * 0.32, feet}, look.bottom.Darker(0.1));
  SLook top = look;
  // Clearing the extras keeps "dress" and held things away from the borrowed human body, so they
  // have no effect on a mermaid. Hat and hairstyle still work.
  top.extras = {};
  Human(cr, top, x, feet - h * 0.05, h * 0.95, false);
  // Human has just painted ordinary legs over the tail, so the tail colour is laid on again from
  // the waist down. Done before that call, it would be covered.
  Poly(cr, {x - h * 0.15, feet - h * 0.5, x + h * 0.15, feet - h * 0.5, x + h * 0.2, feet - h * 0.08, x - h * 0.1, feet - h * 0.08}, look.bottom);
}

SLook ReadLook(const SPictureSpec& pic) {
  SLook look;
  look.skin = SpecColour(pic, "skin", house_palette::kSkin);
  look.top = SpecColour(pic, "top", SColour{0.3, 0.45, 0.7, 1});
  look.bottom = SpecColour(pic, "bottom", SColour{0.2, 0.2, 0.3, 1});
  look.hair = SpecColour(pic, "hair", SColour{0.3, 0.2, 0.1, 1});
  look.hat = pic.Get("hat");
  // Hair has no branch for "short", so the default gives the plain cap of hair.
  look.hairstyle = pic.Get("hairstyle", "short");
  look.extras = pic.GetAll("extra");
  return look;
}

void DrawPhotoPerson(cairo_t* cr, const SPictureSpec& pic) {
  // The scale has to come before any drawing. It stays in force for the whole figure and applies
  // to line widths as well as positions.
  cairo_scale(cr, pic.width / kW, pic.height / kH);
  SLook look = ReadLook(pic);
  const std::string figure = pic.Get("figure", "human");
  const double size = pic.GetNumber("size", 1.0);
  // The grid's middle is 82.5, so x = 108 puts the figure right of centre, and the feet stand 2
  // units above the bottom. Size isn't limited: a human's head tops out at about 0.95h, so size 1
  // leaves some 23 units of room above, while 1.5 puts the head past the upper edge.
  const double x = 108, feet = 130, h = 112 * size;
  // The factors set the species' heights against an adult: at size 1 a kid gets 69.4 units and an
  // alien 89.6. Sideways shifts make room for long bodies; the quadruped's x - 10 puts its muzzle
  // at about 143 of 165. The ghost's feet - 8 lets it float.
  if (figure == "human") Human(cr, look, x, feet, h, false);
  else if (figure == "kid") Human(cr, look, x, feet, h * 0.62, false);
  else if (figure == "alien") Human(cr, look, x, feet, h * 0.8, true);
  else if (figure == "quadruped") Quadruped(cr, look, x - 10, feet, h * 0.75);
  else if (figure == "bird") Bird(cr, look, x, feet, h * 0.7);
  else if (figure == "fish") Fish(cr, look, x - 8, feet, h * 0.8);
  else if (figure == "octopus") Octopus(cr, look, x, feet, h * 0.75);
  else if (figure == "blob") Blob(cr, look, x, feet, h * 0.75);
  else if (figure == "dino") Dino(cr, look, x, feet, h);
  else if (figure == "plant") Plant(cr, look, x, feet, h * 0.8);
  else if (figure == "robot") Robot(cr, look, x, feet, h * 0.9);
  else if (figure == "ghost") Ghost(cr, look, x, feet - 8, h * 0.85);
  else if (figure == "skeleton") Skeleton(cr, look, x, feet, h * 0.85);
  else if (figure == "mermaid") Mermaid(cr, look, x, feet, h * 0.9);
  else if (figure == "group") {
    // Three of them, the middle one in front.
    SLook left = look, right = look;
    // Each outer figure's shirt moves halfway from the given top colour towards red or green, so
    // the three differ yet still follow the spec.
    left.top = look.top.Mix(SColour{0.8, 0.2, 0.2, 1}, 0.5);
    right.top = look.top.Mix(SColour{0.2, 0.6, 0.3, 1}, 0.5);
    right.hair = look.hair.Lighter(0.4);
    // The outer two go first, smaller and 4 units higher, so that they appear to stand behind the
    // middle one. Hat and extras are copied, so all three wear the same things.
    Human(cr, left, x - 34, feet - 4, h * 0.78, false);
    Human(cr, right, x + 34, feet - 4, h * 0.78, false);
    Human(cr, look, x, feet, h * 0.85, false);
  } else if (figure == "hotdog") {
    // This figure ignores the look entirely and uses fixed colours. The bun and sausage grow with
    // size, but the legs' width, the mustard and the eyes are in fixed units, so a size far from 1
    // changes their proportions.
    const double y = feet - h * 0.5;
    Line(cr, x - 8, y + 20, x - 10, feet, 3, kBlack);
    Line(cr, x + 8, y + 20, x + 10, feet, 3, kBlack);
    Ellipse(cr, x, y, h * 0.16, h * 0.38, SColour{0.88, 0.68, 0.38, 1});
    Ellipse(cr, x, y - 2, h * 0.08, h * 0.42, SColour{0.72, 0.28, 0.18, 1});
    Line(cr, x - 3, y - 25, x + 3, y - 15, 2, SColour{0.95, 0.8, 0.1, 1});
    Line(cr, x + 3, y - 15, x - 3, y - 5, 2, SColour{0.95, 0.8, 0.1, 1});
    Eyes(cr, x, y - h * 0.2, 5, 3);
  } else {
    // An unknown figure name falls back to a full-size human without any message, so a misspelt
    // spec still gives a picture.
    Human(cr, look, x, feet, h, false);
  }
}

}  // namespace

// The help text repeats the names tested in DrawPhotoPerson by hand, so a new figure has to be
// added in both places.
RV_PICTURE_KIND("photo-person", DrawPhotoPerson,
                "a person layer: figure=human|kid|alien|robot|ghost|skeleton|mermaid|quadruped|bird|fish|octopus|"
                "blob|dino|plant|group|hotdog skin= top= bottom= hair= hat= hairstyle= extra=... size=");
