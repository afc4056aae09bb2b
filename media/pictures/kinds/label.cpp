// A line or block of text, on a colour or on nothing (keyed pictures let the screen show through).
//   text="..." colour=#RRGGBB bg=#RRGGBB align=left|centre|right family=sans|serif|narrow bold=0|1
//   italic=0|1 size=N shadow=0|1
#include "media/pictures/generator/button_face.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
void DrawLabel(cairo_t* cr, const SPictureSpec& spec) {
  if (spec.Has("bg")) {
    SetColour(cr, SpecColour(spec, "bg", SColour{1, 1, 1, 1}));
    cairo_paint(cr);
  }
  STextLook look;
  look.family = FontFamily(spec.Get("family"));
  look.bold = spec.Get("bold") == "1";
  look.italic = spec.Get("italic") == "1";
  look.colour = SpecColour(spec, "colour", SColour{0, 0, 0, 1});
  look.size = spec.GetNumber("size", spec.height * 0.7);
  look.shadow = spec.Get("shadow") == "1";
  const std::string align = spec.Get("align", "centre");
  look.align = align == "left" ? SAlign::Left : align == "right" ? SAlign::Right : SAlign::Centre;
  const double pad = spec.GetNumber("pad", 2);
  DrawFittedText(cr, spec.Get("text", SpecNameUtf8(spec)), SBox{pad, 0, spec.width - 2 * pad, static_cast<double>(spec.height)}, look);
}
}  // namespace

RV_PICTURE_KIND("label", DrawLabel, "text= colour= bg= align=left|centre|right family= bold= italic= size= shadow= pad=");
