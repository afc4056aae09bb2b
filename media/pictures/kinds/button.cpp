// Buttons and their rollover pictures, drawn to fill the picture: one label on a bevelled face.
//   label="Yes" style=plain|roll|pressed|flat colour=#RRGGBB text=#RRGGBB shape=round|rect|pill
//   family=sans|serif|narrow bold=0|1 size=N
#include "media/pictures/generator/button_face.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
void DrawButtonPicture(cairo_t* cr, const SPictureSpec& pic) {
  SButtonLook look = ButtonLookFromSpec(pic, "");
  if (pic.Get("go") == "1") look = GoButtonLook(look, false);
  DrawButtonFace(cr, SBox{0, 0, static_cast<double>(pic.width), static_cast<double>(pic.height)},
                 pic.Get("label"), look);
}
}  // namespace

RV_PICTURE_KIND("button", DrawButtonPicture,
                "label= style=plain|roll|pressed|flat colour= go=1 (green) icon=arrow-right text= shape=round|rect|pill family= bold= size=");
