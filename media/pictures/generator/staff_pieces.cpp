/*
 * Paints seeded staff portraits and a two-tone outline frame straight onto the caller's Cairo
 * context. A portrait picks its colours and proportions from one random sequence, then paints from
 * the backdrop forwards to the face, the props and the edge. Large shapes follow the picture's
 * size, while small details follow the style's scale. The sequence of random draws is part of the
 * result: adding, removing or moving one changes the faces that existing seeds give.
 */
#include "media/pictures/generator/staff_pieces.h"

#include <cmath>

#include "media/pictures/generator/house_palette.h"

namespace {
using namespace house_palette;

SColour C(const char* hex) { return ParseColour(hex, {}); }

// A width-wide line just inside box.
void Outline(cairo_t* cr, const SBox& box, const SColour& colour, double width) {
  // Cairo centres a stroke on its path, so the path moves in by half the width: a 2-wide line in a
  // 55-wide box runs from 1 to 54 and covers 0 to 55.
  cairo_rectangle(cr, box.x + width / 2, box.y + width / 2, box.w - width, box.h - width);
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace

void DrawStaffPortrait(cairo_t* cr, const SPictureSpec& pic, const std::string& seed, const SPortraitStyle& style) {
  SSeededRandom random(seed);
  const double w = pic.width, h = pic.height;
  const double s = style.scale;
  const bool female = pic.Get("sex") == "fem";
  const bool photographer = pic.Get("role") == "photographer";
  static const char* kBacks[] = {"#9FB3C8", "#C8B89F", "#A8C3A0", "#C9A3A3", "#B5A8C9", "#D6C58F"};
  static const char* kSkins[] = {"#F1D3B8", "#E0B48F", "#C68E63", "#9C6B43", "#6E4A2E", "#F5DCC8"};
  static const char* kHairs[] = {"#2A1C12", "#5A3A1E", "#A0703A", "#D9B46A", "#8C8C8C", "#B33A1E", "#1E1E24"};
  static const char* kClothes[] = {"#2E4A6E", "#6E2E3A", "#3A5C3A", "#5C4A2E", "#44444C", "#7A5A8C", "#2E6E6A"};
  // The bounds repeat the table lengths by hand, so shortening a table means lowering its bound
  // too.
  const SColour back = C(kBacks[random.Below(6)]);
  const SColour skin = C(kSkins[random.Below(6)]);
  const SColour hair = C(kHairs[random.Below(7)]);
  const SColour clothes = C(kClothes[random.Below(7)]);
  FillVertical(cr, SBox{0, 0, w, h}, back.Lighter(0.2), back.Darker(0.15));
  const double cx = w / 2 + random.Range(-2, 2) * s;
  const double headR = w * random.Range(0.2, 0.24);
  const double headY = h * 0.42;
  // Shoulders and collar.
  Ellipse(cr, cx, h + 2 * s, w * 0.46, h * 0.32, clothes);
  Poly(cr, {cx - 6 * s, h * 0.72, cx + 6 * s, h * 0.72, cx, h * 0.86}, kLightGrey);
  // The neck goes under the face, which is painted later and hides its upper end.
  Rect(cr, cx - headR * 0.35, headY + headR * 0.7, headR * 0.7, headR * 0.6, skin.Darker(0.08));
  // Long hair behind the head.
  if (female && random.Below(3) != 0) Ellipse(cr, cx, headY + headR * 0.5, headR * 1.25, headR * 1.45, hair);
  Ellipse(cr, cx, headY, headR, headR * 1.18, skin);
  // Hair on top: a cap of hair, sometimes a parting, sometimes bald.
  const int hairStyle = random.Below(4);
  // Women take this draw too, but style 3 leaves just men bald; style 1 adds a side lump to the
  // cap.
  if (female || hairStyle != 3) {
    cairo_save(cr);
    // With y downwards, pi to 2 pi is the upper half circle; the fill closes it along a straight
    // hairline.
    cairo_arc(cr, cx, headY - headR * 0.1, headR * 1.05, M_PI, 2 * M_PI);
    SetColour(cr, hair);
    cairo_fill(cr);
    cairo_restore(cr);
    if (hairStyle == 1) Ellipse(cr, cx - headR * 0.5, headY - headR * 0.75, headR * 0.6, headR * 0.4, hair);
  }
  // Eyes, brows, nose, mouth.
  const double eyeY = headY + headR * 0.05;
  Ellipse(cr, cx - headR * 0.38, eyeY, 1.6 * s, 1.8 * s, kInk);
  Ellipse(cr, cx + headR * 0.38, eyeY, 1.6 * s, 1.8 * s, kInk);
  Line(cr, cx - headR * 0.55, eyeY - 4 * s, cx - headR * 0.2, eyeY - 4.5 * s, 1.2 * s, hair.Darker(0.2));
  Line(cr, cx + headR * 0.2, eyeY - 4.5 * s, cx + headR * 0.55, eyeY - 4 * s, 1.2 * s, hair.Darker(0.2));
  Line(cr, cx, eyeY + 2 * s, cx - 1.5 * s, eyeY + headR * 0.35, 1 * s, skin.Darker(0.3));
  const double smile = random.Range(-1.0, 2.5) * s;
  cairo_move_to(cr, cx - headR * 0.32, headY + headR * 0.55);
  // The mouth's ends stay put while both control points move: a positive smile bends it down into
  // a smile, a negative one into a frown.
  cairo_curve_to(cr, cx - headR * 0.1, headY + headR * 0.55 + smile, cx + headR * 0.1, headY + headR * 0.55 + smile,
                 cx + headR * 0.32, headY + headR * 0.55);
  SetColour(cr, female ? kRedDark : skin.Darker(0.45));
  cairo_set_line_width(cr, 1.4 * s);
  cairo_stroke(cr);
  if (random.Below(4) == 0) {  // glasses
    const double in = style.glassesInset;
    cairo_set_line_width(cr, 1 * s);
    SetColour(cr, kInk);
    // Moving in by the inset and shrinking by twice that keeps each rim centred.
    cairo_rectangle(cr, cx - headR * 0.62 + in, eyeY - 3 * s + in, headR * 0.5 - 2 * in, 6.5 * s - 2 * in);
    cairo_rectangle(cr, cx + headR * 0.12 + in, eyeY - 3 * s + in, headR * 0.5 - 2 * in, 6.5 * s - 2 * in);
    cairo_stroke(cr);
  }
  // For women the test stops before the draw. Nothing is drawn from the sequence after this, so no
  // later feature shifts.
  if (!female && random.Below(4) == 0)  // moustache
    Rect(cr, cx - headR * 0.3, headY + headR * 0.42, headR * 0.6, 2 * s, hair);
  if (photographer) {
    // A camera held up at the chest.
    Rect(cr, cx + w * 0.08, h * 0.74, w * 0.3, h * 0.17, kInk);
    Ellipse(cr, cx + w * 0.23, h * 0.825, w * 0.065, w * 0.065, C("#7A8CA0"));
    Rect(cr, cx + w * 0.1, h * 0.71, w * 0.08, 3 * s, kInk);
  } else {
    // A notebook and pencil.
    Rect(cr, cx - w * 0.38, h * 0.76, w * 0.22, h * 0.18, kCream);
    Line(cr, cx - w * 0.2, h * 0.74, cx - w * 0.08, h * 0.93, 2 * s, kYellow);
  }
  Frame(cr, pic.width, pic.height, kInk);
}

void DrawOutlineFrame(cairo_t* cr, const SPictureSpec& pic) {
  const double width = pic.GetNumber("width", 2);
  const SBox whole{0, 0, double(pic.width), double(pic.height)};
  Outline(cr, whole, SpecColour(pic, "colour", kRed), width);
  // Starts where the outer frame ends: with width 2 the yellow line covers 2 to 3.
  Outline(cr, SBox{width, width, whole.w - 2 * width, whole.h - 2 * width}, kYellow, 1);
}
