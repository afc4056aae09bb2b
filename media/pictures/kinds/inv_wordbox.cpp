// A word-game row: the word field with its 'R' (random word) button and its list button, an arrow; open adds
// the list of ten words.
//   inv-wordbox open=1
#include <algorithm>
#include <string>

#include "media/pictures/generator/board_pieces.h"
#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;

// A small button: its label, or with a label of "down" or "up" a triangle pointing that way.
void DrawMiniButton(cairo_t* cr, const SBox& box, const std::string& label, const SColour& colour) {
  RoundedRect(cr, box, 3);
  SetColour(cr, colour);
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  if (label == "down" || label == "up") {
    const double cx = box.x + box.w / 2, cy = box.y + box.h / 2, r = std::min(box.w, box.h) * 0.3;
    const double d = label == "down" ? 1 : -1;
    Poly(cr, {cx - r, cy - d * r * 0.6, cx + r, cy - d * r * 0.6, cx, cy + d * r * 0.8}, kWhite);
    return;
  }
  STextLook look = BoardLook(12, kWhite, true);
  look.wrap = false;
  DrawFittedText(cr, label, box, look);
}

// The closed box's word field runs from x 5 to 170 (screen 169..334), its random-word button from 167 to
// 186 (331..350) and its list button from 192 to 206 (356..370), one row 22 high.
void DrawWordBox(cairo_t* cr, const SPictureSpec& pic) {
  const bool open = pic.Get("open") == "1";
  Rect(cr, 4, 4, 164, 18, kWhite);
  Outline(cr, SBox{3, 3, 166, 20}, kInk.Lighter(0.3), 1);
  if (!open) DrawMiniButton(cr, SBox{168, 1, 18, 19}, "R", kDesk);
  DrawMiniButton(cr, SBox{open ? 187.0 : 192.0, open ? 0.0 : 1.0, open ? 19.0 : 14.0, 19}, open ? "up" : "down", kRedDark);
  if (!open) return;
  const SBox list{4, 22, 162, double(pic.height) - 22};
  Rect(cr, list.x, list.y, list.w, list.h, kCream);
  Outline(cr, list, kInk, 1.5);
  for (int j = 1; j < 10; ++j) Rect(cr, list.x + 2, list.y + 1 + 14 * j, list.w - 4, 1, kCreamShade);
}

}  // namespace

RV_PICTURE_KIND("inv-wordbox", DrawWordBox, "word-game row box: open=1");
