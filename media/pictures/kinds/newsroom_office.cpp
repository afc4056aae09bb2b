// The office: a newsroom seen from the front with its ten rooms standing at the hot spots the office tests,
// and the HUD bar.
//   newsroom-office: title=
#include <algorithm>
#include <cmath>
#include <string>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/hud_bar.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/office_rooms.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
const SColour kInk{0.118, 0.118, 0.141, 1};
const SColour kCream{0.949, 0.922, 0.867, 1};
const SColour kRed{0.784, 0.063, 0.180, 1};
using house_palette::kSlateBlue;

void DrawOffice(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  // Wall, skirting and floor.
  FillVertical(cr, SBox{0, 0, w, 300}, ParseColour("#6F8AA6", kInk), ParseColour("#4A6078", kInk));
  FillVertical(cr, SBox{0, 300, w, 215}, ParseColour("#9B7350", kInk), ParseColour("#6E4E33", kInk));
  for (int i = 0; i < 12; ++i) Line(cr, i * 80.0 - 40, 515, i * 80.0 + 20, 300, 1, ParseColour("#5C4029", kInk));
  Rect(cr, 0, 296, w, 6, kSlateBlue);
  // A window with the town behind the trophies and a clock on the wall.
  Rect(cr, 290, 60, 66, 52, ParseColour("#BFD8EA", kCream));
  for (int i = 0; i < 5; ++i) Rect(cr, 294 + i * 12.0, 86 - (i % 3) * 8.0, 9, 26 + (i % 3) * 8.0, ParseColour("#7D8FA3", kInk));
  cairo_rectangle(cr, 290, 60, 66, 52);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  Ellipse(cr, 580, 100, 20, 20, kCream);
  cairo_arc(cr, 580, 100, 20, 0, 2 * M_PI);
  cairo_stroke(cr);
  Line(cr, 580, 100, 580, 86, 3, kInk);
  Line(cr, 580, 100, 590, 104, 3, kInk);
  Grain(cr, pic.width, pic.height, pic.name, 0.03);
  for (int room = 0; room < kOfficeRoomCount; ++room) DrawOfficeRoom(cr, room, 0, 0, 0, -1);
  // The masthead band, kept clear of the rooms.
  Rect(cr, 0, 0, w, 40, SColour{kRed.r, kRed.g, kRed.b, 0.95});
  STextLook look;
  look.family = "Liberation Serif";
  look.bold = true;
  look.size = 28;
  look.colour = SColour{1, 1, 1, 1};
  look.shadow = true;
  look.wrap = false;
  DrawFittedText(cr, pic.Get("title", "The Newsroom"), SBox{10, 0, w - 20, 40}, look);
  if (h >= 600) DrawHudBar(cr, 0, 0);
}

}  // namespace

RV_PICTURE_KIND("newsroom-office", DrawOffice, "title= : the office with its ten rooms and the HUD bar");
