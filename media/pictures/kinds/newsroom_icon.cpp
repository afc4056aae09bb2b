// Pictograms of the newsroom screens: the lead-card icons, the change markers of the turn results and the
// pictures of the risk events, each a few flat shapes in a square drawn to any size.
//   icon=check|star|clock|cross|camera|pencil|hat|photo|hat-photo|diamond|trash|arrow-right|camera-pencil|photos|up|down|dash|alien|celebrity|bomb|
//        briefcase|chair|pen|paper|envelope|frowny|granny|cuffs|moneybag|newspaper|sign|phone|politician|
//        shovel|sleeping|smiley|whisper|flash|blank
//   badge=#RRGGBB (a round disc behind the pictogram)  colour=#RRGGBB (the pictogram's main colour)
//   inset-left=N (a clear margin on the left)
//   card=1 caption="..." (a pinned paper card with the pictogram above its caption, for the risk pictures)
#include <algorithm>
#include <cmath>
#include <string>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {

using namespace house_palette;

// Strokes the path the caller has built and clears it, so the next shape starts fresh. Under a
// scaled context the width scales too. The round caps and joins stay set until changed or
// restored.
void Stroke(cairo_t* cr, double width, const SColour& c) {
  SetColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The line is centred on the rectangle, so half of its width falls outside: a width of 5 reaches
// 2.5 beyond each edge.
void Outline(cairo_t* cr, double x, double y, double w, double h, double width, const SColour& c) {
  cairo_rectangle(cr, x, y, w, h);
  Stroke(cr, width, c);
}

void Face(cairo_t* cr, double x, double y, double r, int mood) {
  Ellipse(cr, x, y, r, r, kYellow);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  Stroke(cr, r * 0.12, kInk);
  Ellipse(cr, x - r * 0.35, y - r * 0.25, r * 0.1, r * 0.14, kInk);
  Ellipse(cr, x + r * 0.35, y - r * 0.25, r * 0.1, r * 0.14, kInk);
  if (mood > 0)
    cairo_arc(cr, x, y + r * 0.05, r * 0.5, 0.2 * M_PI, 0.8 * M_PI);
  else if (mood < 0)
    cairo_arc_negative(cr, x, y + r * 0.7, r * 0.45, -0.2 * M_PI, -0.8 * M_PI);
  else {
    cairo_move_to(cr, x - r * 0.4, y + r * 0.4);
    cairo_line_to(cr, x + r * 0.4, y + r * 0.4);
  }
  Stroke(cr, r * 0.12, kInk);
}

// The point is the centre of the head, not a corner, and the coat hangs below it. At scale 1.2 the
// head's radii are 13.2 and 14.4, and the coat starts 16.8 below the centre.
void Person(cairo_t* cr, double x, double y, double s, const SColour& coat) {
  Ellipse(cr, x, y, 11 * s, 12 * s, kSkin);
  RoundedRect(cr, SBox{x - 18 * s, y + 14 * s, 36 * s, 34 * s}, 10 * s);
  SetColour(cr, coat);
  cairo_fill(cr);
}

// Here the point is the top left corner, and the body with its viewfinder hump covers 60 by 46 at
// scale 1. At 1.2 from (14, 24) it reaches (86, 79.2).
void Camera(cairo_t* cr, double x, double y, double s) {
  RoundedRect(cr, SBox{x, y + 8 * s, 60 * s, 38 * s}, 6 * s);
  SetColour(cr, kDesk);
  cairo_fill(cr);
  Rect(cr, x + 18 * s, y, 22 * s, 10 * s, kDesk);
  Ellipse(cr, x + 30 * s, y + 27 * s, 13 * s, 13 * s, kInk);
  Ellipse(cr, x + 30 * s, y + 27 * s, 7 * s, 7 * s, SColour{0.6, 0.8, 0.95, 1});
  Rect(cr, x + 47 * s, y + 13 * s, 8 * s, 5 * s, kYellow);
}

// Drawn lying flat around its own origin and then turned 45 degrees, so the point aims up and to
// the right. Save and restore keep the turn away from whatever is drawn next.
void Pencil(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, -M_PI / 4);
  Rect(cr, -30 * s, -6 * s, 46 * s, 12 * s, kYellow);
  Rect(cr, -38 * s, -6 * s, 8 * s, 12 * s, kRed);
  Poly(cr, {16 * s, -6 * s, 30 * s, 0, 16 * s, 6 * s}, kCreamShade);
  Poly(cr, {25 * s, -2 * s, 30 * s, 0, 25 * s, 2 * s}, kInk);
  // Outlines the red end and the yellow shaft together, from -38 to 16; the tip keeps its own
  // colours without a border.
  cairo_rectangle(cr, -38 * s, -6 * s, 54 * s, 12 * s);
  Stroke(cr, 2 * s, kInk);
  cairo_restore(cr);
}

