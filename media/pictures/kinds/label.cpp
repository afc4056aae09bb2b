// A line or block of text, on a colour or on nothing (keyed pictures let the screen show through).
//   text="..." colour=#RRGGBB bg=#RRGGBB align=left|centre|right family=sans|serif|narrow bold=0|1
//   italic=0|1 size=N shadow=0|1 pad=N top=N frame=0|1
#include <algorithm>

#include "media/pictures/generator/button_face.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;
void DrawLabel(cairo_t* cr, const SPictureSpec& pic) {
  if (pic.Has("bg")) {
    SetColour(cr, SpecColour(pic, "bg", kWhite));
    cairo_paint(cr);
  }
  STextLook look;
  look.family = FontFamily(pic.Get("family"));
  look.bold = pic.Get("bold") == "1";
  look.italic = pic.Get("italic") == "1";
  look.colour = SpecColour(pic, "colour", SColour{0, 0, 0, 1});
  look.size = pic.GetNumber("size", pic.height * 0.7);
  look.shadow = pic.Get("shadow") == "1";
  const std::string align = pic.Get("align", "centre");
  look.align = align == "left" ? SAlign::Left : align == "right" ? SAlign::Right : SAlign::Centre;
  const double pad = pic.GetNumber("pad", 2);
  // top= keeps the rows above it clear (the text sits lower in the picture); frame=1 rings the text in its
  // colour, as a rubber stamp.
  const double top = std::clamp(pic.GetNumber("top", 0), 0.0, pic.height - 1.0);
  const SBox box{pad, top, pic.width - 2 * pad, pic.height - top};
  if (pic.Get("frame") == "1") {
    RoundedRect(cr, SBox{box.x + 1, box.y + 1, box.w - 2, box.h - 2}, 3);
    SetColour(cr, look.colour);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  DrawFittedText(cr, pic.Get("text", SpecNameUtf8(pic)), box, look);
}
}  // namespace

RV_PICTURE_KIND("label", DrawLabel, "text= colour= bg= align=left|centre|right family= bold= italic= size= shadow= pad= top= frame=1");
