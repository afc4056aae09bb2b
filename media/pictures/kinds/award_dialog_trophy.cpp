// The award box's trophy and its name plate.
//   award-dialog-trophy metal=bronze|silver|gold title="..." seed=
#include <cmath>
#include <string>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;

void Metal(const std::string& metal, SColour& base, SColour& light) {
  if (metal == "gold") base = kAwardGold, light = kAwardGoldLight;
  else if (metal == "silver") base = kAwardSilver, light = kAwardSilverLight;
  else base = kAwardBronze, light = kAwardBronzeLight;
}

// A cup, a plaque or a star on a plinth, in the award's metal, beside a name plate; the form and the small
// ornaments come from the award's seed so that each award looks its own at all three levels.

void DrawTrophy(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  const std::string metal = pic.Get("metal", "bronze");
  SColour base, light;
  Metal(metal, base, light);
  FillVertical(cr, SBox{0, 0, w, h}, kCream, kCreamShade);
  Frame(cr, pic.width, pic.height, kInk);
  SSeededRandom random(pic.Get("seed", pic.Get("title")));
  const int form = random.Below(3);
  const double cx = w * 0.27, plinthTop = h * 0.78;
  Panel(cr, SBox{cx - 34, plinthTop, 68, h * 0.14}, kWalnut, 2);
  if (form == 0) {
    // Cup with two handles.
    Ellipse(cr, cx, h * 0.32, 30, 28, base);
    Rect(cr, cx - 30, h * 0.12, 60, h * 0.2, base);
    Ellipse(cr, cx - 10, h * 0.25, 7, 12, light);
    cairo_set_line_width(cr, 5);
    SetColour(cr, base);
    cairo_arc(cr, cx - 32, h * 0.28, 12, 1.2, 5.0);
    cairo_stroke(cr);
    cairo_arc_negative(cr, cx + 32, h * 0.28, 12, 1.9, -1.9);
    cairo_stroke(cr);
    Rect(cr, cx - 5, h * 0.5, 10, h * 0.2, base);
    Rect(cr, cx - 20, h * 0.68, 40, h * 0.1, base.Darker(0.2));
  } else if (form == 1) {
    // Plaque.
    Panel(cr, SBox{cx - 36, h * 0.12, 72, h * 0.64}, base, 6);
    Panel(cr, SBox{cx - 26, h * 0.2, 52, h * 0.46}, light, 4);
    Ellipse(cr, cx, h * 0.43, 14, 14, base);
  } else {
    // Star on a column.
    const double sy = h * 0.3, r = 32;
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
      const double a = -3.14159 / 2 + i * 3.14159 / 5, rr = i % 2 ? r * 0.45 : r;
      if (i == 0) cairo_move_to(cr, cx + rr * std::cos(a), sy + rr * std::sin(a));
      else cairo_line_to(cr, cx + rr * std::cos(a), sy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    SetColour(cr, base);
    cairo_fill(cr);
    Ellipse(cr, cx - 8, sy - 6, 6, 6, light);
    Rect(cr, cx - 6, sy + r * 0.5, 12, plinthTop - sy - r * 0.5, base.Darker(0.15));
  }
  // Name plate and level word.
  const SBox plate{w * 0.52, h * 0.14, w * 0.44, h * 0.72};
  Panel(cr, plate, kWhite, 6);
  Rect(cr, plate.x, plate.y, plate.w, 22, kRed);
  STextLook look;
  look.bold = true;
  look.colour = kWhite;
  look.size = 14;
  look.wrap = false;
  std::string word = metal;
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  DrawFittedText(cr, word, SBox{plate.x + 4, plate.y, plate.w - 8, 22}, look);
  look.family = "Liberation Serif";
  look.colour = kInk;
  look.size = 18;
  look.minSize = 11;
  look.wrap = true;
  DrawFittedText(cr, pic.Get("title"), SBox{plate.x + 6, plate.y + 26, plate.w - 12, plate.h - 30}, look);
}
}  // namespace

RV_PICTURE_KIND("award-dialog-trophy", DrawTrophy, "an award's trophy and name plate: metal=bronze|silver|gold title= seed=");
