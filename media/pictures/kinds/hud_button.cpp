// A HUD button's picture: the button drawn at its hit rectangle, plain or lit, on a keyed ground, so that the
// rollover sprite placed at origin covers the button exactly.
//   rect=l,t,r,b (screen pixels, edges included) origin=x,y icon=gear|box|... label="..." style=plain|roll
#include "media/pictures/generator/hud_bar.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
void DrawHudButtonPicture(cairo_t* cr, const SPictureSpec& pic) {
  double ox = 0, oy = 0;
  SpecOrigin(pic, ox, oy);
  SBox box{0, 0, static_cast<double>(pic.width), static_cast<double>(pic.height)};
  if (pic.Has("rect")) ParseEdges(pic.Get("rect"), ox, oy, box);
  DrawHudButton(cr, box, pic.Get("icon", "arrow"), pic.Get("label"), pic.Get("style", "roll") == "roll");
}
}  // namespace

RV_PICTURE_KIND("hud-button", DrawHudButtonPicture, "rect=l,t,r,b origin=x,y icon= label= style=plain|roll");
