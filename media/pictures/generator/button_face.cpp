// Drawing button faces.
#include "media/pictures/generator/button_face.h"

#include <algorithm>

// Turns spec settings into a button style and paints it. ButtonLookFromSpec fills an SButtonLook,
// GoButtonLook can recolour a copy, and DrawButtonFace paints the face, then a glow for "roll",
// then either the arrow or the label. Font nicknames are resolved while the spec is read, so the
// drawing step uses the family as it stands.
std::string FontFamily(const std::string& name) {
  if (name.empty() || name == "sans") return "Liberation Sans";
  if (name == "serif") return "Liberation Serif";
  if (name == "narrow") return "Liberation Sans Narrow";
  if (name == "mono") return "Liberation Mono";
  return name;
}

// Text keys that are absent keep the defaults of SButtonLook, and a colour that cannot be parsed
// does too. Bold is on unless the value is exactly "0".
SButtonLook ButtonLookFromSpec(const SPictureSpec& pic, const std::string& prefix) {
  SButtonLook look;
  look.style = pic.Get(prefix + "style", look.style);
  look.colour = SpecColour(pic, prefix + "colour", look.colour);
  look.text = SpecColour(pic, prefix + "text", look.text);
  look.shape = pic.Get(prefix + "shape", look.shape);
  look.icon = pic.Get(prefix + "icon", look.icon);
  look.family = FontFamily(pic.Get(prefix + "family"));
  look.bold = pic.Get(prefix + "bold", "1") != "0";
  look.size = pic.GetNumber(prefix + "size", 0);
  return look;
}

void DrawButtonFace(cairo_t* cr, const SBox& box, const std::string& label, const SButtonLook& look) {
  cairo_save(cr);
  // "pill" rounds by half the height; shapes other than "rect" and "pill" get a quarter of the
  // height, up to 6. A 20-high box gives 10 for a pill and 5 otherwise.
  const double radius = look.shape == "rect" ? 0 : look.shape == "pill" ? box.h / 2 : std::min(6.0, box.h / 4);
  SColour face = look.colour;
  if (look.style == "roll") face = face.Lighter(0.28);
  if (look.style == "pressed") face = face.Darker(0.2);
  if (look.style == "flat") {
    RoundedRect(cr, box, radius);
    SetColour(cr, face);
    cairo_fill(cr);
  } else {
    // The half-pixel inset centres Panel's 1-pixel outline on whole pixels when box has whole
    // coordinates, and keeps it within box.
    SBox inset{box.x + 0.5, box.y + 0.5, box.w - 1, box.h - 1};
    Panel(cr, inset, face, radius);
  }
  if (look.style == "roll") {
    // A warm glow line inside the edge marks the button under the mouse.
    SBox ring{box.x + 1.5, box.y + 1.5, box.w - 3, box.h - 3};
    RoundedRect(cr, ring, std::max(0.0, radius - 1));
    cairo_set_source_rgba(cr, 1.0, 0.86, 0.35, 0.95);
    cairo_set_line_width(cr, box.h >= 20 ? 2 : 1);
    cairo_stroke(cr);
  }
  if (look.icon == "arrow-right") {
    // A right-pointing arrow in the label's colour, outlined in ink, filling the middle of the face.
    const double h = std::min(box.h * 0.62, box.w * 0.5), w = std::min(box.w * 0.7, h * 1.3);
    // Centres the arrow. In a 100 x 20 box h is 12.4 and w is 16.12, so it starts at x + 41.94, y
    // + 3.8.
    const double x = box.x + (box.w - w) / 2, y = box.y + (box.h - h) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + h * 0.3);
    cairo_line_to(cr, x + w * 0.52, y + h * 0.3);
    cairo_line_to(cr, x + w * 0.52, y);
    cairo_line_to(cr, x + w, y + h / 2);
    cairo_line_to(cr, x + w * 0.52, y + h);
    cairo_line_to(cr, x + w * 0.52, y + h * 0.7);
    cairo_line_to(cr, x, y + h * 0.7);
    cairo_close_path(cr);
    SetColour(cr, look.text);
    cairo_fill_preserve(cr);
    SetColour(cr, house_palette::kInk);
    cairo_set_line_width(cr, 1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else if (!label.empty()) {
    STextLook text;
    text.family = look.family;
    text.bold = look.bold;
    text.colour = look.text;
    // Without a set size the text follows the height: 20 gives 12.4, 8 is raised to 7 and 50 is
    // held at 26. DrawFittedText may still shrink it.
    text.size = look.size > 0 ? look.size : std::max(7.0, std::min(box.h * 0.62, 26.0));
    // Light text, with channels averaging above one half, gets a dark shadow to stand out from the
    // face.
    text.shadow = look.text.r + look.text.g + look.text.b > 1.5;
    const double pad = std::min(6.0, box.w * 0.08);
    DrawFittedText(cr, label, SBox{box.x + pad, box.y + 1, box.w - 2 * pad, box.h - 2}, text);
  }
  cairo_restore(cr);
}

SButtonLook GoButtonLook(const SButtonLook& base, bool arrow) {
  // Works on a copy, so shape, style and font carry over, and so does the base's icon when arrow
  // is false.
  SButtonLook look = base;
  look.colour = house_palette::kGo;
  look.text = house_palette::kWhite;
  if (arrow) look.icon = "arrow-right";
  return look;
}
