// Pictures of the publishing screens: keyed marks laid over the assembly desk and the ranking (frames,
// ticks, badges), the newsstand kiosk's animation frames, and the award dialog's trophies.
//   publishing-mark     shape=frame|tick|badge|corner colour= line= text= text-colour=
//   newsstand-stand     frame=1..48 (a shine sweeps across in frames 1..24, the papers flutter after)
//   award-dialog-trophy metal=bronze|silver|gold title="..." seed=
//   game-over-scene     the screen kind's keys, with scene=won|lost on the left
#include <cmath>
#include <string>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;

void DrawMark(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  const std::string shape = pic.Get("shape", "frame");
  const SColour colour = SpecColour(pic, "colour", kRed);
  const double line = pic.GetNumber("line", 3);
  if (shape == "tick") {
    Panel(cr, SBox{1, 1, w - 2, h - 2}, colour, 4);
    cairo_set_line_width(cr, std::max(2.0, h * 0.14));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, SColour{1, 1, 1, 1});
    cairo_move_to(cr, w * 0.22, h * 0.52);
    cairo_line_to(cr, w * 0.43, h * 0.74);
    cairo_line_to(cr, w * 0.80, h * 0.26);
    cairo_stroke(cr);
    return;
  }
  if (shape == "badge") {
    Panel(cr, SBox{0.5, 0.5, w - 1, h - 1}, colour, std::min(h, w) * 0.3);
  } else if (shape == "corner") {
    // A band along the left edge and a thin frame: a row or a place marked without hiding what it holds.
    cairo_set_line_width(cr, line);
    SetColour(cr, colour);
    RoundedRect(cr, SBox{line / 2, line / 2, w - line, h - line}, 4);
    cairo_stroke(cr);
    Rect(cr, 0, 0, std::max(4.0, line + 2), h, colour);
  } else {
    cairo_set_line_width(cr, line);
    SetColour(cr, colour);
    RoundedRect(cr, SBox{line / 2, line / 2, w - line, h - line}, 4);
    cairo_stroke(cr);
  }
  const std::string text = pic.Get("text");
  if (text.empty()) return;
  STextLook look;
  look.bold = true;
  look.size = pic.GetNumber("text-size", std::min(14.0, h * 0.7));
  look.minSize = 8;
  look.colour = SpecColour(pic, "text-colour", SColour{1, 1, 1, 1});
  look.wrap = false;
  if (shape == "badge") {
    DrawFittedText(cr, text, SBox{2, 0, w - 4, h}, look);
  } else {
    // A tab in the top-right corner carries the text.
    const double tabW = std::min(w - 8, 12.0 + text.size() * look.size * 0.8);
    const double tabH = std::min(h - 4, look.size + 5);
    Rect(cr, w - tabW - line, line, tabW, tabH, colour);
    DrawFittedText(cr, text, SBox{w - tabW - line, line, tabW, tabH}, look);
  }
}

// The kiosk: an awning, a counter and a rack of papers; frames 1..24 sweep a shine across the rack,
// frames 25..48 let the top paper flutter and settle, so the stand animates, then rests.
void DrawStand(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  const int frame = std::max(1, std::min(48, pic.GetInt("frame", 1)));
  FillVertical(cr, SBox{0, 0, w, h}, ParseColour("#3A4A5C", {}), ParseColour("#25313E", {}));
  // Awning stripes.
  const double awning = h * 0.16;
  for (int i = 0; i < 8; ++i) Rect(cr, i * w / 8, 0, w / 8 + 0.5, awning, i % 2 ? kCream : kRed);
  Poly(cr, {0, awning, w, awning, w - 6, awning + 6, 6, awning + 6}, ParseColour("#8E0B20", {}));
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
  Panel(cr, SBox{2, counter, w - 4, h - counter - 2}, ParseColour("#8A5A34", {}), 3);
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

void Metal(const std::string& metal, SColour& base, SColour& light) {
  if (metal == "gold") base = ParseColour("#D4A017", {}), light = ParseColour("#FFE38A", {});
  else if (metal == "silver") base = ParseColour("#A8ADB4", {}), light = ParseColour("#F2F4F7", {});
  else base = ParseColour("#A0622D", {}), light = ParseColour("#E3A46A", {});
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
  Panel(cr, SBox{cx - 34, plinthTop, 68, h * 0.14}, ParseColour("#3B2414", {}), 2);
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
  Panel(cr, plate, ParseColour("#FFFFFF", {}), 6);
  Rect(cr, plate.x, plate.y, plate.w, 22, kRed);
  STextLook look;
  look.bold = true;
  look.colour = SColour{1, 1, 1, 1};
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

// The end of a game: the screen's own card and buttons (drawn by the screen kind), with a scene on the left:
// confetti round a giant cup for a won game, a shuttered newsroom door for a lost one.
void DrawEndScene(cairo_t* cr, const SPictureSpec& pic) {
  if (const SPictureKind* screen = FindPictureKind("screen")) screen->draw(cr, pic);
  const bool won = pic.Get("scene") == "won";
  const SBox area{30, 70, 370, 450};
  SSeededRandom random(pic.name);
  if (won) {
    for (int i = 0; i < 90; ++i) {
      const SColour colours[4] = {kRed, kYellow, kCream, ParseColour("#2E6FC0", {})};
      Rect(cr, area.x + random.Range(0, area.w), area.y + random.Range(0, area.h), random.Range(4, 9),
           random.Range(3, 6), colours[random.Below(4)]);
    }
    SColour base, light;
    Metal("gold", base, light);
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
    Panel(cr, SBox{cx - 80, top + 225, 160, 40}, ParseColour("#3B2414", {}), 4);
    STextLook look;
    look.family = "Liberation Serif";
    look.bold = true;
    look.colour = kYellow;
    look.size = 22;
    look.wrap = false;
    DrawFittedText(cr, "EXTRA! EXTRA!", SBox{cx - 78, top + 225, 156, 40}, look);
  } else {
    const SBox door{area.x + 70, area.y + 40, 230, 360};
    Panel(cr, door, ParseColour("#5C3A20", {}), 4);
    for (int i = 0; i < 2; ++i) {
      cairo_save(cr);
      cairo_translate(cr, door.x + door.w / 2, door.y + 120 + i * 130);
      cairo_rotate(cr, i ? 0.22 : -0.18);
      Rect(cr, -150, -14, 300, 28, ParseColour("#A8804F", {}));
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
RV_PICTURE_KIND("publishing-mark", DrawMark, "keyed mark: shape=frame|tick|badge|corner colour= line= text= text-colour=");
RV_PICTURE_KIND("newsstand-stand", DrawStand, "the newsstand kiosk, one animation frame: frame=1..48");
RV_PICTURE_KIND("award-dialog-trophy", DrawTrophy, "an award's trophy and name plate: metal=bronze|silver|gold title= seed=");
