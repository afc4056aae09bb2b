// The game over screens: the screen kind's keys, with a scene on the left.
//   game-over-scene scene=won|lost
#include <cmath>
#include <string>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;

// The end of a game: the screen's own card and buttons (drawn by the screen kind), with a scene on the left:
// confetti round a giant cup for a won game, a shuttered newsroom door for a lost one.
void DrawEndScene(cairo_t* cr, const SPictureSpec& pic) {
  if (const SPictureKind* screen = FindPictureKind("screen")) screen->draw(cr, pic);
  const bool won = pic.Get("scene") == "won";
  const SBox area{30, 70, 370, 450};
  SSeededRandom random(pic.name);
  if (won) {
    for (int i = 0; i < 90; ++i) {
      const SColour colours[4] = {kRed, kYellow, kCream, kBrightBlue};
      Rect(cr, area.x + random.Range(0, area.w), area.y + random.Range(0, area.h), random.Range(4, 9),
           random.Range(3, 6), colours[random.Below(4)]);
    }
    const SColour base = kAwardGold, light = kAwardGoldLight;
    const double cx = area.x + area.w / 2, top = area.y + 70;
    Ellipse(cr, cx, top + 80, 95, 90, base);
    Rect(cr, cx - 95, top, 190, 80, base);
    Ellipse(cr, cx - 35, top + 50, 18, 40, light);
    cairo_set_line_width(cr, 14);
    SetColour(cr, base);
    cairo_arc(cr, cx - 100, top + 70, 38, 1.2, 5.0);
    cairo_stroke(cr);
    cairo_arc_negative(cr, cx + 100, top + 70, 38, 1.9, -1.9);
    cairo_stroke(cr);
    Rect(cr, cx - 16, top + 165, 32, 60, base);
    Panel(cr, SBox{cx - 80, top + 225, 160, 40}, kWalnut, 4);
    STextLook look;
    look.family = "Liberation Serif";
    look.bold = true;
    look.colour = kYellow;
    look.size = 22;
    look.wrap = false;
    DrawFittedText(cr, "EXTRA! EXTRA!", SBox{cx - 78, top + 225, 156, 40}, look);
  } else {
    const SBox door{area.x + 70, area.y + 40, 230, 360};
    Panel(cr, door, kWoodDark, 4);
    for (int i = 0; i < 2; ++i) {
      cairo_save(cr);
      cairo_translate(cr, door.x + door.w / 2, door.y + 120 + i * 130);
      cairo_rotate(cr, i ? 0.22 : -0.18);
      Rect(cr, -150, -14, 300, 28, kPlank);
      cairo_restore(cr);
    }
    Panel(cr, SBox{door.x + 30, door.y + 160, door.w - 60, 50}, kCream, 4);
    STextLook look;
    look.family = "Liberation Serif";
    look.bold = true;
    look.colour = kRed;
    look.size = 32;
    look.wrap = false;
    DrawFittedText(cr, "CLOSED", SBox{door.x + 30, door.y + 160, door.w - 60, 50}, look);
    for (int i = 0; i < 7; ++i) {
      cairo_save(cr);
      cairo_translate(cr, area.x + random.Range(10, area.w - 10), area.y + area.h - random.Range(5, 40));
      cairo_rotate(cr, random.Range(-0.6, 0.6));
      Panel(cr, SBox{-22, -14, 44, 28}, kCream, 2);
      Rect(cr, -19, -11, 38, 6, kInk);
      cairo_restore(cr);
    }
  }
}
}  // namespace

RV_PICTURE_KIND("game-over-scene", DrawEndScene, "the screen kind's keys, with a scene on the left: scene=won|lost");
