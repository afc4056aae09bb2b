// Backgrounds of screens and dialog boxes: a themed ground, a title band, panels, static texts and the
// buttons drawn in at the very rectangles the screen tests for clicks, labelled, so a player sees where
// to click. Rectangles are given in screen pixels, edges included; origin=x,y is where the picture sits.
//   theme=office|paper|wood|dark|dialog colour=#RRGGBB title="..." title-width= origin=x,y panel-colour= ink=
//   panel=l,t,r,b[:Title]  button=l,t,r,b:Label  text=l,t,r,b:Text  (each may repeat)
//   go-button=l,t,r,b[:Label]  (a green button: the label, or a right arrow without one)
//   button-colour= button-text= button-style= ...  (the look of the drawn-in buttons)
//   hud=1  (the in-game HUD bar along the bottom, at the rectangles the screens test)
#include <algorithm>
#include <string>

#include "media/pictures/generator/button_face.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/hud_bar.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using house_palette::STheme;

STheme Theme(const SPictureSpec& pic) {
  const std::string name = pic.Get("theme", "office");
  STheme t;
  if (name == "paper") t = house_palette::kPaperTheme;
  else if (name == "wood") t = house_palette::kWoodTheme;
  else if (name == "dark") t = house_palette::kDarkTheme;
  else if (name == "dialog") t = house_palette::kDialogTheme;
  else t = house_palette::kOfficeTheme;
  // A card of another colour on the theme's ground, with its own text colour (a light card on a dark room).
  t.panel = SpecColour(pic, "panel-colour", t.panel);
  t.ink = SpecColour(pic, "ink", t.ink);
  if (pic.Has("colour")) {
    const SColour base = SpecColour(pic, "colour", t.top);
    t.top = base.Lighter(0.1);
    t.bottom = base.Darker(0.35);
  }
  return t;
}

// "l,t,r,b:Label" into a box and its label.
bool Split(const std::string& value, double ox, double oy, SBox& box, std::string& label) {
  const size_t colon = value.find(':');
  label = colon == std::string::npos ? "" : value.substr(colon + 1);
  return ParseEdges(value.substr(0, colon), ox, oy, box);
}

void DrawScreen(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  const STheme theme = Theme(pic);
  double ox = 0, oy = 0;
  SpecOrigin(pic, ox, oy);
  if (pic.Get("theme") == "dialog") {
    RoundedRect(cr, SBox{0.5, 0.5, w - 1, h - 1}, 8);
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(pattern, 0, theme.top.r, theme.top.g, theme.top.b);
    cairo_pattern_add_color_stop_rgb(pattern, 1, theme.bottom.r, theme.bottom.g, theme.bottom.b);
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
    SetColour(cr, theme.band);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  } else {
    FillVertical(cr, SBox{0, 0, w, h}, theme.top, theme.bottom);
    if (theme.grain) Grain(cr, pic.width, pic.height, pic.name, 0.035);
  }
  // The HUD bar goes under everything the screen adds.
  if (pic.Get("hud") == "1") DrawHudBar(cr, ox, oy);
  const std::string title = pic.Get("title");
  if (!title.empty()) {
    const double band = std::min(h * 0.14, std::max(18.0, h * 0.08));
    cairo_rectangle(cr, 0, 0, w, band);
    SetColour(cr, SColour{theme.band.r, theme.band.g, theme.band.b, 0.92});
    cairo_fill(cr);
    STextLook look;
    look.family = "Liberation Serif";
    look.bold = true;
    look.colour = house_palette::kWhite;
    look.size = std::max(11.0, band * 0.7);  // a small box's title stays readable
    look.shadow = true;
    look.wrap = false;
    // title-width= keeps the title to that width about the middle (clear of a close box beside it).
    const double titleW = std::clamp(pic.GetNumber("title-width", w - 16), 40.0, w - 16);
    DrawFittedText(cr, title, SBox{(w - titleW) / 2, 0, titleW, band}, look);
  }
  for (const std::string& value : pic.GetAll("panel")) {
    SBox box;
    std::string label;
    if (!Split(value, ox, oy, box, label)) continue;
    Panel(cr, box, theme.panel, 6);
    if (!label.empty()) {
      STextLook look;
      look.bold = true;
      look.colour = theme.ink;
      look.size = 15;
      look.wrap = false;
      DrawFittedText(cr, label, SBox{box.x + 6, box.y + 2, box.w - 12, 20}, look);
    }
  }
  for (const std::string& value : pic.GetAll("text")) {
    SBox box;
    std::string label;
    if (!Split(value, ox, oy, box, label)) continue;
    STextLook look;
    look.colour = theme.ink;
    look.size = pic.GetNumber("text-size", 16);
    DrawFittedText(cr, label, box, look);
  }
  const SButtonLook buttonLook = ButtonLookFromSpec(pic, "button-");
  for (const std::string& value : pic.GetAll("button")) {
    SBox box;
    std::string label;
    if (Split(value, ox, oy, box, label)) DrawButtonFace(cr, box, label, buttonLook);
  }
  for (const std::string& value : pic.GetAll("go-button")) {
    SBox box;
    std::string label;
    if (Split(value, ox, oy, box, label)) DrawButtonFace(cr, box, label, GoButtonLook(buttonLook, label.empty()));
  }
}
}  // namespace

RV_PICTURE_KIND("screen", DrawScreen,
                "theme=office|paper|wood|dark|dialog colour= panel-colour= ink= title= origin=x,y panel=l,t,r,b:T button=l,t,r,b:L "
                "text=l,t,r,b:T button-colour= button-style= hud=1 ...");