// Margins and line thickness are fixed while the vertical positions follow the height. At 76 high
// the red band is 13.7 tall and the text lines start 25.8 down.
void Newspaper(cairo_t* cr, double x, double y, double w, double h) {
  Rect(cr, x, y, w, h, kWhite);
  Outline(cr, x, y, w, h, 3, kInk);
  Rect(cr, x + 6, y + 6, w - 12, h * 0.18, kRed);
  for (int i = 0; i < 4; ++i) Rect(cr, x + 6, y + h * (0.34 + 0.14 * i), w - 12, 4, kInk);
}

// A penguin, puzzled (with a question mark) or at rest.
void Penguin(cairo_t* cr, bool puzzled) {
  // Built from back to front in fixed positions of the 100 unit square: body, belly, head, then
  // the face and feet. The eyes are 4 high when puzzled and 1.5 at rest, which makes them nearly
  // closed.
  Ellipse(cr, 50, 56, 26, 36, kInk);
  Ellipse(cr, 50, 62, 16, 26, kWhite);
  Ellipse(cr, 50, 26, 16, 14, kInk);
  Ellipse(cr, 44, 24, 4, puzzled ? 4 : 1.5, kWhite);
  Ellipse(cr, 56, 24, 4, puzzled ? 4 : 1.5, kWhite);
  Poly(cr, {45, 32, 55, 32, 50, 40}, kYellow);
  Poly(cr, {38, 92, 48, 92, 43, 86}, kYellow);
  Poly(cr, {52, 92, 62, 92, 57, 86}, kYellow);
  if (puzzled)
    DrawFittedText(cr, "?", SBox{70, 0, 30, 30}, STextLook{"Liberation Sans", true, false, 28, 6, kRed});
}

