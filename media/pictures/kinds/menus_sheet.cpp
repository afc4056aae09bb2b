// The front end's and the archive's boards: a flat background (optionally with the HUD bar and a red
// masthead band), cards, fills, rules, captions, buttons, page arrows, check boxes and slider tracks, each
// at the rectangle the screen tests. Every element is a repeatable key whose value is "l,t,r,b" or
// "l,t,r,b:text" in screen pixels (minus origin=).
//   bg=#RRGGBB  grain=0..1  hud=1  title="..."  band=#RRGGBB  ink=#RRGGBB  button-colour= ...
//   card=l,t,r,b[:#fill]  fill=l,t,r,b:#colour  frame=l,t,r,b[:#colour]  rule=l,t,r,b
//   text=l,t,r,b:T (centred)  caption=l,t,r,b:T (left, bold)  note=l,t,r,b:T (small, left)
//   headline=l,t,r,b:T (serif, bold)  white=l,t,r,b:T (white, centred)
//   button=l,t,r,b:Label  close=l,t,r,b  arrow-left=l,t,r,b  arrow-right=l,t,r,b  check-box=l,t,r,b
//   track=l,t,r,b  photo=l,t,r,b (an empty picture frame)  tick=l,t,r,b[:#colour]  knob=l,t,r,b
#include <cmath>

#include "media/pictures/generator/button_face.h"
#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/hud_bar.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;

// Builds a flat board by walking the spec's repeatable keys and painting one element for each
// value. SplitValue turns a value into a box and the text after the colon, and DrawSheet hands
// these to Text, Card, Arrow or the shared drawing helpers. The order of the loops in DrawSheet is
// the stacking order, whatever order the spec lists its keys in. A value whose edges don't parse
// is skipped and the rest of the board is still drawn.
bool SplitValue(const std::string& value, double ox, double oy, SBox& box, std::string& rest) {
  const size_t colon = value.find(':');
  // The first colon alone splits the value, so "10,10,90,30:Open: 9" keeps "Open: 9" as its text.
  rest = colon == std::string::npos ? "" : value.substr(colon + 1);
  // Without a colon the count is npos, and substr then passes the whole value on as edges.
  return ParseEdges(value.substr(0, colon), ox, oy, box);
}

// Packs the loose arguments into one look for DrawFittedText, with 9 as the smallest size.
void Text(cairo_t* cr, const std::string& text, const SBox& box, double size, bool bold, SAlign align,
          const SColour& colour, const std::string& family = "Liberation Sans", bool shadow = false) {
  STextLook look;
  look.family = family;
  look.bold = bold;
  look.size = size;
  look.minSize = 9;
  look.colour = colour;
  look.align = align;
  look.shadow = shadow;
  DrawFittedText(cr, text, box, look);
}

