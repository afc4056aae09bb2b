// An outline frame for the investigation and lead details screens; the inside is left to the colour key.
//   inv-frame colour= width=
#include "media/pictures/generator/picture_kind.h"
#include "media/pictures/generator/staff_pieces.h"

RV_PICTURE_KIND("inv-frame", DrawOutlineFrame, "outline frame: colour= width=");