// Works in a square of 100 by 100 units; the caller has already moved and scaled the context, so
// line widths grow with the picture. Many pictures have fixed colours and ignore the given one. An
// unknown name matches no branch and draws nothing.
void Pictogram(cairo_t* cr, const std::string& icon, const SColour& colour) {
  if (icon == "check") {
    cairo_move_to(cr, 24, 52);
    cairo_line_to(cr, 42, 70);
    cairo_line_to(cr, 76, 30);
    Stroke(cr, 14, colour);
  } else if (icon == "star") {
    // This is corner 0 of the star, 38 above the centre at (50, 52), so the loop adds just the
    // remaining nine, alternating radius 16 and 38.
    cairo_move_to(cr, 50, 12);
    for (int i = 1; i < 10; ++i) {
      const double a = -M_PI / 2 + i * M_PI / 5;
      const double r = i % 2 ? 16 : 38;
      cairo_line_to(cr, 50 + r * std::cos(a), 52 + r * std::sin(a));
    }
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
  } else if (icon == "clock") {
    // The white dial goes down first, then the coloured ring, then the hands. Both hands begin at
    // the centre and share one stroke.
    Ellipse(cr, 50, 50, 34, 34, kWhite);
    cairo_arc(cr, 50, 50, 34, 0, 2 * M_PI);
    Stroke(cr, 8, colour);
    cairo_move_to(cr, 50, 50);
    cairo_line_to(cr, 50, 28);
    cairo_move_to(cr, 50, 50);
    cairo_line_to(cr, 66, 58);
    Stroke(cr, 8, kInk);
  } else if (icon == "cross") {
    // The second move starts a separate line, so both bars are stroked together without a join
    // between them.
    cairo_move_to(cr, 28, 28);
    cairo_line_to(cr, 72, 72);
    cairo_move_to(cr, 72, 28);
    cairo_line_to(cr, 28, 72);
    Stroke(cr, 14, colour);
  } else if (icon == "camera") {
    Camera(cr, 14, 24, 1.2);
  } else if (icon == "pencil") {
    Pencil(cr, 50, 50, 1.3);
  } else if (icon == "hat") {
    // A reporter's hat: a brimmed felt hat with its band and a press card tucked in.
    Ellipse(cr, 50, 70, 46, 13, kInk);
    // A slightly smaller shape over the ink one leaves an ink rim, without a separate outline. The
    // crown below is made the same way, then the band and the press card go on top.
    Ellipse(cr, 50, 68, 42, 10, kDesk.Darker(0.2));
    Poly(cr, {24, 68, 28, 30, 50, 24, 72, 30, 76, 68}, kInk);
    Poly(cr, {28, 66, 31, 34, 50, 29, 69, 34, 72, 66}, kDesk.Darker(0.2));
    Rect(cr, 28, 54, 44, 10, kRed);
    Rect(cr, 56, 36, 14, 18, kWhite);
    Outline(cr, 56, 36, 14, 18, 3, kInk);
  } else if (icon == "photo") {
    // A photographer's photo: a print with a white border, a hill and the sun.
    Rect(cr, 10, 16, 80, 66, kWhite);
    Outline(cr, 10, 16, 80, 66, 5, kInk);
    // Sky first; the hill's base at 70 meets the sky's lower edge (26 + 44), so no gap shows.
    Rect(cr, 20, 26, 60, 44, SColour{0.55, 0.75, 0.9, 1});
    Poly(cr, {20, 70, 40, 44, 56, 60, 66, 50, 80, 70}, kGreen);
    Ellipse(cr, 66, 36, 7, 7, kYellow);
  } else if (icon == "diamond") {
    // The difficulty mark: a diamond in the given colour with a highlight.
    Poly(cr, {50, 4, 94, 50, 50, 96, 6, 50}, colour);
    cairo_move_to(cr, 50, 4);
    cairo_line_to(cr, 94, 50);
    cairo_line_to(cr, 50, 96);
    cairo_line_to(cr, 6, 50);
    cairo_close_path(cr);
    // A very dark diamond gets a grey outline, since ink would hardly show against it. Components
    // of 0.1 each add up to 0.3 and give grey; a red of 0.8 alone gives ink. A fully transparent
    // colour also takes the ink outline.
    Stroke(cr, 6, colour.a > 0 && colour.r + colour.g + colour.b < 0.5 ? kLightGrey.Darker(0.35) : kInk);
    Poly(cr, {50, 16, 70, 38, 50, 34, 30, 38}, SColour{1, 1, 1, 0.35});
  } else if (icon == "trash") {
    // A trash can: lid with its handle, a tapering bin with ribs.
    Rect(cr, 16, 16, 68, 10, kInk);
    Rect(cr, 40, 8, 20, 8, kInk);
    // The same four corners are traced again for the outline, so a change to the bin's shape must
    // be made in both places.
    Poly(cr, {22, 30, 78, 30, 72, 94, 28, 94}, colour);
    cairo_move_to(cr, 22, 30);
    cairo_line_to(cr, 78, 30);
    cairo_line_to(cr, 72, 94);
    cairo_line_to(cr, 28, 94);
    cairo_close_path(cr);
    Stroke(cr, 5, kInk);
    for (int i = 1; i < 4; ++i) {
      // The ribs lean with the tapering sides: 12.5 apart at the top and 11 at the bottom, with
      // the middle one upright at 50.
      cairo_move_to(cr, 25 + i * 12.5, 38);
      cairo_line_to(cr, 28 + i * 11, 86);
    }
    Stroke(cr, 4, kInk);
  } else if (icon == "arrow-right") {
    // A fat arrow pointing right.
    Poly(cr, {8, 36, 52, 36, 52, 12, 94, 50, 52, 88, 52, 64, 8, 64}, colour);
    // Repeats the seven corners of the filled arrow in the same order, so the two lists must
    // change together.
    cairo_move_to(cr, 8, 36);
    cairo_line_to(cr, 52, 36);
    cairo_line_to(cr, 52, 12);
    cairo_line_to(cr, 94, 50);
    cairo_line_to(cr, 52, 88);
    cairo_line_to(cr, 52, 64);
    cairo_line_to(cr, 8, 64);
    cairo_close_path(cr);
    Stroke(cr, 5, kInk);
  } else if (icon == "hat-photo") {
    // Draws two other pictograms by calling itself with a smaller scale. Each has its own save and
    // restore, otherwise the photo would be placed inside the hat's scaled square. The photo comes
    // second and overlaps the hat, filling the lower right from (40, 40) to (100, 100).
    cairo_save(cr);
    cairo_translate(cr, -4, -2);
    cairo_scale(cr, 0.62, 0.62);
    Pictogram(cr, "hat", colour);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 40, 40);
    cairo_scale(cr, 0.6, 0.6);
    Pictogram(cr, "photo", colour);
    cairo_restore(cr);
  } else if (icon == "camera-pencil") {
    Camera(cr, 4, 40, 0.85);
    Pencil(cr, 64, 36, 0.8);
  } else if (icon == "photos") {
    for (int i = 0; i < 3; ++i) {
      const double o = i * 10;
      Rect(cr, 14 + o, 14 + o, 52, 42, kWhite);
      Outline(cr, 14 + o, 14 + o, 52, 42, 4, kInk);
    }
    Poly(cr, {38, 86, 54, 62, 70, 86}, kGreen);
    Ellipse(cr, 76, 64, 5, 5, kYellow);
  } else if (icon == "up") {
    Poly(cr, {50, 10, 88, 56, 64, 56, 64, 90, 36, 90, 36, 56, 12, 56}, colour);
  } else if (icon == "down") {
    // The up arrow mirrored top to bottom: each y is 100 minus its counterpart, such as 10 to 90
    // and 56 to 44.
    Poly(cr, {50, 90, 88, 44, 64, 44, 64, 10, 36, 10, 36, 44, 12, 44}, colour);
  } else if (icon == "dash") {
    RoundedRect(cr, SBox{14, 38, 72, 24}, 8);
    SetColour(cr, colour);
    // Keeps the path after filling so that Stroke can outline the same rounded bar.
    cairo_fill_preserve(cr);
    Stroke(cr, 4, colour.Darker(0.4));
  } else if (icon == "blank") {
    // A faint empty ring: the place of an icon that is not shown.
    cairo_arc(cr, 50, 50, 40, 0, 2 * M_PI);
    Stroke(cr, 5, SColour{0.75, 0.75, 0.78, 1});
  } else if (icon == "alien") {
    Ellipse(cr, 50, 46, 30, 36, SColour{0.45, 0.8, 0.35, 1});
    Ellipse(cr, 37, 44, 9, 14, kInk);
    Ellipse(cr, 63, 44, 9, 14, kInk);
    Line(cr, 38, 12, 30, 0, 3, kInk);
    Line(cr, 62, 12, 70, 0, 3, kInk);
    Rect(cr, 38, 84, 24, 14, SColour{0.45, 0.8, 0.35, 1});
  } else if (icon == "celebrity") {
    Person(cr, 50, 36, 1.2, kRed);
    // The face lies on the same centre as the person's head and covers it; the crown follows so
    // that it sits in front.
    Face(cr, 50, 36, 14, -1);
    Poly(cr, {38, 20, 40, 8, 46, 16, 50, 4, 54, 16, 60, 8, 62, 20}, kYellow);
  } else if (icon == "bomb") {
    Ellipse(cr, 46, 58, 30, 30, kInk);
    Rect(cr, 56, 22, 14, 12, kInk);
    cairo_move_to(cr, 64, 22);
    cairo_curve_to(cr, 70, 8, 84, 14, 86, 6);
    Stroke(cr, 3, SColour{0.5, 0.35, 0.2, 1});
    Ellipse(cr, 87, 6, 6, 6, kYellow);
    Ellipse(cr, 36, 48, 6, 6, SColour{0.4, 0.4, 0.45, 1});
  } else if (icon == "briefcase") {
    RoundedRect(cr, SBox{12, 30, 76, 52}, 6);
    SetColour(cr, SColour{0.45, 0.28, 0.15, 1});
    cairo_fill(cr);
    Outline(cr, 38, 20, 24, 12, 5, kInk);
    Rect(cr, 12, 52, 76, 4, kInk);
    Rect(cr, 45, 48, 10, 12, kYellow);
  } else if (icon == "chair") {
    Rect(cr, 28, 12, 44, 40, kDesk);
    Rect(cr, 22, 52, 56, 10, kDesk.Darker(0.2));
    Line(cr, 50, 62, 50, 80, 6, kInk);
    Line(cr, 30, 88, 70, 88, 6, kInk);
    Line(cr, 50, 80, 30, 88, 5, kInk);
    Line(cr, 50, 80, 70, 88, 5, kInk);
  } else if (icon == "pen") {
    // This name draws the puzzled penguin, not a writing tool; "sleeping" uses the same figure at
    // rest.
    Penguin(cr, true);
  } else if (icon == "paper") {
    Poly(cr, {20, 30, 40, 16, 62, 26, 84, 18, 80, 44, 88, 66, 66, 84, 42, 78, 18, 86, 24, 58}, kWhite);
    Line(cr, 30, 40, 60, 52, 2, kCreamShade.Darker(0.2));
    Line(cr, 44, 30, 54, 70, 2, kCreamShade.Darker(0.2));
    Line(cr, 26, 64, 74, 60, 2, kCreamShade.Darker(0.2));
  } else if (icon == "envelope") {
    Rect(cr, 12, 26, 76, 50, kWhite);
    Outline(cr, 12, 26, 76, 50, 4, kInk);
    cairo_move_to(cr, 12, 26);
    cairo_line_to(cr, 50, 56);
    cairo_line_to(cr, 88, 26);
    Stroke(cr, 4, kInk);
    // The look's values are matched by position, so the order of the STextLook members matters to
    // this and the similar calls.
    DrawFittedText(cr, "?", SBox{70, 0, 30, 30}, STextLook{"Liberation Sans", true, false, 28, 6, kRed});
  } else if (icon == "frowny") {
    Face(cr, 50, 50, 36, -1);
  } else if (icon == "smiley") {
    Face(cr, 50, 50, 36, 1);
  } else if (icon == "granny") {
    Person(cr, 44, 34, 1.2, SColour{0.55, 0.35, 0.6, 1});
    Ellipse(cr, 44, 22, 14, 8, SColour{0.85, 0.85, 0.88, 1});
    cairo_move_to(cr, 74, 94);
    cairo_line_to(cr, 74, 50);
    // The shaft ends at (74, 50), exactly where the arc begins, so the cane is one unbroken line.
    // Running from 0 to pi in the negative direction takes the arc over the top, which forms the
    // handle.
    cairo_arc_negative(cr, 66, 50, 8, 0, M_PI);
    Stroke(cr, 5, SColour{0.45, 0.28, 0.15, 1});
  } else if (icon == "cuffs") {
    // Each ring is stroked before the next is begun, because a second arc in the same path would
    // be tied to the first by a straight line.
    cairo_arc(cr, 32, 60, 18, 0, 2 * M_PI);
    Stroke(cr, 8, SColour{0.55, 0.57, 0.6, 1});
    cairo_arc(cr, 68, 60, 18, 0, 2 * M_PI);
    Stroke(cr, 8, SColour{0.55, 0.57, 0.6, 1});
    Line(cr, 46, 48, 54, 48, 5, kInk);
    Person(cr, 50, 14, 0.6, kInk);
  } else if (icon == "moneybag") {
    Ellipse(cr, 50, 62, 32, 30, SColour{0.62, 0.5, 0.3, 1});
    Poly(cr, {38, 34, 62, 34, 70, 18, 30, 18}, SColour{0.62, 0.5, 0.3, 1});
    Line(cr, 36, 34, 64, 34, 4, kInk);
    DrawFittedText(cr, "$", SBox{30, 40, 40, 44}, STextLook{"Liberation Serif", true, false, 40, 6, kGreen.Darker(0.3)});
  } else if (icon == "newspaper") {
    Newspaper(cr, 16, 14, 68, 76);
  } else if (icon == "sign") {
    Rect(cr, 46, 50, 8, 46, SColour{0.45, 0.28, 0.15, 1});
    Rect(cr, 10, 14, 80, 44, kWhite);
    Outline(cr, 10, 14, 80, 44, 5, kRed);
    STextLook look{"Liberation Sans", true, false, 14, 6, kRed};
    DrawFittedText(cr, "KEEP\nOUT", SBox{14, 16, 72, 40}, look);
  } else if (icon == "phone") {
    RoundedRect(cr, SBox{18, 44, 64, 40}, 8);
    SetColour(cr, kRed);
    cairo_fill(cr);
    RoundedRect(cr, SBox{12, 22, 76, 18}, 9);
    SetColour(cr, kInk);
    cairo_fill(cr);
    Ellipse(cr, 50, 64, 12, 12, kWhite);
  } else if (icon == "politician") {
    Person(cr, 50, 32, 1.4, kDesk);
    Poly(cr, {46, 52, 54, 52, 56, 80, 50, 86, 44, 80}, kRed);
    // Painted last so that the lectern hides the lower part of the coat.
    Rect(cr, 16, 80, 68, 16, SColour{0.45, 0.28, 0.15, 1});
  } else if (icon == "shovel") {
    Poly(cr, {14, 96, 86, 96, 74, 74, 26, 74}, SColour{0.45, 0.3, 0.18, 1});
    Line(cr, 30, 14, 58, 62, 6, SColour{0.6, 0.42, 0.25, 1});
    Poly(cr, {52, 58, 70, 52, 76, 76, 60, 82}, SColour{0.55, 0.57, 0.6, 1});
  } else if (icon == "sleeping") {
    Penguin(cr, false);
    STextLook look{"Liberation Sans", true, false, 20, 6, kDesk};
    DrawFittedText(cr, "Z z", SBox{62, 30, 38, 24}, look);
  } else if (icon == "whisper") {
    Person(cr, 30, 40, 0.9, kDesk);
    Person(cr, 72, 40, 0.9, kRed);
    RoundedRect(cr, SBox{34, 4, 40, 24}, 10);
    SetColour(cr, kWhite);
    cairo_fill_preserve(cr);
    Stroke(cr, 3, kInk);
    // The text box is 20 high against the bubble's 24, which lifts the dots a little above its
    // middle.
    DrawFittedText(cr, "...", SBox{34, 4, 40, 20}, STextLook{"Liberation Sans", true, false, 18, 6, kInk});
  } else if (icon == "flash") {
    Camera(cr, 10, 40, 0.9);
    Poly(cr, {70, 8, 92, 8, 80, 26, 94, 26, 66, 56, 74, 32, 62, 32}, kYellow);
  }
}

