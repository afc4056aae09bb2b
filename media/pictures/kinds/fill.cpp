// A plain block of colour, optionally framed: carets, bars, markers.
//   colour=#RRGGBB border=#RRGGBB
#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
void DrawFill(cairo_t* cr, const SPictureSpec& pic) {
  SetColour(cr, SpecColour(pic, "colour", SColour{0, 0, 0, 1}));
  cairo_paint(cr);
  if (pic.Has("border")) Frame(cr, pic.width, pic.height, SpecColour(pic, "border", SColour{0, 0, 0, 1}));
}
}  // namespace

RV_PICTURE_KIND("fill", DrawFill, "solid colour: colour= border=");
