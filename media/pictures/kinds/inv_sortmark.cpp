// A selected list header: paper cream with a red underline.
//   inv-sortmark label=
#include <string>

#include "media/pictures/generator/board_pieces.h"
#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;

// Paints a selected list header in layers: cream ground, red strip, ink outline and a one-line
// label.
void DrawSortMark(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  Rect(cr, 0, 0, w, h, kCream);
  Rect(cr, 0, h - 3, w, 3, kRed);
  // The outline must follow the strip: it covers the strip's lowest row, leaving two rows of red
  // above a closed ink border.
  Outline(cr, SBox{0, 0, w, h}, kInk, 1);
  STextLook look = BoardLook(12, kInk, true);
  look.wrap = false;
  DrawFittedText(cr, pic.Get("label"), SBox{1, 0, w - 2, h - 2}, look);
}

}  // namespace

RV_PICTURE_KIND("inv-sortmark", DrawSortMark, "selected list header: label=");
