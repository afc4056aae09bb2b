// Management backgrounds: the screen kind with a scene over it (the building of the expansion screen, the
// trophy shelves, the shop room and the report's graph frame), vertical tabs, colour swatches and labels.
//   mgmt-scene scene=building|shelves|room|graph level= copter=1 area=l,t,r,b shelf=l,t,r,b ...
//              and every key of the screen kind, drawn first
#include <algorithm>
#include <cmath>
#include <string>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"
#include "media/pictures/generator/shop_items.h"

namespace {
using namespace house_palette;

// Gives text a bold or regular face in one colour and lets it shrink from the asked size down to
// 9. Wrapping stays at the struct's default, so callers that need a single line turn it off
// themselves.
STextLook Look(double size, const SColour& colour, bool bold) {
  STextLook look;
  look.size = size;
  look.minSize = 9;
  look.colour = colour;
  look.bold = bold;
  return look;
}

// Splits at the first colon, so any later colon stays in the label: "0,10,30,90:Staff:sel" leaves
// "Staff:sel" for the tab code to read. Without a colon the whole value is taken as edges and the
// label is empty. A false return makes callers skip that entry.
bool Edges(const std::string& value, SBox& box, std::string& label) {
  const size_t colon = value.find(':');
  label = colon == std::string::npos ? "" : value.substr(colon + 1);
  return ParseEdges(value.substr(0, colon), 0, 0, box);
}

void DrawBuilding(cairo_t* cr, const SBox& a, int level, bool copter) {
  // Sky, a street and the building growing with the level.
  FillVertical(cr, a, kSkyTop, kSkyBottom);
  Rect(cr, a.x, a.y + a.h - 24, a.w, 24, kStreet);
  Rect(cr, a.x, a.y + a.h - 26, a.w, 3, kCreamShade);
  // Level 0 gives 2 floors and 3 bays; level 3 gives 8 floors and 6 bays.
  const int floors = 2 + level * 2;
  const int bays = 3 + level;
  // The 60 held back is the 26 of the street strip plus the 34 the sign needs above the roof, and
  // the extra floor in the divisor leaves sky over it. At height 300 and level 3 a floor is 240 /
  // 9 = 26.7, so the roof lies 60.7 below the top.
  const double floorH = std::min(36.0, (a.h - 60) / (floors + 1));
  const double bw = std::min(a.w - 30, 70.0 + bays * 34.0);
  const double bx = a.x + (a.w - bw) / 2;
  const double by = a.y + a.h - 26 - floors * floorH;
  const SColour wall = level >= 3 ? kConcrete : kBrick;
  Rect(cr, bx, by, bw, floors * floorH, wall);
  Rect(cr, bx - 4, by - 8, bw + 8, 8, wall.Darker(0.3));
  for (int f = 0; f < floors; ++f)
    for (int b = 0; b < bays; ++b) {
      // The bays share the wall less 12 at each end, and each window is 10 narrower than its bay.
      // The factors 0.22 and 0.56 centre it in the floor's height.
      const double wx = bx + 12 + b * (bw - 24) / bays;
      Rect(cr, wx, by + f * floorH + floorH * 0.22, (bw - 24) / bays - 10, floorH * 0.56,
           (f + b) % 3 ? kLitWindow : kDarkWindow);
    }
  // Painted after the windows so the door covers any ground floor window behind it.
  Rect(cr, bx + bw / 2 - 16, a.y + a.h - 26 - floorH * 0.9, 32, floorH * 0.9, kInk);
  // The paper's sign on the roof.
  const SBox sign{bx + bw * 0.2, by - 34, bw * 0.6, 24};
  Rect(cr, sign.x, sign.y, sign.w, sign.h, kRed);
  STextLook look = Look(16, kCream, true);
  look.family = "Liberation Serif";
  look.wrap = false;
  DrawFittedText(cr, "NEWSROOM", sign, look);
  if (copter) {
    // A helipad and the paper's helicopter on it.
    const double hx = bx + bw - 60, hy = by - 46;
    // The pad ends 2 short of the right wall. The helicopter's box stops 2 above it and is drawn
    // after the sign, so it shows in front where the two overlap.
    Rect(cr, hx - 6, by - 10, 64, 4, kYellow);
    DrawShopItem(cr, "copter", SBox{hx - 6, hy - 10, 68, 44}, kRed, kInk, kItemGlass);
  }
}

// All shelves are painted before the spots, otherwise a later board could cover a shadow. An entry
// whose edges fail to parse is skipped and the rest still appear.
void DrawShelves(cairo_t* cr, const SPictureSpec& pic) {
  for (const std::string& value : pic.GetAll("shelf")) {
    SBox box;
    std::string label;
    if (!Edges(value, box, label)) continue;
    Rect(cr, box.x, box.y, box.w, box.h, kShelfWood);
    Rect(cr, box.x, box.y, box.w, 3, kShelfEdge);
    Rect(cr, box.x, box.y + box.h - 2, box.w, 2, kWalnut);
  }
  // A faint plaque where each trophy will stand.
  for (const std::string& value : pic.GetAll("spot")) {
    SBox box;
    std::string label;
    if (!Edges(value, box, label)) continue;
    // The centre is 4 above the bottom with a vertical radius of 4, so the shadow just touches the
    // lower edge of the spot. Its width is 0.7 of the spot's: 56 for a spot of 80.
    Ellipse(cr, box.x + box.w / 2, box.y + box.h - 4, box.w * 0.35, 4, SColour{0, 0, 0, 0.25});
  }
}

void DrawRoom(cairo_t* cr, const SPictureSpec& pic) {
  SBox a;
  std::string label;
  // The room needs its area: without a valid one the shelves and spots are left out too.
  if (!Edges(pic.Get("area"), a, label)) return;
  FillVertical(cr, a, kShopWallTop, kShopWallBottom);
  Rect(cr, a.x, a.y + a.h * 0.62, a.w, a.h * 0.38, kShopFloor);
  for (const std::string& value : pic.GetAll("shelf")) {
    SBox box;
    if (!Edges(value, box, label)) continue;
    Rect(cr, box.x, box.y, box.w, box.h, kWalnut);
    Rect(cr, box.x, box.y, box.w, 2, kShelfEdge);
  }
  for (const std::string& value : pic.GetAll("spot")) {
    SBox box;
    if (!Edges(value, box, label)) continue;
    // A one-pixel stroke is centred on its path, so the half-pixel offset makes it fill whole
    // pixels, and the reduced size keeps it inside the spot. A spot at 10 with width 40 is stroked
    // from 10.5 to 49.5 and covers 10 to 50.
    cairo_rectangle(cr, box.x + 0.5, box.y + 0.5, box.w - 1, box.h - 1);
    SetColour(cr, SColour{1, 1, 1, 0.18});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void DrawGraphFrame(cairo_t* cr, const SPictureSpec& pic) {
  SBox a;
  std::string label;
  if (!Edges(pic.Get("area"), a, label)) return;
  Rect(cr, a.x, a.y, a.w, a.h, kWhite);
  for (int i = 0; i <= 10; ++i) {
    // Eleven lines close ten equal cells. The bottom line (i = 10) and the left line (i = 0) are
    // the dark axes.
    Rect(cr, a.x, a.y + a.h * i / 10.0, a.w, 1, i == 10 ? kInk : kGridLine);
    Rect(cr, a.x + a.w * i / 10.0, a.y, 1, a.h, i == 0 ? kInk : kGridLineLight);
  }
  // The frame keeps the full width and height because the last grid lines lie just past the area.
  // Drawn after the grid, it also repaints the left axis where light horizontal lines crossed it.
  cairo_rectangle(cr, a.x + 0.5, a.y + 0.5, a.w, a.h);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void DrawScene(cairo_t* cr, const SPictureSpec& pic) {
  // The kind is looked up by name, and if none is registered the scene is drawn without a screen
  // beneath it. It must come first, since the scene paints over it.
  if (const SPictureKind* screen = FindPictureKind("screen")) screen->draw(cr, pic);
  const std::string scene = pic.Get("scene");
  // The scene stays below the screen's title band (the band's height as the screen kind draws it).
  cairo_save(cr);
  if (!pic.Get("title").empty()) {
    // A height of 600 gives a band of 48. A height of 200 gives 18, the minimum, and a height of
    // 100 gives 14, where the cap of 14 percent wins over that minimum.
    const double band = std::min(pic.height * 0.14, std::max(18.0, pic.height * 0.08));
    cairo_rectangle(cr, 0, band, pic.width, pic.height - band);
    cairo_clip(cr);
  }
  if (scene == "building") {
    SBox a;
    std::string label;
    if (Edges(pic.Get("area"), a, label)) DrawBuilding(cr, a, pic.GetInt("level", 0), pic.Get("copter") == "1");
  } else if (scene == "shelves") {
    DrawShelves(cr, pic);
  } else if (scene == "room") {
    DrawRoom(cr, pic);
  } else if (scene == "graph") {
    DrawGraphFrame(cr, pic);
  }
  // Drops the clip, so tabs, swatches and labels may also be placed in the title band.
  cairo_restore(cr);
  // Vertical tabs down the left edge: l,t,r,b:Label[:sel], the label turned to read upwards.
  for (const std::string& value : pic.GetAll("vtab")) {
    SBox box;
    std::string text;
    if (!Edges(value, box, text)) continue;
    // The marker counts when some text stands before it; a label that is just ":sel" is kept as
    // text.
    const bool selected = text.size() > 4 && text.compare(text.size() - 4, 4, ":sel") == 0;
    if (selected) text.resize(text.size() - 4);
    RoundedRect(cr, box, 5);
    SetColour(cr, selected ? kCream : kDesk);
    cairo_fill_preserve(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (selected) Rect(cr, box.x + box.w - 4, box.y + 4, 3, box.h - 8, kRed);
    cairo_save(cr);
    // With the origin at the tab's centre and a quarter turn to the left, the text runs upwards
    // and the tab's height becomes the line's width. A tab of 30 by 120 gives a text box of 112 by
    // 30 starting at -56, -15.
    cairo_translate(cr, box.x + box.w / 2, box.y + box.h / 2);
    cairo_rotate(cr, -M_PI / 2);
    STextLook look = Look(15, selected ? kInk : kCream, true);
    look.wrap = false;
    DrawFittedText(cr, text, SBox{-box.h / 2 + 4, -box.w / 2, box.h - 8, box.w}, look);
    cairo_restore(cr);
  }
  for (const std::string& value : pic.GetAll("swatch")) {
    // A series colour chip beside its check box: l,t,r,b:#RRGGBB
    SBox box;
    std::string colour;
    if (!Edges(value, box, colour)) continue;
    Rect(cr, box.x, box.y, box.w, box.h, ParseColour(colour, kInk));
  }
  // Labels over the scene, drawn last so nothing covers them.
  for (const std::string& value : pic.GetAll("label")) {
    SBox box;
    std::string text;
    if (!Edges(value, box, text)) continue;
    STextLook look = Look(pic.GetNumber("label-size", 13), SpecColour(pic, "label-colour", kInk), true);
    look.align = SAlign::Left;
    look.wrap = false;
    DrawFittedText(cr, text, box, look);
  }
}
}  // namespace

RV_PICTURE_KIND("mgmt-scene", DrawScene,
                "the screen kind, then scene=building|shelves|room|graph area= shelf= spot= level= copter=1, "
                "label=l,t,r,b:Text swatch=l,t,r,b:#colour");
