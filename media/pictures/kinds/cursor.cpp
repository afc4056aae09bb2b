// The mouse pointer: an arrow whose tip is the top-left pixel (the hot spot). Use it with a key.
//   fill=#RRGGBB outline=#RRGGBB
#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
void DrawCursor(cairo_t* cr, const SPictureSpec& pic) {
  const double s = std::min(pic.width, pic.height) / 32.0;
  cairo_scale(cr, s, s);
  cairo_move_to(cr, 1, 1);
  cairo_line_to(cr, 1, 24);
  cairo_line_to(cr, 7, 18.5);
  cairo_line_to(cr, 11.5, 28);
  cairo_line_to(cr, 15.5, 26.2);
  cairo_line_to(cr, 11, 17);
  cairo_line_to(cr, 18.5, 17);
  cairo_close_path(cr);
  SetColour(cr, SpecColour(pic, "fill", SColour{1, 1, 1, 1}));
  cairo_fill_preserve(cr);
  SetColour(cr, SpecColour(pic, "outline", SColour{0, 0, 0, 1}));
  cairo_set_line_width(cr, 1.4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
}
}  // namespace

RV_PICTURE_KIND("cursor", DrawCursor, "an arrow pointer, tip at the top-left pixel: fill= outline=");
