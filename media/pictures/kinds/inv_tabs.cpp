// Two vertical staff tabs, one of them selected.
//   inv-tabs top= bottom= selected=top|bottom offset=
#include <string>

#include "media/pictures/generator/board_pieces.h"
#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;

void DrawTabs(cairo_t* cr, const SPictureSpec& pic) {
  // The picture starts 24 pixels above the first tab (the tab area begins at y 60 from a picture at 36).
  const double top = pic.GetNumber("offset", 24);
  const double tabH = (pic.height - top - 2) / 2;
  const bool bottom = pic.Get("selected") == "bottom";
  DrawVerticalTab(cr, SBox{0, top, double(pic.width), tabH}, pic.Get("top"), !bottom);
  DrawVerticalTab(cr, SBox{0, top + tabH + 2, double(pic.width), tabH}, pic.Get("bottom"), bottom);
}

}  // namespace

RV_PICTURE_KIND("inv-tabs", DrawTabs, "two vertical tabs: top= bottom= selected=top|bottom offset=");
