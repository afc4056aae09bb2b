// Splash screens: the content rating card, the publisher's and the developer's logos.
//   style=rating|publisher|developer  title="..." subtitle="..." text="..." (lines split by \n)
#include <cmath>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;
// Everything in the panel is measured from its height ph, so badge, title and notes keep their
// proportions when the picture size changes. The wording comes from the keys letter, title, board
// and text, and the first two have fallback wording.
void RatingCard(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  SetColour(cr, SColour{0, 0, 0, 1});
  cairo_paint(cr);
  // An advisory panel: a round age badge beside the advisory's title and the content notes below.
  const double pw = w * 0.8, ph = h * 0.46;
  // Halving the leftover width centres the panel: a 640 by 480 picture gives a box 512 wide and
  // 220.8 high at x 64, y 76.8.
  const SBox panel{(w - pw) / 2, h * 0.16, pw, ph};
  RoundedRect(cr, panel, 14);
  SetColour(cr, SColour{0.08, 0.26, 0.30, 1});
  // The preserving fill keeps the path alive so the stroke below can trace the same outline. A
  // plain cairo_fill would clear it and leave nothing to stroke.
  cairo_fill_preserve(cr);
  SetColour(cr, SColour{0.85, 0.78, 0.45, 1});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  const double r = ph * 0.36;
  // Both offsets use ph, not pw, so the badge is centred in a square at the panel's left end. With
  // a radius of 0.36 ph it keeps 0.14 ph clear above and below.
  const double cx = panel.x + ph * 0.5, cy = panel.y + ph * 0.5;
  cairo_arc(cr, cx, cy, r, 0, 6.283185307179586);
  SetColour(cr, SColour{0.96, 0.94, 0.86, 1});
  cairo_fill_preserve(cr);
  SetColour(cr, SColour{0.85, 0.78, 0.45, 1});
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  STextLook look;
  look.bold = true;
  look.colour = SColour{0.08, 0.26, 0.30, 1};
  look.wrap = false;
  look.size = r * 0.9;
  DrawFittedText(cr, pic.Get("letter", "13+"), SBox{cx - r * 0.8, cy - r * 0.6, r * 1.6, r * 1.2}, look);
  // The text column starts where the badge's square ends and stops 20 pixels short of the panel's
  // right edge.
  const SBox right{panel.x + ph, panel.y + ph * 0.18, panel.w - ph - 20, ph * 0.34};
  look.colour = SColour{0.96, 0.94, 0.86, 1};
  look.size = right.h * 0.7;
  DrawFittedText(cr, pic.Get("title", "AGE ADVISORY"), right, look);
  look.bold = false;
  look.colour = SColour{0.85, 0.78, 0.45, 1};
  look.size = 15;
  look.wrap = true;
  DrawFittedText(cr, pic.Get("board", ""), SBox{right.x, right.y + right.h + 6, right.w, ph * 0.3}, look);
  // Content notes below the panel.
  STextLook text;
  text.colour = SColour{0.85, 0.85, 0.85, 1};
  text.size = 20;
  DrawFittedText(cr, pic.Get("text", ""),
                 SBox{w * 0.1, panel.y + panel.h + 16, w * 0.8, h - (panel.y + panel.h) - 30}, text);
}

// Draws one stem and then calls itself for nine pairs of side leaves. The depth bounds the work:
// starting at 3 gives at most 1 + 18 + 324 = 343 stems, and stems shorter than 2 pixels are
// dropped along with their leaves.
void Fern(cairo_t* cr, double x, double y, double length, double angle, int depth) {
  if (depth == 0 || length < 2) return;
  const double ex = x + std::cos(angle) * length, ey = y + std::sin(angle) * length;
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, ex, ey);
  cairo_set_line_width(cr, std::max(1.0, length * 0.06));
  cairo_stroke(cr);
  const int leaves = 9;
  for (int i = 1; i <= leaves; ++i) {
    // Dividing by leaves + 1 makes t run from 0.1 to 0.9, so no leaf grows from the very base or
    // tip. Leaf length shrinks on the way, from about 0.39 of the stem to about 0.12.
    const double t = static_cast<double>(i) / (leaves + 1);
    const double px = x + (ex - x) * t, py = y + (ey - y) * t;
    const double leaf = length * 0.42 * (1 - t * 0.8);
    Fern(cr, px, py, leaf, angle - 1.05, depth - 1);
    Fern(cr, px, py, leaf, angle + 1.05, depth - 1);
  }
}

