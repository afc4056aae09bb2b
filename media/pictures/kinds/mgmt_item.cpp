// A shop item filling the picture in its solid, ghost (not bought yet), large and locked forms.
//   mgmt-item item=suv|polygraph|... style=solid|ghost|large|locked colour=
#include <algorithm>
#include <cmath>
#include <string>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"
#include "media/pictures/generator/shop_items.h"

namespace {
using namespace house_palette;

void DrawItem(cairo_t* cr, const SPictureSpec& pic) {
  const std::string style = pic.Get("style", "solid");
  const std::string item = pic.Get("item", "suv");
  const double w = pic.width, h = pic.height;
  SColour body = SpecColour(pic, "colour", kRed);
  if (style == "large" || style == "locked") {
    FillVertical(cr, SBox{0, 0, w, h}, kCream, kCreamShade);
    Frame(cr, pic.width, pic.height, kInk);
  }
  const SBox area = style == "large" || style == "locked" ? SBox{w * 0.12, h * 0.1, w * 0.76, h * 0.8}
                                                          : SBox{2, 2, w - 4, h - 4};
  if (style == "locked") {
    const SColour shade = kLockedGrey;
    DrawShopItem(cr, item, area, shade, shade.Darker(0.3), shade.Lighter(0.15));
    cairo_rectangle(cr, 0, 0, w, h);
    SetColour(cr, SColour{0.1, 0.1, 0.12, 0.35});
    cairo_fill(cr);
    // A padlock in the middle.
    const double cx = w / 2, cy = h / 2 + 6, r = std::min(w, h) * 0.14;
    cairo_set_line_width(cr, r * 0.35);
    SetColour(cr, kYellow.Darker(0.1));
    cairo_arc(cr, cx, cy - r * 0.3, r * 0.7, M_PI, 2 * M_PI);
    cairo_stroke(cr);
    Rect(cr, cx - r, cy - r * 0.3, 2 * r, 1.5 * r, kYellow);
    Ellipse(cr, cx, cy + r * 0.3, r * 0.18, r * 0.18, kInk);
    return;
  }
  if (style == "ghost") {
    // What the room shows of an item not bought yet: its outline in chalk.
    const SColour chalk{1, 1, 1, 0.7};
    DrawShopItem(cr, item, area, chalk, SColour{1, 1, 1, 0.85}, SColour{1, 1, 1, 0.4});
    return;
  }
  DrawShopItem(cr, item, area, body, kInk, kItemGlass);
}
}  // namespace

RV_PICTURE_KIND("mgmt-item", DrawItem, "a shop item: item= style=solid|ghost|large|locked colour=");
