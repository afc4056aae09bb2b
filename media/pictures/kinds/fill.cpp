// A plain block of colour, optionally framed: carets, bars, markers.
//   colour=#RRGGBB border=#RRGGBB
#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
void DrawFill(cairo_t* cr, const SPictureSpec& spec) {
  SetColour(cr, SpecColour(spec, "colour", SColour{0, 0, 0, 1}));
  cairo_paint(cr);
  if (spec.Has("border")) Frame(cr, spec.width, spec.height, SpecColour(spec, "border", SColour{0, 0, 0, 1}));
}
}  // namespace

RV_PICTURE_KIND("fill", DrawFill, "solid colour: colour= border=");
