// A front-door button drawn at its hit rectangle on a keyed ground, so the sprite placed at origin covers
// the button drawn in the background exactly: rollovers, the main menu's eight hover frames (style=shine,
// frame=0..7), the selected list entries and difficulties, and the greyed OK.
//   rect=l,t,r,b origin=x,y label= sub= style=plain|roll|shine|selected|greyed frame=0..7 colour= align=left size=
#include "media/pictures/generator/front_door_draw.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
void DrawFrontendButton(cairo_t* cr, const SPictureSpec& pic) {
  double ox = 0, oy = 0;
  SpecOrigin(pic, ox, oy);
  SBox box{0, 0, double(pic.width), double(pic.height)};
  if (pic.Has("rect")) ParseEdges(pic.Get("rect"), ox, oy, box);
  front_door::SButtonStyle style;
  style.style = pic.Get("style", "plain");
  style.frame = pic.GetInt("frame", 0);
  style.colour = SpecColour(pic, "colour", front_door::kRed);
  style.sub = pic.Get("sub");
  style.leftLabel = pic.Get("align") == "left";
  style.labelSize = pic.GetNumber("size", 0);
  front_door::FrontButton(cr, box, pic.Get("label"), style);
}
}  // namespace

RV_PICTURE_KIND("frontend-button", DrawFrontendButton,
                "rect=l,t,r,b origin=x,y label= sub= style=plain|roll|shine|selected|greyed frame=0..7 colour= "
                "align=left size=");
