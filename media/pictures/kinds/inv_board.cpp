// The investigation and lead details backgrounds: a slim red masthead band, cream panels, text fields,
// ruled rows, column headers, the vertical staff tabs, static texts, drawn-in buttons and the close box.
//   inv-board title= band=34 close=l,t,r,b panel=l,t,r,b[:Title] field=l,t,r,b header=l,t,r,b:Text
//             vtab=l,t,r,b:Text[:sel] button=l,t,r,b:Label text=l,t,r,b:Text rows=l,t,r,b:step hud=1
//             go-button=l,t,r,b[:Label] (green; a right arrow without a label)
#include <algorithm>
#include <cstdlib>
#include <string>

#include "media/pictures/generator/button_face.h"
#include "media/pictures/generator/board_pieces.h"
#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"
#include "media/pictures/generator/hud_bar.h"

namespace {
using namespace house_palette;

// Paints a board background from the bottom layer up: desk gradient and grain, the optional HUD
// bar, the red band with its title, then one loop for each repeatable key. Split cuts a value such
// as 10,40,200,90:Notes at its first colon into a box and a label, and the loops pass over a value
// whose edges do not parse. The loops run in a fixed order, so a button covers a panel however the
// keys are ordered in the spec. The close box comes last and lies on top.
bool Split(const std::string& value, SBox& box, std::string& label) {
  const size_t colon = value.find(':');
  label = colon == std::string::npos ? "" : value.substr(colon + 1);
  return ParseEdges(value.substr(0, colon), 0, 0, box);
}

// The fill keeps the path so that the ink stroke can follow the same rounded edge. The cross is
// inset 4.5 pixels on each side: in an 18 by 18 box its arms run from 4.5 to 13.5.
void DrawCloseBox(cairo_t* cr, const SBox& box) {
  RoundedRect(cr, box, 3);
  SetColour(cr, kCream);
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const double m = 4.5;
  Line(cr, box.x + m, box.y + m, box.x + box.w - m, box.y + box.h - m, 2.4, kRed);
  Line(cr, box.x + box.w - m, box.y + m, box.x + m, box.y + box.h - m, 2.4, kRed);
}

void DrawBoard(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  FillVertical(cr, SBox{0, 0, w, h}, kDesk.Lighter(0.12), kDesk.Darker(0.35));
  Grain(cr, pic.width, pic.height, pic.name, 0.03);
  // The band is painted after the HUD bar and hides whatever part of the bar lies in the band's
  // rows.
  if (pic.Get("hud") == "1") DrawHudBar(cr, 0, 0);
  const double band = pic.GetNumber("band", 34);
  cairo_rectangle(cr, 0, 0, w, band);
  SetColour(cr, kRed);
  cairo_fill(cr);
  Rect(cr, 0, band - 3, w, 3, kRedDark);
  const std::string title = pic.Get("title");
  if (!title.empty()) {
    // The text size follows the band: the default 34 gives 34 * 0.62 = 21.08. The text box ends 3
    // pixels above the band's foot, clear of the dark strip, and stays 480 wide whatever the
    // picture's width.
    STextLook look = BoardLook(band * 0.62, kWhite, true, SAlign::Left);
    look.family = "Liberation Serif";
    look.shadow = true;
    look.wrap = false;
    DrawFittedText(cr, title, SBox{12, 0, 480, band - 3}, look);
  }
  for (const std::string& value : pic.GetAll("panel")) {
    SBox box;
    std::string label;
    if (!Split(value, box, label)) continue;
    Panel(cr, box, kCream, 6);
    // The title has a fixed 16-pixel strip at the panel's top; a field placed over that strip is
    // painted later and covers it.
    if (!label.empty()) DrawFittedText(cr, label, SBox{box.x + 6, box.y + 2, box.w - 12, 16}, BoardLook(13, kRedDark, true, SAlign::Left));
  }
  for (const std::string& value : pic.GetAll("field")) {
    SBox box;
    std::string label;
    if (!Split(value, box, label)) continue;
    Rect(cr, box.x, box.y, box.w, box.h, kPaperWhite);
    Outline(cr, box, kCreamShade.Darker(0.3), 1);
    if (!label.empty()) DrawFittedText(cr, label, box, BoardLook(12, kCreamShade.Darker(0.45), false));
  }
  for (const std::string& value : pic.GetAll("rows")) {
    SBox box;
    std::string step;
    if (!Split(value, box, step)) continue;
    // The text after the colon is the row step here. atof gives 0 for missing or non-numeric text,
    // and the floor of 4 keeps the loop moving. With box.y 100, box.h 60 and step 20 the rules lie
    // at y 119 and 139; y 160 fails the test, so the bottom edge gets none.
    const double every = std::max(4.0, std::atof(step.c_str()));
    for (double y = box.y + every; y < box.y + box.h; y += every)
      Rect(cr, box.x, y - 1, box.w, 1, kCreamShade.Darker(0.15));
  }
  for (const std::string& value : pic.GetAll("header")) {
    SBox box;
    std::string label;
    if (!Split(value, box, label)) continue;
    Rect(cr, box.x, box.y, box.w, box.h, kInk.Lighter(0.12));
    // The lighter last column separates headers that stand side by side.
    Rect(cr, box.x + box.w - 1, box.y, 1, box.h, kInk.Lighter(0.4));
    STextLook look = BoardLook(12, kCream, true);
    look.wrap = false;
    DrawFittedText(cr, label, SBox{box.x + 1, box.y, box.w - 2, box.h}, look);
  }
  for (const std::string& value : pic.GetAll("vtab")) {
    SBox box;
    std::string label;
    if (!Split(value, box, label)) continue;
    bool selected = false;
    // Split stops at the first colon, so the label still carries the mark. It counts only at the
    // very end: in Staff:sel it is found at 5, and 5 + 4 equals the length 9, so the tab is
    // selected and the label becomes Staff.
    const size_t colon = label.rfind(":sel");
    if (colon != std::string::npos && colon + 4 == label.size()) {
      selected = true;
      label = label.substr(0, colon);
    }
    DrawVerticalTab(cr, box, label, selected);
  }
  for (const std::string& value : pic.GetAll("text")) {
    SBox box;
    std::string label;
    if (!Split(value, box, label)) continue;
    DrawFittedText(cr, label, box, BoardLook(pic.GetNumber("text-size", 13), SpecColour(pic, "text-colour", kInk), true));
  }
  const SButtonLook buttonLook = ButtonLookFromSpec(pic, "button-");
  for (const std::string& value : pic.GetAll("button")) {
    SBox box;
    std::string label;
    if (Split(value, box, label)) DrawButtonFace(cr, box, label, buttonLook);
  }
  for (const std::string& value : pic.GetAll("go-button")) {
    SBox box;
    std::string label;
    // The green look is derived from buttonLook, so the button- keys reach these buttons too.
    if (Split(value, box, label)) DrawButtonFace(cr, box, label, GoButtonLook(buttonLook, label.empty()));
  }
  if (pic.Has("close")) {
    SBox box;
    if (ParseEdges(pic.Get("close"), 0, 0, box)) DrawCloseBox(cr, box);
  }
}

}  // namespace

RV_PICTURE_KIND("inv-board", DrawBoard,
                "newsroom board background: title= band= close= panel= field= header= vtab= button= text= rows= hud=1");