// Maps the 100 unit square of Pictogram onto the picture in one of two ways: on a captioned card,
// or filling the picture with an optional margin and badge. A missing icon key gives the faint
// ring.
void DrawIcon(cairo_t* cr, const SPictureSpec& pic) {
  const std::string icon = pic.Get("icon", "blank");
  const SColour colour = SpecColour(pic, "colour", kInk);
  const bool card = pic.Get("card") == "1";
  const double w = pic.width, h = pic.height;
  if (card) {
    // A pinned paper card: shadow, card, the pictogram in the upper part, the caption at the foot.
    RoundedRect(cr, SBox{4, 4, w - 5, h - 5}, 4);
    SetColour(cr, SColour{0, 0, 0, 0.35});
    cairo_fill(cr);
    // Lies 3 up and left of the shadow, which stays visible along the right and lower edges.
    RoundedRect(cr, SBox{1, 1, w - 6, h - 6}, 4);
    SetColour(cr, kCream);
    cairo_fill_preserve(cr);
    Stroke(cr, 2, kInk);
    Grain(cr, pic.width, pic.height, pic.name, 0.03);
    Ellipse(cr, w / 2, 7, 4, 4, kRed);
    // Leaves 16 of width and 40 of height for the margins, pin and caption. A card of 120 by 140
    // gives min(104, 100) = 100, so the pictogram is drawn at scale 1, starting 10 from the left.
    const double side = std::min(w - 16, h - 40);
    cairo_save(cr);
    cairo_translate(cr, (w - side) / 2, 14);
    cairo_scale(cr, side / 100, side / 100);
    Pictogram(cr, icon, colour);
    // Back to picture pixels; the caption's box and text size below are measured in those, not in
    // the pictogram's units.
    cairo_restore(cr);
    STextLook look;
    look.bold = true;
    look.size = 13;
    look.minSize = 11;
    look.colour = kInk;
    DrawFittedText(cr, pic.Get("caption"), SBox{4, h - 28, w - 12, 20}, look);
    // Ends here, so badge and inset-left have no effect on a card.
    return;
  }
  // inset-left keeps a clear margin on the left (a marker drawn just right of its column letter).
  const double inset = std::clamp(pic.GetNumber("inset-left", 0), 0.0, w - 1);
  // The largest square that fits beside the margin, centred in the remaining space. For 60 by 40
  // with an inset of 10 the side is 40, the left edge is 10 + 5 = 15 and the scale is 0.4. The
  // limit on the inset keeps at least one pixel of width.
  const double side = std::min(w - inset, h);
  cairo_translate(cr, inset + (w - inset - side) / 2, (h - side) / 2);
  cairo_scale(cr, side / 100, side / 100);
  // Tests whether the key is present, so a picture without it gets no disc and its pictogram fills
  // the whole square.
  if (pic.Has("badge")) {
    const SColour badge = SpecColour(pic, "badge", kWhite);
    Ellipse(cr, 50, 50, 47, 47, badge);
    cairo_arc(cr, 50, 50, 46, 0, 2 * M_PI);
    Stroke(cr, 6, kInk);
    // Shrinks the pictogram to 64 units with 18 left on each side, which centres it on the disc.
    // This adds to the scale set above and must come after the disc and ring, or they would shrink
    // too.
    cairo_translate(cr, 18, 18);
    cairo_scale(cr, 0.64, 0.64);
  }
  Pictogram(cr, icon, colour);
}

}  // namespace

RV_PICTURE_KIND("newsroom-icon", DrawIcon,
                "icon=check|star|clock|cross|camera|pencil|camera-pencil|photos|up|down|dash|alien|celebrity|"
                "bomb|briefcase|chair|pen|paper|envelope|frowny|granny|cuffs|moneybag|newspaper|sign|phone|"
                "politician|shovel|sleeping|smiley|whisper|flash|blank badge=#RRGGBB colour=#RRGGBB card=1 "
                "caption= inset-left=");
