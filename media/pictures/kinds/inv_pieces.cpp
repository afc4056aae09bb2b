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
#include "media/pictures/generator/hud_bar.h"
#include "media/pictures/generator/picture_kind.h"

namespace {

const SColour kCream = ParseColour("#F2EBDD", {});
const SColour kCreamShade = ParseColour("#D9CFBD", {});
const SColour kInk = ParseColour("#1E1E24", {});
const SColour kRed = ParseColour("#C8102E", {});
const SColour kRedDark = ParseColour("#8E0B20", {});
const SColour kYellow = ParseColour("#F4C430", {});
const SColour kDesk = ParseColour("#3A4A5C", {});

bool Split(const std::string& value, SBox& box, std::string& label) {
  const size_t colon = value.find(':');
  label = colon == std::string::npos ? "" : value.substr(colon + 1);
  return ParseEdges(value.substr(0, colon), 0, 0, box);
}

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
  cairo_rectangle(cr, box.x + width / 2, box.y + width / 2, box.w - width, box.h - width);
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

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

void DrawVerticalTab(cairo_t* cr, const SBox& box, const std::string& label, bool selected) {
  RoundedRect(cr, box, 5);
  SetColour(cr, selected ? kCream : kCreamShade.Darker(0.25));
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  if (selected) Rect(cr, box.x + box.w - 4, box.y + 4, 3, box.h - 8, kRed);
  cairo_save(cr);
  cairo_translate(cr, box.x + box.w / 2, box.y + box.h / 2);
  cairo_rotate(cr, -M_PI / 2);
  DrawFittedText(cr, label, SBox{-box.h / 2 + 4, -box.w / 2, box.h - 8, box.w}, Look(14, kInk, true));
  cairo_restore(cr);
}

void DrawBoard(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  FillVertical(cr, SBox{0, 0, w, h}, kDesk.Lighter(0.12), kDesk.Darker(0.35));
  Grain(cr, pic.width, pic.height, pic.name, 0.03);
  if (pic.Get("hud") == "1") DrawHudBar(cr, 0, 0);
  const double band = pic.GetNumber("band", 34);
  cairo_rectangle(cr, 0, 0, w, band);
  SetColour(cr, kRed);
  cairo_fill(cr);
  Rect(cr, 0, band - 3, w, 3, kRedDark);
  const std::string title = pic.Get("title");
  if (!title.empty()) {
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
    look.wrap = false;
    DrawFittedText(cr, label, SBox{box.x + 1, box.y, box.w - 2, box.h}, look);
  }
  for (const std::string& value : pic.GetAll("vtab")) {
    SBox box;
    std::string label;
    if (!Split(value, box, label)) continue;
    bool selected = false;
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
    DrawFittedText(cr, label, box, Look(pic.GetNumber("text-size", 13), SpecColour(pic, "text-colour", kInk), true));
  }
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

void DrawFramePicture(cairo_t* cr, const SPictureSpec& pic) {
  const double width = pic.GetNumber("width", 2);
  const SBox whole{0, 0, double(pic.width), double(pic.height)};
  Outline(cr, whole, SpecColour(pic, "colour", kRed), width);
  // A thin yellow line inside lifts the frame off dark and red pictures alike.
  Outline(cr, SBox{width, width, whole.w - 2 * width, whole.h - 2 * width}, kYellow, 1);
}

void DrawSortMark(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  Rect(cr, 0, 0, w, h, kCream);
  Rect(cr, 0, h - 3, w, 3, kRed);
  Outline(cr, SBox{0, 0, w, h}, kInk, 1);
  STextLook look = Look(12, kInk, true);
  look.wrap = false;
  DrawFittedText(cr, pic.Get("label"), SBox{1, 0, w - 2, h - 2}, look);
}

void DrawTabs(cairo_t* cr, const SPictureSpec& pic) {
  // The picture starts 24 pixels above the first tab (the tab area begins at y 60 from a picture at 36).
  const double top = pic.GetNumber("offset", 24);
  const double tabH = (pic.height - top - 2) / 2;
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
  if (!open) DrawMiniButton(cr, SBox{168, 1, 18, 19}, "?", kDesk);
  DrawMiniButton(cr, SBox{open ? 187.0 : 192.0, open ? 0.0 : 1.0, open ? 19.0 : 14.0, 19}, open ? "^" : "v", kRedDark);
  if (!open) return;
  const SBox list{4, 22, 162, double(pic.height) - 22};
  Rect(cr, list.x, list.y, list.w, list.h, kCream);
  Outline(cr, list, kInk, 1.5);
  for (int j = 1; j < 10; ++j) Rect(cr, list.x + 2, list.y + 1 + 14 * j, list.w - 4, 1, kCreamShade);
}

void DrawPortrait(cairo_t* cr, const SPictureSpec& pic) {
  SSeededRandom random(pic.name);
  const double w = pic.width, h = pic.height;
  const bool female = pic.Get("sex") == "fem";
  const bool photographer = pic.Get("role") == "photographer";
  static const char* kBacks[] = {"#9FB3C8", "#C8B89F", "#A8C3A0", "#C9A3A3", "#B5A8C9", "#D6C58F"};
  static const char* kSkins[] = {"#F1D3B8", "#E0B48F", "#C68E63", "#9C6B43", "#6E4A2E", "#F5DCC8"};
  static const char* kHairs[] = {"#2A1C12", "#5A3A1E", "#A0703A", "#D9B46A", "#8C8C8C", "#B33A1E", "#1E1E24"};
  static const char* kClothes[] = {"#2E4A6E", "#6E2E3A", "#3A5C3A", "#5C4A2E", "#44444C", "#7A5A8C", "#2E6E6A"};
  const SColour back = ParseColour(kBacks[random.Below(6)], {});
  const SColour skin = ParseColour(kSkins[random.Below(6)], {});
  const SColour hair = ParseColour(kHairs[random.Below(7)], {});
  const SColour clothes = ParseColour(kClothes[random.Below(7)], {});
  FillVertical(cr, SBox{0, 0, w, h}, back.Lighter(0.2), back.Darker(0.15));
  const double cx = w / 2 + random.Range(-2, 2);
  const double headR = w * random.Range(0.2, 0.24);
  const double headY = h * 0.42;
  // Shoulders and collar.
  Ellipse(cr, cx, h + 2, w * 0.46, h * 0.32, clothes);
  Poly(cr, {cx - 6, h * 0.72, cx + 6, h * 0.72, cx, h * 0.86}, ParseColour("#F2F2F2", {}));
  Rect(cr, cx - headR * 0.35, headY + headR * 0.7, headR * 0.7, headR * 0.6, skin.Darker(0.08));
  // Long hair behind the head.
  if (female && random.Below(3) != 0) Ellipse(cr, cx, headY + headR * 0.5, headR * 1.25, headR * 1.45, hair);
  Ellipse(cr, cx, headY, headR, headR * 1.18, skin);
  // Hair on top: a cap of hair, sometimes a parting, sometimes bald.
  const int style = random.Below(4);
  if (female || style != 3) {
    cairo_save(cr);
    cairo_arc(cr, cx, headY - headR * 0.1, headR * 1.05, M_PI, 2 * M_PI);
    SetColour(cr, hair);
    cairo_fill(cr);
    cairo_restore(cr);
    if (style == 1) Ellipse(cr, cx - headR * 0.5, headY - headR * 0.75, headR * 0.6, headR * 0.4, hair);
  }
  // Eyes, brows, nose, mouth.
  const double eyeY = headY + headR * 0.05;
  Ellipse(cr, cx - headR * 0.38, eyeY, 1.6, 1.8, kInk);
  Ellipse(cr, cx + headR * 0.38, eyeY, 1.6, 1.8, kInk);
  Line(cr, cx - headR * 0.55, eyeY - 4, cx - headR * 0.2, eyeY - 4.5, 1.2, hair.Darker(0.2));
  Line(cr, cx + headR * 0.2, eyeY - 4.5, cx + headR * 0.55, eyeY - 4, 1.2, hair.Darker(0.2));
  Line(cr, cx, eyeY + 2, cx - 1.5, eyeY + headR * 0.35, 1, skin.Darker(0.3));
  const double smile = random.Range(-1.0, 2.5);
  cairo_move_to(cr, cx - headR * 0.32, headY + headR * 0.55);
  cairo_curve_to(cr, cx - headR * 0.1, headY + headR * 0.55 + smile, cx + headR * 0.1, headY + headR * 0.55 + smile,
                 cx + headR * 0.32, headY + headR * 0.55);
  SetColour(cr, female ? kRedDark : skin.Darker(0.45));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  if (random.Below(4) == 0) {  // glasses
    Outline(cr, SBox{cx - headR * 0.62, eyeY - 3, headR * 0.5, 6.5}, kInk, 1);
    Outline(cr, SBox{cx + headR * 0.12, eyeY - 3, headR * 0.5, 6.5}, kInk, 1);
  }
  if (!female && random.Below(4) == 0)  // moustache
    Rect(cr, cx - headR * 0.3, headY + headR * 0.42, headR * 0.6, 2, hair);
  if (photographer) {
    // A camera held up at the chest.
    Rect(cr, cx + w * 0.08, h * 0.74, w * 0.3, h * 0.17, kInk);
    Ellipse(cr, cx + w * 0.23, h * 0.825, w * 0.065, w * 0.065, ParseColour("#7A8CA0", {}));
    Rect(cr, cx + w * 0.1, h * 0.71, w * 0.08, 3, kInk);
  } else {
    // A notebook and pencil.
    Rect(cr, cx - w * 0.38, h * 0.76, w * 0.22, h * 0.18, kCream);
    Line(cr, cx - w * 0.2, h * 0.74, cx - w * 0.08, h * 0.93, 2, kYellow);
  }
  Frame(cr, pic.width, pic.height, kInk);
}

}  // namespace

RV_PICTURE_KIND("inv-board", DrawBoard,
                "newsroom board background: title= band= close= panel= field= header= vtab= button= text= rows= hud=1");
RV_PICTURE_KIND("inv-frame", DrawFramePicture, "outline frame: colour= width=");
RV_PICTURE_KIND("inv-sortmark", DrawSortMark, "selected list header: label=");
RV_PICTURE_KIND("inv-tabs", DrawTabs, "two vertical tabs: top= bottom= selected=top|bottom offset=");
RV_PICTURE_KIND("inv-wordbox", DrawWordBox, "word-game row box: open=1");
RV_PICTURE_KIND("inv-portrait", DrawPortrait, "staff portrait from its name: role=reporter|photographer sex=male|fem");