void Card(cairo_t* cr, const SBox& box, const SColour& fill) {
  RoundedRect(cr, SBox{box.x + 3, box.y + 3, box.w, box.h}, 5);
  SetColour(cr, SColour{0, 0, 0, 0.35});
  cairo_fill(cr);
  RoundedRect(cr, box, 5);
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// The triangle is sized from the shorter side: a 40 by 20 button gives s = 5.6, so the left
// arrow's tip lies 4.48 left of the centre and its back 3.92 right of it.
void Arrow(cairo_t* cr, const SBox& box, bool left, const SButtonLook& look) {
  DrawButtonFace(cr, box, "", look);
  const double cx = box.x + box.w / 2, cy = box.y + box.h / 2, s = std::min(box.w, box.h) * 0.28;
  if (left)
    Poly(cr, {cx + s * 0.7, cy - s, cx + s * 0.7, cy + s, cx - s * 0.8, cy}, kWhite);
  else
    Poly(cr, {cx - s * 0.7, cy - s, cx - s * 0.7, cy + s, cx + s * 0.8, cy}, kWhite);
}

void DrawSheet(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  double ox = 0, oy = 0;
  SpecOrigin(pic, ox, oy);
  const SColour ink = SpecColour(pic, "ink", kInk);
  // Without bg= the sheet gets neither ground nor grain, and grain=0 turns the grain off alone.
  if (pic.Has("bg")) {
    const SColour bg = SpecColour(pic, "bg", kCream);
    FillVertical(cr, SBox{0, 0, w, h}, bg.Lighter(0.06), bg.Darker(0.08));
    const double grain = pic.GetNumber("grain", 0.03);
    if (grain > 0) Grain(cr, pic.width, pic.height, pic.name, grain);
  }
  if (pic.Get("hud") == "1") DrawHudBar(cr, ox, oy);
  const std::string title = pic.Get("title");
  if (!title.empty()) {
    // With the default 44, the darker strip fills 41 to 44 and the title box 2 to 40, at size 29.
    const double band = pic.GetNumber("band-height", 44);
    cairo_rectangle(cr, 0, 0, w, band);
    SetColour(cr, SpecColour(pic, "band", kRed));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, band - 3, w, 3);
    SetColour(cr, kRed.Darker(0.35));
    cairo_fill(cr);
    Text(cr, title, SBox{16, 2, pic.GetNumber("title-width", w - 32), band - 6}, band * 0.66, true,
         pic.Get("title-align") == "left" ? SAlign::Left : SAlign::Centre, kWhite, "Liberation Serif",
         true);
  }
  // Each SplitValue call below overwrites both variables, so they hold good only for the entry
  // just parsed.
  SBox box;
  std::string rest;
  for (const std::string& v : pic.GetAll("card"))
    if (SplitValue(v, ox, oy, box, rest)) Card(cr, box, ParseColour(rest, kCream));
  for (const std::string& v : pic.GetAll("fill"))
    if (SplitValue(v, ox, oy, box, rest)) Rect(cr, box.x, box.y, box.w, box.h, ParseColour(rest, kCreamShade));
  for (const std::string& v : pic.GetAll("photo")) {
    if (!SplitValue(v, ox, oy, box, rest)) continue;
    Rect(cr, box.x, box.y, box.w, box.h, kCreamShade.Darker(0.1));
    // Half a pixel inwards puts the 1 pixel line on whole pixels inside the box: a left edge at 10
    // is drawn from 10 to 11.
    cairo_rectangle(cr, box.x + 0.5, box.y + 0.5, box.w - 1, box.h - 1);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  for (const std::string& v : pic.GetAll("frame")) {
    if (!SplitValue(v, ox, oy, box, rest)) continue;
    // The 2 pixel line is centred 1 pixel in, so its outer side meets the box edge.
    cairo_rectangle(cr, box.x + 1, box.y + 1, box.w - 2, box.h - 2);
    SetColour(cr, ParseColour(rest, ink));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // A rule with equal top and bottom edges still shows, as one pixel.
  for (const std::string& v : pic.GetAll("rule"))
    if (SplitValue(v, ox, oy, box, rest)) Rect(cr, box.x, box.y, box.w, std::max(1.0, box.h), ink);
  for (const std::string& v : pic.GetAll("track")) {
    if (!SplitValue(v, ox, oy, box, rest)) continue;
    // A radius of half the height makes the ends full half circles.
    RoundedRect(cr, box, box.h / 2);
    SetColour(cr, kInk.Lighter(0.15));
    cairo_fill_preserve(cr);
    SetColour(cr, kCreamShade);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Eleven marks hang 2 pixels below the track, outside the given box. On a track 200 wide they
    // stand 20 apart, and the first, middle and last are 6 long instead of 3.
    for (int i = 0; i <= 10; ++i) {
      const double x = box.x + box.w * i / 10.0;
      Rect(cr, x - 0.5, box.y + box.h + 2, 1, i % 5 == 0 ? 6 : 3, ink);
    }
  }
  for (const std::string& v : pic.GetAll("check-box")) {
    if (!SplitValue(v, ox, oy, box, rest)) continue;
    Rect(cr, box.x, box.y, box.w, box.h, kWhite);
    cairo_rectangle(cr, box.x + 1, box.y + 1, box.w - 2, box.h - 2);
    SetColour(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  for (const std::string& v : pic.GetAll("text"))
    if (SplitValue(v, ox, oy, box, rest)) Text(cr, rest, box, pic.GetNumber("text-size", 15), false, SAlign::Centre, ink);
  for (const std::string& v : pic.GetAll("headline"))
    if (SplitValue(v, ox, oy, box, rest))
      Text(cr, rest, box, pic.GetNumber("headline-size", 22), true, SAlign::Centre, ink, "Liberation Serif");
  for (const std::string& v : pic.GetAll("caption"))
    if (SplitValue(v, ox, oy, box, rest)) Text(cr, rest, box, pic.GetNumber("caption-size", 13), true, SAlign::Left, ink);
  for (const std::string& v : pic.GetAll("note"))
    if (SplitValue(v, ox, oy, box, rest)) Text(cr, rest, box, pic.GetNumber("note-size", 12), false, SAlign::Left, ink);
  for (const std::string& v : pic.GetAll("white"))
    if (SplitValue(v, ox, oy, box, rest))
      Text(cr, rest, box, pic.GetNumber("white-size", 15), true, SAlign::Centre, kWhite, "Liberation Sans", true);
  // One look, read from the keys that start with "button-", serves buttons, arrows and close
  // boxes.
  const SButtonLook look = ButtonLookFromSpec(pic, "button-");
  for (const std::string& v : pic.GetAll("button"))
    if (SplitValue(v, ox, oy, box, rest)) DrawButtonFace(cr, box, rest, look);
  for (const std::string& v : pic.GetAll("arrow-left"))
    if (SplitValue(v, ox, oy, box, rest)) Arrow(cr, box, true, look);
  for (const std::string& v : pic.GetAll("arrow-right"))
    if (SplitValue(v, ox, oy, box, rest)) Arrow(cr, box, false, look);
  // A copy takes the red face, so the close box shares all the other settings of the buttons.
  SButtonLook closeLook = look;
  closeLook.colour = kRed;
  for (const std::string& v : pic.GetAll("close"))
    if (SplitValue(v, ox, oy, box, rest)) DrawButtonFace(cr, box, "X", closeLook);
  // Ticks follow the check boxes, and knobs the tracks, so that each lands on top of its ground.
  for (const std::string& v : pic.GetAll("tick")) {
    if (!SplitValue(v, ox, oy, box, rest)) continue;
    const SColour colour = ParseColour(rest, kRed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, box.x + box.w * 0.12, box.y + box.h * 0.55);
    cairo_line_to(cr, box.x + box.w * 0.4, box.y + box.h * 0.85);
    cairo_line_to(cr, box.x + box.w * 0.9, box.y + box.h * 0.15);
    // The same path is stroked twice, the dark one wider: a box 20 wide gives 4 and then 2.6,
    // leaving a 0.7 dark edge on either side.
    SetColour(cr, kInk);
    cairo_set_line_width(cr, std::max(3.0, box.w * 0.2));
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, std::max(2.0, box.w * 0.13));
    cairo_stroke(cr);
  }
  for (const std::string& v : pic.GetAll("knob")) {
    if (!SplitValue(v, ox, oy, box, rest)) continue;
    RoundedRect(cr, SBox{box.x + 0.5, box.y + 0.5, box.w - 1, box.h - 1}, 3);
    SetColour(cr, kYellow);
    cairo_fill_preserve(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A thin grip line down the middle, stopping 3 pixels short of the top and bottom.
    Rect(cr, box.x + box.w / 2 - 0.5, box.y + 3, 1, box.h - 6, kInk);
  }
}
}  // namespace

RV_PICTURE_KIND("menus-sheet", DrawSheet,
                "bg= hud=1 title= card= fill= frame= rule= track= check-box= photo= text= headline= caption= note= "
                "white= button= arrow-left= arrow-right= close= tick= knob=: boards of the menus and the archive");