// Paints from back to front: glow, fern, quill, then the two lines of text. Later layers cover
// earlier ones, so the order matters.
void PublisherLogo(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  const SColour deep = SpecColour(pic, "colour", kSplashGreen);
  cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h * 0.42, 10, w / 2, h * 0.45, w * 0.7);
  const SColour light = deep.Lighter(0.25);
  cairo_pattern_add_color_stop_rgb(glow, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(glow, 1, deep.Darker(0.5).r, deep.Darker(0.5).g, deep.Darker(0.5).b);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  // The context holds its own reference while the pattern is its source, so this gives up just the
  // reference taken at creation.
  cairo_pattern_destroy(glow);
  // A fern frond curling up beside a quill.
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, kSplashLeaf);
  // Y grows downwards in Cairo, so -M_PI / 2 points straight up and the further -0.35 leans the
  // frond to the left.
  Fern(cr, w * 0.42, h * 0.66, h * 0.42, -M_PI / 2 - 0.35, 3);
  cairo_restore(cr);
  cairo_save(cr);
  // Moving the origin to the quill's foot before rotating makes it turn about that foot. In the
  // opposite order the offset itself would be rotated and the quill would land elsewhere.
  cairo_translate(cr, w * 0.56, h * 0.64);
  cairo_rotate(cr, -0.55);
  // The quill: a long vane with its shaft and a dark nib.
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, -h * 0.07, -h * 0.15, -h * 0.05, -h * 0.34, 0, -h * 0.46);
  cairo_curve_to(cr, h * 0.06, -h * 0.32, h * 0.05, -h * 0.14, 0, 0);
  SetColour(cr, kNewsprint);
  cairo_fill_preserve(cr);
  SetColour(cr, kSplashSand);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, h * 0.04);
  cairo_line_to(cr, 0, -h * 0.44);
  SetColour(cr, kSplashSandDark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, -3, h * 0.02);
  cairo_line_to(cr, 0, h * 0.08);
  cairo_line_to(cr, 3, h * 0.02);
  cairo_close_path(cr);
  SetColour(cr, SColour{0.08, 0.08, 0.1, 1});
  cairo_fill(cr);
  // Undoes the move and the rotation, because the text boxes below are in whole-picture
  // coordinates.
  cairo_restore(cr);
  STextLook look;
  look.family = "Liberation Serif";
  look.bold = true;
  look.colour = kNewsprint;
  look.size = h * 0.13;
  look.wrap = false;
  look.shadow = true;
  DrawFittedText(cr, pic.Get("title", "QUILLFERN"), SBox{w * 0.05, h * 0.71, w * 0.9, h * 0.15}, look);
  look.bold = false;
  look.italic = true;
  look.size = h * 0.045;
  look.colour = kSplashMint;
  DrawFittedText(cr, pic.Get("subtitle", "presents"), SBox{w * 0.05, h * 0.86, w * 0.9, h * 0.08}, look);
}

void DeveloperLogo(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  FillVertical(cr, SBox{0, 0, w, h}, kSplashNightTop, kSplashNightBottom);
  // Concentric rings behind the monogram, like a printing press roller seen end-on.
  cairo_save(cr);
  for (int i = 0; i < 6; ++i) {
    // Radii grow from 0.16 h to 0.385 h. The centre at 0.43 h is also the middle of the title box,
    // which spans 0.27 h to 0.59 h, so a change to one needs the other.
    cairo_arc(cr, w / 2, h * 0.43, h * (0.16 + 0.045 * i), 0, 2 * M_PI);
    // Opacity falls from 0.5 on the inner ring to 0.15 on the outer one.
    cairo_set_source_rgba(cr, 0.95, 0.62, 0.18, 0.5 - i * 0.07);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  STextLook look;
  look.bold = true;
  look.colour = kSplashPaper;
  look.size = h * 0.26;
  look.wrap = false;
  look.shadow = true;
  DrawFittedText(cr, pic.Get("title", "MWK"), SBox{w * 0.1, h * 0.27, w * 0.8, h * 0.32}, look);
  look.bold = false;
  look.size = h * 0.055;
  look.colour = kSplashAmber;
  DrawFittedText(cr, pic.Get("subtitle", "a game by MWK"), SBox{w * 0.1, h * 0.76, w * 0.8, h * 0.09}, look);
}

// A missing or unrecognised style falls through to the publisher's logo and raises no error.
void DrawSplash(cairo_t* cr, const SPictureSpec& pic) {
  const std::string style = pic.Get("style", "publisher");
  if (style == "rating") RatingCard(cr, pic);
  else if (style == "developer") DeveloperLogo(cr, pic);
  else PublisherLogo(cr, pic);
}
}  // namespace

RV_PICTURE_KIND("splash", DrawSplash, "style=rating|publisher|developer title= subtitle= text= letter= colour=");
