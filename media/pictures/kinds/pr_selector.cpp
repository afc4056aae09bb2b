// The public relations screen's selection frame.
//   pr-selector colour= width=  (a thick rounded rim; the inside is left to the colour key)
#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;

// A selection frame: a thick rounded rim on a keyed (see-through) ground.
void DrawPrSelector(cairo_t* cr, const SPictureSpec& pic) {
  const double width = pic.GetNumber("width", 4);
  RoundedRect(cr, SBox{width / 2, width / 2, pic.width - width, pic.height - width}, 5);
  SetColour(cr, SpecColour(pic, "colour", kYellow));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}
}  // namespace

RV_PICTURE_KIND("pr-selector", DrawPrSelector, "colour= width=: a selection frame, see-through inside (use key=)");
