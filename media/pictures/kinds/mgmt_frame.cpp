// An outline around the picture's edge for the management screens; the inside is left to the colour key.
//   mgmt-frame colour= width=
#include "media/pictures/generator/picture_kind.h"
#include "media/pictures/generator/staff_pieces.h"

RV_PICTURE_KIND("mgmt-frame", DrawOutlineFrame, "an outline: colour= width=");
