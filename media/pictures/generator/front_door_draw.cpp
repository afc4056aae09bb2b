// Drawing shared by the front door's pictures.
#include "media/pictures/generator/front_door_draw.h"

#include <algorithm>
#include <cmath>

namespace front_door {
// Paints the grounds, title band, paper sheets, input fields and buttons of a picture straight
// onto the caller's cairo context. The work runs from back to front: a ground belongs under the
// sheets, fields and buttons, and inside a function the shadow or fill comes before the edges
// drawn over it. Wording goes through DrawFittedText, which shrinks it to the box it is given.
// SplitBoxText draws nothing; it turns one text entry into the box and wording a drawing function
// needs.
void PaperGround(cairo_t* cr, int width, int height, const std::string& seed) {
  FillVertical(cr, SBox{0, 0, double(width), double(height)}, kCream.Lighter(0.2), kCream.Mix(kCreamShadow, 0.5));
  Grain(cr, width, height, seed, 0.04);
}

void DeskGround(cairo_t* cr, int width, int height, const std::string& seed) {
  FillVertical(cr, SBox{0, 0, double(width), double(height)}, kDesk.Lighter(0.12), kDesk.Darker(0.3));
  Grain(cr, width, height, seed, 0.03);
}

void TitleBand(cairo_t* cr, double width, double height, const std::string& title) {
  Rect(cr, 0, 0, width, height, kRed);
  Rect(cr, 0, height - 4, width, 4, kDarkRed);
  // This ink line lies below the band, so a band of height 40 covers rows 0 to 41 and content
  // under it has to start at 42.
  Rect(cr, 0, height, width, 2, kInk);
  STextLook look;
  look.family = "Liberation Serif";
  look.bold = true;
  look.colour = kWhite;
  look.size = height * 0.72;
  look.shadow = true;
  look.wrap = false;
  DrawFittedText(cr, title, SBox{12, 0, width - 24, height - 3}, look);
}

void Sheet(cairo_t* cr, const SBox& box) {
  // The shadow must be painted first so the sheet covers all but its right and bottom rim. It
  // reaches 4 px right and 5 px below box, room the caller has to leave.
  RoundedRect(cr, SBox{box.x + 4, box.y + 5, box.w, box.h}, 3);
  SetColour(cr, SColour{0, 0, 0, 0.35});
  cairo_fill(cr);
  RoundedRect(cr, box, 3);
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, box.y, 0, box.y + box.h);
  const SColour top = kCream.Lighter(0.25), bottom = kCream;
  cairo_pattern_add_color_stop_rgb(pattern, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(pattern, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, pattern);
  // Preserving the path lets the stroke below outline the same rounded shape; the pattern can be
  // destroyed next because the context holds its own reference.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pattern);
  SetColour(cr, kInk.Lighter(0.3));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Field(cairo_t* cr, const SBox& box) {
  Rect(cr, box.x, box.y, box.w, box.h, kWhite);
  // Dark top and left edges against paler bottom and right ones make the field look sunken. The
  // half-pixel offsets centre each line on the outermost row or column of the box.
  Line(cr, box.x, box.y + 0.5, box.x + box.w, box.y + 0.5, 1.5, kInk);
  Line(cr, box.x + 0.5, box.y, box.x + 0.5, box.y + box.h, 1.5, kInk);
  Line(cr, box.x, box.y + box.h - 0.5, box.x + box.w, box.y + box.h - 0.5, 1, kCreamShadow.Darker(0.2));
  Line(cr, box.x + box.w - 0.5, box.y, box.x + box.w - 0.5, box.y + box.h, 1, kCreamShadow.Darker(0.2));
}

void FrontButton(cairo_t* cr, const SBox& box, const std::string& label, const SButtonStyle& style) {
  cairo_save(cr);
  const double radius = std::min(7.0, box.h / 3.5);
  const bool selected = style.style == "selected";
  const bool greyed = style.style == "greyed";
  const bool lit = style.style == "roll" || style.style == "shine";
  SColour face = selected ? kCream.Lighter(0.3) : style.colour;
  SColour text = selected ? kInk : kWhite;
  if (greyed) {
    // Weighted brightness keeps dark and light faces apart once the hue is gone: the default red,
    // about 0.78, 0.06, 0.18, becomes a grey of about 0.29 before the mix with cream shadow.
    const double grey = 0.3 * face.r + 0.59 * face.g + 0.11 * face.b;
    face = SColour{grey, grey, grey, 1}.Mix(kCreamShadow, 0.55);
    text = kInk.Lighter(0.45);
  }
  if (lit) {
    // A hover frame brightens towards its middle frames.
    double lift = 0.24;
    // The sine gives 0.16 at frames 0 and 7 and about 0.30 at frames 3 and 4; clamping holds a
    // frame outside 0 to 7 at the nearest end.
    if (style.style == "shine") lift = 0.16 + 0.14 * std::sin(M_PI * std::clamp(style.frame, 0, 7) / 7.0);
    face = face.Lighter(lift);
  }
  // With a 1 px inset, the 2 px outline centred on this path ends exactly at the edges of box.
  const SBox inner{box.x + 1, box.y + 1, box.w - 2, box.h - 2};
  RoundedRect(cr, inner, radius);
  if (greyed) {
    SetColour(cr, face);
    cairo_fill_preserve(cr);
  } else {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, inner.y, 0, inner.y + inner.h);
    const SColour top = face.Lighter(0.18), bottom = face.Darker(0.12);
    cairo_pattern_add_color_stop_rgb(pattern, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(pattern, 0.45, face.r, face.g, face.b);
    cairo_pattern_add_color_stop_rgb(pattern, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
  }
  SetColour(cr, greyed ? kInk.Lighter(0.5) : kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  if (style.style == "shine") {
    // A slanted band of light sweeping from left to right across the eight frames.
    cairo_save(cr);
    // The clip keeps the slanted band inside the outline, and the inner save and restore lift it
    // again before the yellow ring is drawn.
    RoundedRect(cr, SBox{inner.x + 1, inner.y + 1, inner.w - 2, inner.h - 2}, std::max(0.0, radius - 1));
    cairo_clip(cr);
    const double band = std::max(18.0, box.h * 0.8);
    const double travel = box.w + 2 * band;
    // The band's centre starts and ends outside the button: for a 200 by 30 box, band is 24 and
    // travel 248, so cx runs from 8.5 px left of the box to 8.5 px right of it.
    const double cx = box.x - band + travel * (std::clamp(style.frame, 0, 7) + 0.5) / 8.0;
    cairo_pattern_t* shine = cairo_pattern_create_linear(cx - band, 0, cx + band, 0);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(shine, 0.5, 1, 1, 0.9, 0.55);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0);
    cairo_move_to(cr, cx - band, box.y + box.h);
    cairo_line_to(cr, cx - band * 0.4, box.y);
    cairo_line_to(cr, cx + band, box.y);
    cairo_line_to(cr, cx + band * 0.4, box.y + box.h);
    cairo_close_path(cr);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);
  }
  if (lit) {
    RoundedRect(cr, SBox{box.x + 2.5, box.y + 2.5, box.w - 5, box.h - 5}, std::max(0.0, radius - 2));
    SetColour(cr, kYellow);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  if (selected) Rect(cr, inner.x + 6, inner.y + inner.h - 6, inner.w - 12, 3, kRed);

  // The side margin is 5% of the width, held between 8 and 14: a 200 px button gets 10.
  const double pad = std::max(8.0, std::min(14.0, box.w * 0.05));
  SBox labelBox{box.x + pad, box.y + 1, box.w - 2 * pad, box.h - (selected ? 6 : 2)};
  if (!style.sub.empty()) {
    STextLook small;
    small.colour = selected ? kDarkRed : text.Mix(face, 0.15);
    small.size = std::min(14.0, box.h * 0.36);
    small.minSize = 11;
    small.align = SAlign::Right;
    small.wrap = false;
    small.bold = true;
    // The second text takes the right 30% and the label is narrowed to end where it begins: at
    // width 200 and pad 10, the label spans 10 to 140 and this text 140 to 190.
    DrawFittedText(cr, style.sub, SBox{box.x + box.w * 0.7, labelBox.y, box.w * 0.3 - pad, labelBox.h}, small);
    labelBox.w = box.w * 0.7 - pad;
  }
  if (!label.empty()) {
    STextLook look;
    look.bold = true;
    look.colour = text;
    look.size = style.labelSize > 0 ? style.labelSize : std::max(11.0, std::min(box.h * 0.52, 22.0));
    look.minSize = 11;
    look.align = style.leftLabel ? SAlign::Left : SAlign::Centre;
    look.shadow = !selected && !greyed;
    look.wrap = false;
    DrawFittedText(cr, label, labelBox, look);
  }
  cairo_restore(cr);
}

bool SplitBoxText(const std::string& value, double originX, double originY, SBox& box, std::string& text) {
  // Only the first colon separates, so "10,20,59,39:Re: Rent" keeps "Re: Rent" as its text.
  // Without a colon the whole value is read as edges and text is empty; text is set even when the
  // edges are bad.
  const size_t colon = value.find(':');
  text = colon == std::string::npos ? "" : value.substr(colon + 1);
  return ParseEdges(value.substr(0, colon), originX, originY, box);
}
}  // namespace front_door
