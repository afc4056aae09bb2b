// The selection frame around a photo thumbnail.
//   newsroom-frame colour=#RRGGBB  (a two-pixel frame on the key)
#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;

void DrawFrame(cairo_t* cr, const SPictureSpec& pic) {
  // The outer two pixels in the frame colour, a yellow hairline inside them.
  SetColour(cr, SpecColour(pic, "colour", kRed));
  cairo_set_line_width(cr, 2);
  cairo_rectangle(cr, 1, 1, pic.width - 2, pic.height - 2);
  cairo_stroke(cr);
  SetColour(cr, kYellow);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 2.5, 2.5, pic.width - 5, pic.height - 5);
  cairo_stroke(cr);
}
}  // namespace

RV_PICTURE_KIND("newsroom-frame", DrawFrame, "colour= : a two-pixel frame on the key");
