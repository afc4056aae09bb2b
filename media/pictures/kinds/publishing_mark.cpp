// Keyed marks laid over the assembly desk and the ranking: frames, ticks, badges and corners.
//   publishing-mark shape=frame|tick|badge|corner colour= line= text= text-colour=
#include <cmath>
#include <string>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;

void DrawMark(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  const std::string shape = pic.Get("shape", "frame");
  const SColour colour = SpecColour(pic, "colour", kRed);
  const double line = pic.GetNumber("line", 3);
  if (shape == "tick") {
    Panel(cr, SBox{1, 1, w - 2, h - 2}, colour, 4);
    cairo_set_line_width(cr, std::max(2.0, h * 0.14));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, kWhite);
    cairo_move_to(cr, w * 0.22, h * 0.52);
    cairo_line_to(cr, w * 0.43, h * 0.74);
    cairo_line_to(cr, w * 0.80, h * 0.26);
    cairo_stroke(cr);
    return;
  }
  if (shape == "badge") {
    Panel(cr, SBox{0.5, 0.5, w - 1, h - 1}, colour, std::min(h, w) * 0.3);
  } else if (shape == "corner") {
    // A band along the left edge and a thin frame: a row or a place marked without hiding what it holds.
    cairo_set_line_width(cr, line);
    SetColour(cr, colour);
    RoundedRect(cr, SBox{line / 2, line / 2, w - line, h - line}, 4);
    cairo_stroke(cr);
    Rect(cr, 0, 0, std::max(4.0, line + 2), h, colour);
  } else {
    cairo_set_line_width(cr, line);
    SetColour(cr, colour);
    RoundedRect(cr, SBox{line / 2, line / 2, w - line, h - line}, 4);
    cairo_stroke(cr);
  }
  const std::string text = pic.Get("text");
  if (text.empty()) return;
  STextLook look;
  look.bold = true;
  look.size = pic.GetNumber("text-size", std::min(14.0, h * 0.7));
  look.minSize = 8;
  look.colour = SpecColour(pic, "text-colour", kWhite);
  look.wrap = false;
  if (shape == "badge") {
    DrawFittedText(cr, text, SBox{2, 0, w - 4, h}, look);
  } else {
    // A tab in the top-right corner carries the text.
    const double tabW = std::min(w - 8, 12.0 + text.size() * look.size * 0.8);
    const double tabH = std::min(h - 4, look.size + 5);
    Rect(cr, w - tabW - line, line, tabW, tabH, colour);
    DrawFittedText(cr, text, SBox{w - tabW - line, line, tabW, tabH}, look);
  }
}
}  // namespace

RV_PICTURE_KIND("publishing-mark", DrawMark, "keyed mark: shape=frame|tick|badge|corner colour= line= text= text-colour=");
