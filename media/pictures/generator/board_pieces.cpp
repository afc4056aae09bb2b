// Drawing the pieces the investigation and lead details pictures share.
#include "media/pictures/generator/board_pieces.h"

#include <cmath>

#include "media/pictures/generator/house_palette.h"

using namespace house_palette;

// Supplies a common text style, an inset outline and a sideways tab for board-like pictures. The
// tab draws its own face and edge, then turns the context to write its label with the text style.
STextLook BoardLook(double size, const SColour& colour, bool bold, SAlign align) {
  STextLook look;
  look.size = size;
  look.minSize = 11;
  look.colour = colour;
  look.bold = bold;
  look.align = align;
  return look;
}

void Outline(cairo_t* cr, const SBox& box, const SColour& colour, double width) {
  // A stroke is centred on its path, so moving the path in by half the width keeps the line inside
  // box.
  cairo_rectangle(cr, box.x + width / 2, box.y + width / 2, box.w - width, box.h - width);
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void DrawVerticalTab(cairo_t* cr, const SBox& box, const std::string& label, bool selected) {
  RoundedRect(cr, box, 5);
  SetColour(cr, selected ? kCream : kCreamShade.Darker(0.25));
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  if (selected) Rect(cr, box.x + box.w - 4, box.y + 4, 3, box.h - 8, kRed);
  cairo_save(cr);
  cairo_translate(cr, box.x + box.w / 2, box.y + box.h / 2);
  cairo_rotate(cr, -M_PI / 2);
  // After the quarter turn the tab's height is the text's width, so w and h swap around the
  // centre.
  DrawFittedText(cr, label, SBox{-box.h / 2 + 4, -box.w / 2, box.h - 8, box.w}, BoardLook(14, kInk, true));
  cairo_restore(cr);
}
