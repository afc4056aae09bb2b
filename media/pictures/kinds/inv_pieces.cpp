// Pictures of the investigation and lead details screens: the newsroom board backgrounds, outline frames,
// header highlights, the vertical staff tabs, the word-game boxes and the staff portraits.
//   inv-board     title= band=34 close=l,t,r,b panel=l,t,r,b[:Title] field=l,t,r,b header=l,t,r,b:Text
//                 vtab=l,t,r,b:Text[:sel] button=l,t,r,b:Label text=l,t,r,b:Text rows=l,t,r,b:step hud=1
//   inv-frame     colour= width=   (an outline; the inside is left to the key)
//   inv-sortmark  label=           (a selected header: paper cream with a red underline)
//   inv-tabs      top= bottom= selected=top|bottom   (two vertical tabs, one selected)
//   inv-wordbox   open=1           (a word field with its random and list buttons; open adds the list)
//   inv-portrait  role=reporter|photographer sex=male|fem   (a seeded face; the name is the seed)
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "media/pictures/generator/button_face.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/hud_bar.h"
#include "media/pictures/generator/picture_kind.h"
#include "media/pictures/generator/staff_pieces.h"

namespace {
using namespace house_palette;

// Draws the pieces of the investigation screens, with one draw function for a kind and a few
// shared helpers below them. Split and Look serve the board's repeated keys, DrawVerticalTab
// serves both the board and the separate tabs picture, and DrawMiniButton serves the word box. The
// draw functions read their keys from the spec and paint straight onto the cairo context, later
// shapes covering earlier ones, so the order of the calls is part of the result. The portrait and
// the outline frame are left to shared functions from the included headers.
bool Split(const std::string& value, SBox& box, std::string& label) {
  const size_t colon = value.find(':');
  label = colon == std::string::npos ? "" : value.substr(colon + 1);
  return ParseEdges(value.substr(0, colon), 0, 0, box);
}

// Text is centred unless the caller says otherwise, and the family keeps its default; the board's
// title sets its own afterwards.
STextLook Look(double size, const SColour& colour, bool bold, SAlign align = SAlign::Centre) {
  STextLook look;
  look.size = size;
  look.minSize = 11;
  look.colour = colour;
  look.bold = bold;
  look.align = align;
  return look;
}

void Outline(cairo_t* cr, const SBox& box, const SColour& colour, double width) {
  // Cairo centres a stroke on its path, so the path is moved in by half the width to keep the
  // whole line inside the box. With width 1 on a box from 0 to 100 the path runs from 0.5 to 99.5
  // and the line fills whole pixels instead of blurring over two.
  cairo_rectangle(cr, box.x + width / 2, box.y + width / 2, box.w - width, box.h - width);
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void DrawCloseBox(cairo_t* cr, const SBox& box) {
  RoundedRect(cr, box, 3);
  SetColour(cr, kCream);
  // Plain cairo_fill would clear the path and leave the stroke below with nothing to draw.
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const double m = 4.5;
  Line(cr, box.x + m, box.y + m, box.x + box.w - m, box.y + box.h - m, 2.4, kRed);
  Line(cr, box.x + box.w - m, box.y + m, box.x + m, box.y + box.h - m, 2.4, kRed);
}

void DrawVerticalTab(cairo_t* cr, const SBox& box, const std::string& label, bool selected) {
  RoundedRect(cr, box, 5);
  SetColour(cr, selected ? kCream : kCreamShade.Darker(0.25));
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The 2-pixel outline reaches 1 pixel into the box, so this strip, from 4 to 1 pixels off the
  // right edge, ends just where the outline begins.
  if (selected) Rect(cr, box.x + box.w - 4, box.y + 4, 3, box.h - 8, kRed);
  cairo_save(cr);
  // The origin moves to the tab's centre and turns a quarter anticlockwise, so the text reads
  // upwards and the tab's height becomes the text's width. A tab 24 wide and 120 high gives a text
  // box at -56, -12 that is 112 by 24. The save and restore keep the turn from reaching later
  // drawing.
  cairo_translate(cr, box.x + box.w / 2, box.y + box.h / 2);
  cairo_rotate(cr, -M_PI / 2);
  DrawFittedText(cr, label, SBox{-box.h / 2 + 4, -box.w / 2, box.h - 8, box.w}, Look(14, kInk, true));
  cairo_restore(cr);
}

void DrawBoard(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  FillVertical(cr, SBox{0, 0, w, h}, kDesk.Lighter(0.12), kDesk.Darker(0.35));
  Grain(cr, pic.width, pic.height, pic.name, 0.03);
  // The bar goes down before the band, which then covers the rows they share.
  if (pic.Get("hud") == "1") DrawHudBar(cr, 0, 0);
  const double band = pic.GetNumber("band", 34);
  cairo_rectangle(cr, 0, 0, w, band);
  SetColour(cr, kRed);
  cairo_fill(cr);
  Rect(cr, 0, band - 3, w, 3, kRedDark);
  const std::string title = pic.Get("title");
  if (!title.empty()) {
    // Scales the title with the band, so a taller band= brings larger text without another key.
    STextLook look = Look(band * 0.62, SColour{1, 1, 1, 1}, true, SAlign::Left);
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
    if (!label.empty()) DrawFittedText(cr, label, SBox{box.x + 6, box.y + 2, box.w - 12, 16}, Look(13, kRedDark, true, SAlign::Left));
  }
  for (const std::string& value : pic.GetAll("field")) {
    SBox box;
    std::string label;
    if (!Split(value, box, label)) continue;
    Rect(cr, box.x, box.y, box.w, box.h, ParseColour("#FBF7EE", {}));
    Outline(cr, box, kCreamShade.Darker(0.3), 1);
    if (!label.empty()) DrawFittedText(cr, label, box, Look(12, kCreamShade.Darker(0.45), false));
  }
  for (const std::string& value : pic.GetAll("rows")) {
    SBox box;
    std::string step;
    if (!Split(value, box, step)) continue;
    // A value without a step gives atof an empty text and so 0; the floor of 4 prevents an endless
    // loop. The first rule comes one step below the box's top, and none is drawn on its bottom
    // edge.
    const double every = std::max(4.0, std::atof(step.c_str()));
    for (double y = box.y + every; y < box.y + box.h; y += every)
      Rect(cr, box.x, y - 1, box.w, 1, kCreamShade.Darker(0.15));
  }
  for (const std::string& value : pic.GetAll("header")) {
    SBox box;
    std::string label;
    if (!Split(value, box, label)) continue;
    Rect(cr, box.x, box.y, box.w, box.h, kInk.Lighter(0.12));
    Rect(cr, box.x + box.w - 1, box.y, 1, box.h, kInk.Lighter(0.4));
    STextLook look = Look(12, kCream, true);
    // A header is a single line, so wrapping is turned off.
    look.wrap = false;
    DrawFittedText(cr, label, SBox{box.x + 1, box.y, box.w - 2, box.h}, look);
  }
  for (const std::string& value : pic.GetAll("vtab")) {
    SBox box;
    std::string label;
    if (!Split(value, box, label)) continue;
    bool selected = false;
    // Searched from the end and accepted only as the last four characters, so a label that merely
    // contains the mark stays whole and unselected.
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
    // The size and colour keys belong to the whole picture and apply to each text= value alike.
    DrawFittedText(cr, label, box, Look(pic.GetNumber("text-size", 13), SpecColour(pic, "text-colour", kInk), true));
  }
  // Read once before the loop, since the button- keys are shared by all the buttons of the
  // picture.
  const SButtonLook buttonLook = ButtonLookFromSpec(pic, "button-");
  for (const std::string& value : pic.GetAll("button")) {
    SBox box;
    std::string label;
    if (Split(value, box, label)) DrawButtonFace(cr, box, label, buttonLook);
  }
  if (pic.Has("close")) {
    SBox box;
    if (ParseEdges(pic.Get("close"), 0, 0, box)) DrawCloseBox(cr, box);
  }
}

void DrawSortMark(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  Rect(cr, 0, 0, w, h, kCream);
  Rect(cr, 0, h - 3, w, 3, kRed);
  // Drawn after the red strip, the outline takes the lowest of its three rows, so two rows of red
  // remain visible.
  Outline(cr, SBox{0, 0, w, h}, kInk, 1);
  STextLook look = Look(12, kInk, true);
  look.wrap = false;
  DrawFittedText(cr, pic.Get("label"), SBox{1, 0, w - 2, h - 2}, look);
}

void DrawTabs(cairo_t* cr, const SPictureSpec& pic) {
  // The picture starts 24 pixels above the first tab (the tab area begins at y 60 from a picture at 36).
  const double top = pic.GetNumber("offset", 24);
  // Two equal tabs share what is left below the offset, less a 2-pixel gap. A height of 266 with
  // offset 24 gives (266 - 24 - 2) / 2 = 120, so the tabs cover 24 to 144 and 146 to 266.
  const double tabH = (pic.height - top - 2) / 2;
  // Any value but bottom, a missing one included, selects the top tab, so exactly one tab is lit.
  const bool bottom = pic.Get("selected") == "bottom";
  DrawVerticalTab(cr, SBox{0, top, double(pic.width), tabH}, pic.Get("top"), !bottom);
  DrawVerticalTab(cr, SBox{0, top + tabH + 2, double(pic.width), tabH}, pic.Get("bottom"), bottom);
}

void DrawMiniButton(cairo_t* cr, const SBox& box, const std::string& label, const SColour& colour) {
  RoundedRect(cr, box, 3);
  SetColour(cr, colour);
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  STextLook look = Look(12, SColour{1, 1, 1, 1}, true);
  look.wrap = false;
  DrawFittedText(cr, label, box, look);
}

// The closed box's word field runs from x 5 to 170 (screen 169..334), its random-word button from 167 to
// 186 (331..350) and its list button from 192 to 206 (356..370), one row 22 high.
void DrawWordBox(cairo_t* cr, const SPictureSpec& pic) {
  const bool open = pic.Get("open") == "1";
  Rect(cr, 4, 4, 164, 18, ParseColour("#FFFFFF", {}));
  Outline(cr, SBox{3, 3, 166, 20}, kInk.Lighter(0.3), 1);
  // Drawn after the field's outline, whose right edge at 169 it overlaps by one pixel. The open
  // box leaves it out.
  if (!open) DrawMiniButton(cr, SBox{168, 1, 18, 19}, "?", kDesk);
  // Both forms end at x 206: the closed button is 14 wide from 192, the open one 19 wide from 187
  // and one pixel higher.
  DrawMiniButton(cr, SBox{open ? 187.0 : 192.0, open ? 0.0 : 1.0, open ? 19.0 : 14.0, 19}, open ? "^" : "v", kRedDark);
  if (!open) return;
  // The list starts at y 22, over the last row of the field's outline, and fills the picture down
  // to its foot.
  const SBox list{4, 22, 162, double(pic.height) - 22};
  Rect(cr, list.x, list.y, list.w, list.h, kCream);
  Outline(cr, list, kInk, 1.5);
  // Nine rules 14 pixels apart, from y 37 to y 149, mark off ten rows. The spacing does not follow
  // the picture's height, so the tenth row needs a picture at least 163 high.
  for (int j = 1; j < 10; ++j) Rect(cr, list.x + 2, list.y + 1 + 14 * j, list.w - 4, 1, kCreamShade);
}

// The seed is the picture's name; at this size the rims of the glasses lie on whole pixels.
void DrawPortrait(cairo_t* cr, const SPictureSpec& pic) { DrawStaffPortrait(cr, pic, pic.name, SPortraitStyle{1, 0.5}); }

}  // namespace

// The draw functions stay in the unnamed namespace; a kind is reached by its registered name, as
// FindPictureKind does for the screen kind.
RV_PICTURE_KIND("inv-board", DrawBoard,
                "newsroom board background: title= band= close= panel= field= header= vtab= button= text= rows= hud=1");
RV_PICTURE_KIND("inv-frame", DrawOutlineFrame, "outline frame: colour= width=");
RV_PICTURE_KIND("inv-sortmark", DrawSortMark, "selected list header: label=");
RV_PICTURE_KIND("inv-tabs", DrawTabs, "two vertical tabs: top= bottom= selected=top|bottom offset=");
RV_PICTURE_KIND("inv-wordbox", DrawWordBox, "word-game row box: open=1");
RV_PICTURE_KIND("inv-portrait", DrawPortrait, "staff portrait from its name: role=reporter|photographer sex=male|fem");
