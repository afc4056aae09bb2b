// The newsstand kiosk, one frame of its animation.
//   newsstand-stand frame=1..48 (a shine sweeps across in frames 1..24, the papers flutter after)
#include <cmath>
#include <string>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;

// The kiosk: an awning, a counter and a rack of papers; frames 1..24 sweep a shine across the rack,
// frames 25..48 let the top paper flutter and settle, so the stand animates, then rests.
void DrawStand(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  const int frame = std::max(1, std::min(48, pic.GetInt("frame", 1)));
  FillVertical(cr, SBox{0, 0, w, h}, kDesk, kKioskShade);
  // Awning stripes.
  const double awning = h * 0.16;
  for (int i = 0; i < 8; ++i) Rect(cr, i * w / 8, 0, w / 8 + 0.5, awning, i % 2 ? kCream : kRed);
  Poly(cr, {0, awning, w, awning, w - 6, awning + 6, 6, awning + 6}, kRedDark);
  // Rack of papers: three rows of folded front pages.
  SSeededRandom random(pic.name.substr(0, 4));
  const double rackTop = awning + 14, rowH = (h * 0.62 - 14) / 3;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const double x = 8 + col * (w - 16) / 3, y = rackTop + row * rowH;
      const double pw = (w - 16) / 3 - 6, ph = rowH - 6;
      double lift = 0;
      if (row == 0 && col == 1 && frame > 24) lift = std::sin((frame - 24) / 24.0 * 3.14159) * ph * 0.35;
      Panel(cr, SBox{x, y - lift, pw, ph}, kCream, 2);
      Rect(cr, x + 2, y - lift + 2, pw - 4, ph * 0.22, random.Below(2) ? kRed : kInk);
      for (int l = 0; l < 3; ++l) Rect(cr, x + 3, y - lift + ph * (0.38 + l * 0.18), pw - 6, 2, kCreamShade.Darker(0.3));
    }
  }
  // Counter.
  const double counter = h * 0.80;
  Panel(cr, SBox{2, counter, w - 4, h - counter - 2}, kWood, 3);
  STextLook look;
  look.family = "Liberation Serif";
  look.bold = true;
  look.colour = kYellow;
  look.size = 16;
  look.wrap = false;
  DrawFittedText(cr, "NEWS", SBox{4, counter, w - 8, h - counter - 2}, look);
  // The shine: a pale diagonal band crossing the rack in the first half of the loop.
  if (frame <= 24) {
    const double x = -w * 0.3 + (frame - 1) / 23.0 * w * 1.6;
    cairo_save(cr);
    cairo_rectangle(cr, 0, rackTop, w, h * 0.62);
    cairo_clip(cr);
    Poly(cr, {x, rackTop, x + 18, rackTop, x - 22, rackTop + h * 0.62, x - 40, rackTop + h * 0.62},
         SColour{1, 1, 1, 0.35});
    cairo_restore(cr);
  }
  Frame(cr, pic.width, pic.height, kInk);
}
}  // namespace

RV_PICTURE_KIND("newsstand-stand", DrawStand, "the newsstand kiosk, one animation frame: frame=1..48");
