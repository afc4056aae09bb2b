// One room of the office lit, for the frames of its rollover animation, on the colour key.
//   newsroom-office-room: room=0..9 origin=x,y lit=0..1 shine=-1|0..1
#include <algorithm>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/office_rooms.h"
#include "media/pictures/generator/picture_kind.h"

namespace {

void DrawRoomPicture(cairo_t* cr, const SPictureSpec& pic) {
  const int room = std::clamp(int(pic.GetNumber("room", 0)), 0, 9);
  double ox = 0, oy = 0;
  SpecOrigin(pic, ox, oy);
  DrawOfficeRoom(cr, room, ox, oy, std::clamp(pic.GetNumber("lit", 1), 0.0, 1.0), pic.GetNumber("shine", -1));
}

}  // namespace

RV_PICTURE_KIND("newsroom-office-room", DrawRoomPicture, "room=0..9 origin=x,y lit=0..1 shine=-1|0..1");
