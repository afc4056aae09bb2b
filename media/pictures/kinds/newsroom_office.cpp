// The office: a newsroom seen from the front with its ten rooms standing at the hot spots the office tests,
// and the HUD bar.
//   newsroom-office: title=
#include <string>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/hud_bar.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/office_rooms.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;

void DrawOffice(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  DrawOfficeBackdrop(cr, 0, 0);
  for (int room = 0; room < kOfficeRoomCount; ++room) DrawOfficeRoom(cr, room, 0, 0, 0, -1);
  // The masthead band, kept clear of the rooms.
  Rect(cr, 0, 0, w, 40, SColour{kRed.r, kRed.g, kRed.b, 0.95});
  STextLook look;
  look.family = "Liberation Serif";
  look.bold = true;
  look.size = 28;
  look.colour = kWhite;
  look.shadow = true;
  look.wrap = false;
  DrawFittedText(cr, pic.Get("title", "The Newsroom"), SBox{10, 0, w - 20, 40}, look);
  if (h >= 600) DrawHudBar(cr, 0, 0);
}

}  // namespace

RV_PICTURE_KIND("newsroom-office", DrawOffice, "title= : the office with its ten rooms and the HUD bar");
