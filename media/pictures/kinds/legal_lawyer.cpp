// The plaintiff's lawyer across the negotiating table, from pleased to furious: lawyer=1..3 picks the face,
// temper=0 (pleased) .. 4 (furious) the brows, mouth and colour.
#include <algorithm>
#include <cmath>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;
// Draws a lawyer's portrait from two small numbers. LookOf turns the lawyer number into fixed
// colours, hair and glasses, while temper feeds the formulas for skin, brows and mouth, so any
// face can show any mood. Nearly all sizes are fractions of the picture's width and height, and
// the head's features are fractions of its radius. The parts are painted back to front, from the
// panelling to the frame, and each covers what lies behind it.
struct SLawyerLook {
  SColour skin, hair, suit, tie;
  double hairHeight;  // 0 bald .. 1 full
  bool glasses;
};

SLawyerLook LookOf(int lawyer) {
  switch (lawyer) {
    case 2: return {ParseColour("#C98E62", {}), ParseColour("#2B1D14", {}), ParseColour("#3B3B46", {}), kRed, 1.0, false};
    case 3: return {ParseColour("#F0C9A6", {}), ParseColour("#B9B4AA", {}), ParseColour("#1F2D44", {}), kYellow, 0.35, true};
    default: return {ParseColour("#E9B992", {}), ParseColour("#6A3F1F", {}), ParseColour("#2A3A2E", {}), kRedDark, 0.7, false};
  }
}

void DrawLawyer(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  // The number is cut to a whole one and then clamped, so lawyer=0 draws the first face and
  // temper=9 counts as 4.
  const int lawyer = std::clamp(static_cast<int>(pic.GetNumber("lawyer", 1)), 1, 3);
  const int temper = std::clamp(static_cast<int>(pic.GetNumber("temper", 0)), 0, 4);
  const SLawyerLook look = LookOf(lawyer);
  // The wood panelling of the lawyer's office.
  FillVertical(cr, SBox{0, 0, w, h}, ParseColour("#7A5232", {}), ParseColour("#4E321C", {}));
  for (int i = 1; i < 5; ++i) Rect(cr, w * i / 5.0, 0, 1.5, h * 0.62, ParseColour("#3E2714", {}));
  Rect(cr, 0, h * 0.62, w, 3, ParseColour("#3E2714", {}));
  Grain(cr, pic.width, pic.height, pic.name, 0.04);
  const double cx = w / 2, headY = h * 0.36, headR = w * 0.2;
  // Shoulders, shirt and tie.
  Ellipse(cr, cx, h * 1.02, w * 0.46, h * 0.34, look.suit);
  Poly(cr, {cx - w * 0.09, h * 0.7, cx + w * 0.09, h * 0.7, cx, h * 0.86}, kCream);
  Poly(cr, {cx - w * 0.03, h * 0.72, cx + w * 0.03, h * 0.72, cx + w * 0.045, h * 0.95, cx, h, cx - w * 0.045, h * 0.95}, look.tie);
  // The neck goes over the suit and under the face, which hides its upper end.
  Rect(cr, cx - w * 0.06, h * 0.56, w * 0.12, h * 0.12, look.skin.Darker(0.08));
  // The face reddens with temper.
  const SColour face = look.skin.Mix(ParseColour("#D2403A", {}), 0.12 * temper);
  Ellipse(cr, cx, headY, headR, headR * 1.22, face);
  Ellipse(cr, cx - headR, headY + 2, headR * 0.16, headR * 0.26, face.Darker(0.08));
  Ellipse(cr, cx + headR, headY + 2, headR * 0.16, headR * 0.26, face.Darker(0.08));
  if (look.hairHeight > 0) {
    cairo_save(cr);
    cairo_new_path(cr);
    // The arc runs over the top of the head and closing it fills a cap. At hairHeight 1 it is a
    // full half circle; at 0.35 it spans 1.065 to 1.935 pi, which trims about 12 degrees from each
    // side and lifts the hairline.
    cairo_arc(cr, cx, headY - headR * 0.15, headR * 1.04, M_PI * (1.0 + 0.1 * (1 - look.hairHeight)),
              M_PI * (2.0 - 0.1 * (1 - look.hairHeight)));
    cairo_close_path(cr);
    SetColour(cr, look.hair);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Eyes, brows (lowered and slanted with temper), mouth (a smile turning to a snarl).
  const double eyeY = headY - headR * 0.05, eyeDx = headR * 0.42;
  Ellipse(cr, cx - eyeDx, eyeY, headR * 0.1, headR * 0.08, kInk);
  Ellipse(cr, cx + eyeDx, eyeY, headR * 0.1, headR * 0.08, kInk);
  // Since y grows downwards, a positive slant lowers the inner ends. Temper 0 raises them by 0.06
  // of the head's radius, temper 1 is level, and temper 4 lowers them by 0.18 while the brows sink
  // from 0.3 to 0.14 above the eyes.
  const double browY = eyeY - headR * (0.3 - 0.04 * temper), slant = headR * 0.06 * (temper - 1);
  Line(cr, cx - eyeDx - headR * 0.2, browY - slant, cx - eyeDx + headR * 0.2, browY + slant, 3, look.hair.Darker(0.3));
  Line(cr, cx + eyeDx - headR * 0.2, browY + slant, cx + eyeDx + headR * 0.2, browY - slant, 3, look.hair.Darker(0.3));
  if (look.glasses) {
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, kInk);
    for (int side = -1; side <= 1; side += 2) {
      // Without a fresh path cairo_arc would join the ring to any current point with a line.
      cairo_new_path(cr);
      cairo_arc(cr, cx + side * eyeDx, eyeY, headR * 0.22, 0, 2 * M_PI);
      cairo_stroke(cr);
    }
    Line(cr, cx - eyeDx + headR * 0.22, eyeY, cx + eyeDx - headR * 0.22, eyeY, 1.5, kInk);
  }
  // The sign of curve sets the mood: in head radii it is 0.3 at temper 0, 0.1 at 1, -0.1 at 2 and
  // -0.5 at 4. Positive values pull the middle below the corners, a smile.
  const double mouthY = headY + headR * 0.55, curve = headR * 0.3 * (1.5 - temper) / 1.5;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - headR * 0.4, mouthY);
  cairo_curve_to(cr, cx - headR * 0.15, mouthY + curve, cx + headR * 0.15, mouthY + curve, cx + headR * 0.4, mouthY);
  SetColour(cr, ParseColour("#6B1A1A", {}));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  if (temper == 4) {  // steam of fury
    for (int side = -1; side <= 1; side += 2)
      Line(cr, cx + side * headR * 1.2, headY - headR * 0.9, cx + side * headR * 1.5, headY - headR * 1.3, 3,
           kCream);
  }
  // The frame comes last so that the shoulders and panelling cannot paint over it.
  Frame(cr, pic.width, pic.height, kInk);
}
}  // namespace

RV_PICTURE_KIND("legal-lawyer", DrawLawyer, "lawyer=1..3 temper=0..4: the plaintiff's lawyer by mood");
