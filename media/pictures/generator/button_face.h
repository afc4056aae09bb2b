// The face of a button, shared by the button kind and the screens that show their buttons drawn in.
#pragma once
#include <string>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"

struct SButtonLook {
  std::string style = "plain";  // plain, roll (hover: lit), pressed, flat
  SColour colour = house_palette::kButton;
  SColour text = house_palette::kWhite;
  std::string shape = "round";  // round, rect, pill
  std::string icon;              // "arrow-right": a pictogram in place of the label
  std::string family = "Liberation Sans";
  bool bold = true;
  double size = 0;  // 0: from the height
};

// Reads prefix + "colour", "text", "style", "shape", "icon", "family", "bold", "size" from the pic.
SButtonLook ButtonLookFromSpec(const SPictureSpec& pic, const std::string& prefix);
void DrawButtonFace(cairo_t* cr, const SBox& box, const std::string& label, const SButtonLook& look);
// The green button look of the actions that go ahead (assign, commit a story, hire); arrow draws the arrow.
SButtonLook GoButtonLook(const SButtonLook& base, bool arrow);
// "sans", "serif", "narrow" or a family name.
std::string FontFamily(const std::string& name);
