// A staff member's face at any size, from seed= (the name by default): the same draws as the lists' small
// portraits, scaled to the picture.
//   mgmt-portrait role=reporter|photographer sex=male|fem seed=
#include <string>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"
#include "media/pictures/generator/staff_pieces.h"

namespace {
using namespace house_palette;

void DrawPortrait(cairo_t* cr, const SPictureSpec& pic) {
  DrawStaffPortrait(cr, pic, pic.Get("seed", pic.name), SPortraitStyle{pic.width / 55.0, 0});
}
}  // namespace

RV_PICTURE_KIND("mgmt-portrait", DrawPortrait, "a staff face from seed=, at any size: role=reporter|photographer sex=male|fem");
