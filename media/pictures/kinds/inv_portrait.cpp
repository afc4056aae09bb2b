// A staff portrait for the investigation and lead details lists, seeded by the picture's name.
//   inv-portrait role=reporter|photographer sex=male|fem
#include "media/pictures/generator/picture_kind.h"
#include "media/pictures/generator/staff_pieces.h"

namespace {
// The seed is the picture's name; at this size the rims of the glasses lie on whole pixels.
void DrawPortrait(cairo_t* cr, const SPictureSpec& pic) { DrawStaffPortrait(cr, pic, pic.name, SPortraitStyle{1, 0.5}); }
}  // namespace

RV_PICTURE_KIND("inv-portrait", DrawPortrait, "staff portrait from its name: role=reporter|photographer sex=male|fem");
