// The HUD bar's drawing.
#include "media/pictures/generator/hud_bar.h"

#include <cmath>

#include "media/pictures/generator/house_palette.h"

namespace {
using namespace house_palette;

// Draws the desk strip along the foot of an 800 by 600 screen, with its gauges, readouts and
// buttons. Positions are kept as screen rectangles with inclusive edges, and BoxOf turns each into
// a box relative to the picture's origin just before it is drawn. DrawHudBar paints the desk, then
// the gauges and readouts, then the buttons, and later shapes cover earlier ones. DrawHudButton
// paints a face and hands its icon name to DrawHudIcon, which also serves the gauges. The small
// helpers share the context's current path, so a shape has to be built before Stroke is called.
struct SHudPlace {
  double l, t, r, b;  // the hit rectangle, edges included
  // The name has to match a branch of DrawHudIcon exactly, or the button shows no icon.
  const char* icon;
  // Empty means an icon-only button; otherwise DrawHudButton puts the text at the left and the
  // icon at the right.
  const char* label;
};

// The screens' hit rectangles of the bar's buttons.
constexpr SHudPlace kPlaces[] = {
    {7, 520, 63, 569, "computer", ""},      {736, 520, 792, 569, "notebook", ""},
    {146, 559, 178, 591, "box", ""},        {181, 557, 213, 589, "magnifier", ""},
    {216, 556, 248, 588, "people", ""},     {249, 552, 281, 584, "chart", ""},
    {283, 551, 315, 583, "trophy", ""},     {485, 551, 517, 583, "cart", ""},
    {518, 552, 550, 584, "crane", ""},      {551, 555, 583, 587, "gavel", ""},
    {586, 557, 618, 589, "megaphone", ""},  {620, 559, 652, 591, "pen", ""},
};
// The one place with a label, 196 by 24 px, drawn separately after the others.
constexpr SHudPlace kNextTurn{302, 520, 497, 543, "arrow", "Next Turn"};

// Both edges belong to the rectangle, hence the + 1: 7 to 63 is 57 px wide and 520 to 569 is 50
// high. With an origin of 0,512 that box starts at 7,8.
SBox BoxOf(double l, double t, double r, double b, double ox, double oy) {
  return SBox{l - ox, t - oy, r - l + 1, b - t + 1};
}

// Strokes whatever path is current and clears it, leaving the colour and line width changed for
// later drawing.
void Stroke(cairo_t* cr, const SColour& c, double width) {
  SetColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// A readout panel: dark for the white readouts, paper for the dark ones.
void Readout(cairo_t* cr, const SBox& box, bool dark) {
  RoundedRect(cr, box, 3);
  SetColour(cr, dark ? kInk : kCream);
  // A plain fill would clear the path and leave Stroke nothing to outline.
  cairo_fill_preserve(cr);
  Stroke(cr, dark ? kNight : kInk, 1);
}

// The size is an upper limit: the text stays on one line and may shrink to 8 to fit its box.
void Caption(cairo_t* cr, const std::string& text, const SBox& box, const SColour& colour, double size) {
  STextLook look;
  look.bold = true;
  look.size = size;
  look.minSize = 8;
  look.colour = colour;
  look.wrap = false;
  DrawFittedText(cr, text, box, look);
}

// A half-round gauge: a paper dial with a red-to-green arc, its caption above and its pictogram at the right.
void Gauge(cairo_t* cr, const SBox& box, const std::string& caption, const std::string& icon) {
  RoundedRect(cr, box, 6);
  SetColour(cr, kDesk.Darker(0.35));
  cairo_fill_preserve(cr);
  Stroke(cr, kInk, 1.5);
  // The centre sits near the bottom edge so only the upper half circle shows. A 27 px high gauge
  // has radius 21 and its centre 25 px down, so the 4 px arc starts 2 px below the top.
  const double cx = box.x + box.w / 2, cy = box.y + box.h - 2, radius = box.h - 6;
  for (int i = 0; i < 3; ++i) {
    const SColour c = i == 0 ? kRed : i == 1 ? kYellow : kGaugeGreen;
    // Starting a new path matters because cairo_arc would otherwise draw a line from any leftover
    // current point to the start of the arc.
    cairo_new_path(cr);
    // Angles grow clockwise on screen, so the arc runs from the left (pi) over the top to the
    // right (2 pi) in three 60 degree parts: red, yellow, green.
    cairo_arc(cr, cx, cy, radius, M_PI + i * M_PI / 3, M_PI + (i + 1) * M_PI / 3);
    Stroke(cr, c, 4);
  }
  Caption(cr, caption, SBox{box.x + 2, box.y + 1, 30, 10}, kCream, 9);
  DrawHudIcon(cr, icon, SBox{box.x + box.w - 28, box.y + 2, 24, 24}, kInk);
}
}  // namespace

// Picks the drawing by name and lays it out in fractions of a square, so one icon serves any size.
// A name that matches no branch draws nothing. The ink colours the main shapes, while accents such
// as cream, red and yellow stay fixed.
void DrawHudIcon(cairo_t* cr, const std::string& icon, const SBox& box, const SColour& ink) {
  // The icon uses the largest centred square: a 40 by 24 box gives s = 24, moved 8 px in from the
  // left.
  const double s = std::min(box.w, box.h);
  const double x = box.x + (box.w - s) / 2, y = box.y + (box.h - s) / 2;
  auto X = [&](double f) { return x + f * s; };
  auto Y = [&](double f) { return y + f * s; };
  // The round caps and joins set here reach the strokes made through Stroke; the restore at the
  // end keeps them from the caller's later drawing.
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Strokes scale with the icon but never go below 1.5 px, which applies to icons under about 17
  // px.
  const double w = std::max(1.5, s * 0.09);
  if (icon == "gear") {
    for (int i = 0; i < 8; ++i) {
      const double a = i * M_PI / 4;
      Line(cr, X(0.5) + std::cos(a) * s * 0.22, Y(0.5) + std::sin(a) * s * 0.22, X(0.5) + std::cos(a) * s * 0.42,
           Y(0.5) + std::sin(a) * s * 0.42, s * 0.13, ink);
    }
    // The disc comes after the eight teeth to cover their inner ends, and the cream hole comes
    // last.
    Ellipse(cr, X(0.5), Y(0.5), s * 0.3, s * 0.3, ink);
    Ellipse(cr, X(0.5), Y(0.5), s * 0.12, s * 0.12, kCream);
  } else if (icon == "box") {
    Rect(cr, X(0.15), Y(0.3), s * 0.7, s * 0.55, ink);
    Rect(cr, X(0.1), Y(0.2), s * 0.8, s * 0.14, ink);
    Rect(cr, X(0.38), Y(0.45), s * 0.24, s * 0.08, kCream);
  } else if (icon == "magnifier") {
    cairo_new_path(cr);
    cairo_arc(cr, X(0.42), Y(0.42), s * 0.25, 0, 2 * M_PI);
    Stroke(cr, ink, w * 1.3);
    // The handle starts about 0.25 s from the lens centre along the diagonal, right on the ring.
    Line(cr, X(0.6), Y(0.6), X(0.88), Y(0.88), w * 2, ink);
  } else if (icon == "people") {
    Ellipse(cr, X(0.33), Y(0.32), s * 0.12, s * 0.12, ink);
    Ellipse(cr, X(0.67), Y(0.32), s * 0.12, s * 0.12, ink);
    Ellipse(cr, X(0.33), Y(0.78), s * 0.2, s * 0.26, ink);
    Ellipse(cr, X(0.67), Y(0.78), s * 0.2, s * 0.26, ink);
  } else if (icon == "chart") {
    Line(cr, X(0.12), Y(0.12), X(0.12), Y(0.88), w, ink);
    Line(cr, X(0.12), Y(0.88), X(0.9), Y(0.88), w, ink);
    // Top and height of each bar add up to 0.85, just above the axis at 0.88, so changing one
    // means changing the other.
    Rect(cr, X(0.22), Y(0.55), s * 0.14, s * 0.3, ink);
    Rect(cr, X(0.44), Y(0.35), s * 0.14, s * 0.5, ink);
    Rect(cr, X(0.66), Y(0.18), s * 0.14, s * 0.67, kRed);
  } else if (icon == "trophy") {
    Poly(cr, {X(0.22), Y(0.12), X(0.78), Y(0.12), X(0.7), Y(0.45), X(0.5), Y(0.58), X(0.3), Y(0.45)}, ink);
    Rect(cr, X(0.45), Y(0.55), s * 0.1, s * 0.2, ink);
    Rect(cr, X(0.3), Y(0.75), s * 0.4, s * 0.12, ink);
    cairo_new_path(cr);
    cairo_arc(cr, X(0.22), Y(0.28), s * 0.12, M_PI / 2, 3 * M_PI / 2);
    Stroke(cr, ink, w);
    cairo_new_path(cr);
    // The right handle mirrors the left: going backwards from pi/2 to -pi/2 passes through 0, the
    // right-hand side, where cairo_arc would sweep the left half.
    cairo_arc_negative(cr, X(0.78), Y(0.28), s * 0.12, M_PI / 2, -M_PI / 2);
    Stroke(cr, ink, w);
  } else if (icon == "arrow") {
    Poly(cr, {X(0.1), Y(0.38), X(0.55), Y(0.38), X(0.55), Y(0.15), X(0.92), Y(0.5), X(0.55), Y(0.85), X(0.55),
              Y(0.62), X(0.1), Y(0.62)},
         ink);
  } else if (icon == "cart") {
    Line(cr, X(0.08), Y(0.2), X(0.22), Y(0.2), w, ink);
    Poly(cr, {X(0.22), Y(0.28), X(0.9), Y(0.28), X(0.8), Y(0.62), X(0.3), Y(0.62)}, ink);
    Ellipse(cr, X(0.35), Y(0.8), s * 0.08, s * 0.08, ink);
    Ellipse(cr, X(0.75), Y(0.8), s * 0.08, s * 0.08, ink);
  } else if (icon == "crane") {
    Line(cr, X(0.3), Y(0.9), X(0.3), Y(0.12), w * 1.4, ink);
    Line(cr, X(0.12), Y(0.16), X(0.9), Y(0.16), w * 1.2, ink);
    Line(cr, X(0.78), Y(0.16), X(0.78), Y(0.55), w * 0.7, ink);
    // The load is centred under the cable: 0.7 plus half of 0.16 is 0.78.
    Rect(cr, X(0.7), Y(0.55), s * 0.16, s * 0.14, kRed);
    Rect(cr, X(0.15), Y(0.86), s * 0.3, s * 0.08, ink);
  } else if (icon == "gavel") {
    cairo_save(cr);
    // With the origin on the gavel's head, plain offsets replace X and Y. The turn of -45 degrees
    // swings the handle to the lower right, and the restore comes before the block so that it
    // stays level.
    cairo_translate(cr, X(0.45), Y(0.4));
    cairo_rotate(cr, -M_PI / 4);
    Rect(cr, -s * 0.25, -s * 0.12, s * 0.5, s * 0.24, ink);
    Rect(cr, -s * 0.05, s * 0.1, s * 0.1, s * 0.45, ink);
    cairo_restore(cr);
    Rect(cr, X(0.5), Y(0.82), s * 0.4, s * 0.08, ink);
  } else if (icon == "megaphone") {
    Poly(cr, {X(0.15), Y(0.4), X(0.35), Y(0.4), X(0.85), Y(0.15), X(0.85), Y(0.85), X(0.35), Y(0.6), X(0.15),
              Y(0.6)},
         ink);
    Rect(cr, X(0.3), Y(0.6), s * 0.1, s * 0.25, ink);
  } else if (icon == "computer") {
    // A monitor on its stand with a keyboard in front.
    RoundedRect(cr, SBox{X(0.12), Y(0.1), s * 0.76, s * 0.52}, s * 0.05);
    SetColour(cr, ink);
    cairo_fill(cr);
    Rect(cr, X(0.19), Y(0.17), s * 0.62, s * 0.38, kDesk.Lighter(0.45));
    Line(cr, X(0.26), Y(0.27), X(0.6), Y(0.27), w * 0.6, kCream);
    Line(cr, X(0.26), Y(0.37), X(0.5), Y(0.37), w * 0.6, kCream);
    Rect(cr, X(0.44), Y(0.62), s * 0.12, s * 0.1, ink);
    Poly(cr, {X(0.1), Y(0.92), X(0.9), Y(0.92), X(0.8), Y(0.76), X(0.2), Y(0.76)}, ink);
    for (int i = 0; i < 4; ++i) Rect(cr, X(0.27 + i * 0.12), Y(0.81), s * 0.08, s * 0.05, kCream);
  } else if (icon == "crown") {
    Poly(cr, {X(0.1), Y(0.78), X(0.1), Y(0.3), X(0.3), Y(0.52), X(0.5), Y(0.2), X(0.7), Y(0.52), X(0.9), Y(0.3),
              X(0.9), Y(0.78)},
         kYellow);
    // Poly only fills, so the outline repeats its seven points; both lists have to change
    // together.
    cairo_new_path(cr);
    cairo_move_to(cr, X(0.1), Y(0.78));
    cairo_line_to(cr, X(0.1), Y(0.3));
    cairo_line_to(cr, X(0.3), Y(0.52));
    cairo_line_to(cr, X(0.5), Y(0.2));
    cairo_line_to(cr, X(0.7), Y(0.52));
    cairo_line_to(cr, X(0.9), Y(0.3));
    cairo_line_to(cr, X(0.9), Y(0.78));
    cairo_close_path(cr);
    Stroke(cr, ink, w * 0.6);
    for (int i = 0; i < 3; ++i) Ellipse(cr, X(0.3 + i * 0.2), Y(0.66), s * 0.05, s * 0.05, kRed);
  } else if (icon == "face") {
    Ellipse(cr, X(0.5), Y(0.5), s * 0.4, s * 0.4, kYellow);
    cairo_new_path(cr);
    cairo_arc(cr, X(0.5), Y(0.5), s * 0.4, 0, 2 * M_PI);
    Stroke(cr, ink, w * 0.6);
    Ellipse(cr, X(0.36), Y(0.4), s * 0.06, s * 0.08, ink);
    Ellipse(cr, X(0.64), Y(0.4), s * 0.06, s * 0.08, ink);
    cairo_new_path(cr);
    // The arc from 36 to 144 degrees passes through 90, which is downwards on screen, and so makes
    // a smile.
    cairo_arc(cr, X(0.5), Y(0.52), s * 0.22, M_PI * 0.2, M_PI * 0.8);
    Stroke(cr, ink, w * 0.7);
  } else if (icon == "pen") {
    // A fountain pen lying across, nib down to the left.
    Line(cr, X(0.3), Y(0.7), X(0.85), Y(0.15), s * 0.16, ink);
    // The nib's wide end has its middle at 0.3, 0.7, where the barrel begins.
    Poly(cr, {X(0.12), Y(0.88), X(0.24), Y(0.64), X(0.36), Y(0.76)}, ink);
    // Slightly wider than the barrel (0.17 against 0.16), so the ring covers it from side to side.
    Line(cr, X(0.62), Y(0.38), X(0.72), Y(0.28), s * 0.17, kYellow);
  } else if (icon == "notebook") {
    // A spiral notebook with ruled lines and a pencil beside it.
    Rect(cr, X(0.16), Y(0.12), s * 0.56, s * 0.8, ink);
    Rect(cr, X(0.22), Y(0.18), s * 0.44, s * 0.68, kCream);
    for (int i = 0; i < 4; ++i) Line(cr, X(0.28), Y(0.36 + i * 0.13), X(0.6), Y(0.36 + i * 0.13), w * 0.45, ink);
    // The rings are centred on the cover's top edge, half above it and half over the page.
    for (int i = 0; i < 4; ++i) Ellipse(cr, X(0.24 + i * 0.13), Y(0.12), s * 0.035, s * 0.07, kRed);
    Line(cr, X(0.84), Y(0.2), X(0.84), Y(0.78), s * 0.1, kYellow.Darker(0.1));
    Poly(cr, {X(0.79), Y(0.78), X(0.89), Y(0.78), X(0.84), Y(0.9)}, ink);
  } else if (icon == "checklist") {
    Rect(cr, X(0.18), Y(0.1), s * 0.64, s * 0.82, ink);
    Rect(cr, X(0.24), Y(0.18), s * 0.52, s * 0.66, kCream);
    for (int i = 0; i < 3; ++i) {
      // Rows fall at 0.3, 0.5 and 0.7; each tick is a short stroke down and a longer one up, with
      // its line beside it.
      const double row = 0.3 + i * 0.2;
      Line(cr, X(0.3), Y(row), X(0.36), Y(row + 0.06), w * 0.7, kRed);
      Line(cr, X(0.36), Y(row + 0.06), X(0.44), Y(row - 0.06), w * 0.7, kRed);
      Line(cr, X(0.5), Y(row), X(0.7), Y(row), w * 0.6, ink);
    }
  } else if (icon == "cap") {
    Poly(cr, {X(0.05), Y(0.4), X(0.5), Y(0.2), X(0.95), Y(0.4), X(0.5), Y(0.6)}, ink);
    Poly(cr, {X(0.25), Y(0.5), X(0.75), Y(0.5), X(0.72), Y(0.75), X(0.28), Y(0.75)}, ink);
    Line(cr, X(0.85), Y(0.45), X(0.85), Y(0.75), w * 0.6, kYellow);
  }
  cairo_restore(cr);
}

void DrawHudButton(cairo_t* cr, const SBox& box, const std::string& icon, const std::string& label, bool lit) {
  // This path serves both the fill and the outline, so nothing between here and Stroke may start
  // another one.
  RoundedRect(cr, SBox{box.x + 0.5, box.y + 0.5, box.w - 1, box.h - 1}, std::min(6.0, box.h / 4));
  cairo_pattern_t* face = cairo_pattern_create_linear(0, box.y, 0, box.y + box.h);
  const SColour top = lit ? kCream : kCreamShade.Lighter(0.2);
  const SColour bottom = lit ? kYellow.Lighter(0.35) : kCreamShade.Darker(0.12);
  cairo_pattern_add_color_stop_rgb(face, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(face, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  Stroke(cr, lit ? kYellow.Darker(0.2) : kInk, lit ? 3 : 2);
  const SColour ink = lit ? kRed.Darker(0.2) : kInk;
  if (label.empty()) {
    // Icon-only buttons keep a margin of 14% of the shorter side, at least 4 px: a 32 px button
    // leaves about 23 px for the icon.
    const double pad = std::max(4.0, std::min(box.w, box.h) * 0.14);
    DrawHudIcon(cr, icon, SBox{box.x + pad, box.y + pad, box.w - 2 * pad, box.h - 2 * pad}, ink);
  } else {
    // For the 196 by 24 button the icon is 16 px and starts at 170, while the label runs from 8 to
    // 164, leaving a 6 px gap.
    const double iconSize = box.h - 8;
    DrawHudIcon(cr, icon, SBox{box.x + box.w - iconSize - 10, box.y + 4, iconSize, iconSize}, ink);
    Caption(cr, label, SBox{box.x + 8, box.y + 2, box.w - iconSize - 24, box.h - 4}, ink, box.h * 0.62);
  }
}

// The origin is the picture's top left corner on the screen, so the same screen coordinates serve
// a picture of the whole screen (0,0) or of the bar alone (0,512).
void DrawHudBar(cairo_t* cr, double ox, double oy) {
  // The desk edge.
  const SBox desk{0 - ox, 512 - oy, 800, 88};
  FillVertical(cr, desk, kDesk.Lighter(0.08), kDesk.Darker(0.45));
  Rect(cr, desk.x, desk.y, desk.w, 4, kDesk.Darker(0.6));
  Rect(cr, desk.x, desk.y + 4, desk.w, 1, kDesk.Lighter(0.35));
  // Gauges and readouts.
  Gauge(cr, BoxOf(92, 525, 203, 551, ox, oy), "FAME", "crown");
  // The readout lies over the middle of the gauge and has to follow it, or the dial would cover
  // it.
  Readout(cr, BoxOf(135, 530, 166, 549, ox, oy), false);
  Gauge(cr, BoxOf(597, 525, 708, 551, ox, oy), "P.R.", "face");
  Readout(cr, BoxOf(633, 530, 662, 551, ox, oy), false);
  Readout(cr, BoxOf(700, 579, 793, 597, ox, oy), true);
  Caption(cr, "$", BoxOf(686, 579, 698, 597, ox, oy), kYellow, 14);
  Readout(cr, BoxOf(83, 580, 112, 594, ox, oy), true);
  Caption(cr, "WEEK", BoxOf(40, 580, 80, 594, ox, oy), kCream, 11);
  // The weekday plate's place.
  Readout(cr, BoxOf(360, 570, 439, 591, ox, oy), true);
  // Every button is drawn unlit here; the lit look comes only from calling DrawHudButton with lit
  // set.
  for (const SHudPlace& place : kPlaces)
    DrawHudButton(cr, BoxOf(place.l, place.t, place.r, place.b, ox, oy), place.icon, place.label, false);
  DrawHudButton(cr, BoxOf(kNextTurn.l, kNextTurn.t, kNextTurn.r, kNextTurn.b, ox, oy), kNextTurn.icon, kNextTurn.label,
                false);
}
