// Drawing shared by the front door's pictures (main menu, game selection, names, credits): the house
// palette, grounds, the red title band, paper sheets, input fields and the front-door button in its
// plain, lit, shining (hover frames), selected and greyed forms.
#pragma once
#include <string>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"

namespace front_door {
using house_palette::kCream;
using house_palette::kDesk;
using house_palette::kInk;
using house_palette::kRed;
using house_palette::kWhite;
using house_palette::kYellow;
inline const SColour& kCreamShadow = house_palette::kCreamShade;
inline const SColour& kDarkRed = house_palette::kRedDark;

// Newsprint with grain over the whole picture.
void PaperGround(cairo_t* cr, int width, int height, const std::string& seed);
// The blue-grey desk top with grain.
void DeskGround(cairo_t* cr, int width, int height, const std::string& seed);
// The red masthead band across the top with the title in the headline face.
void TitleBand(cairo_t* cr, double width, double height, const std::string& title);
// A sheet of paper lying on the desk: cream, a drop shadow, a thin ink edge.
void Sheet(cairo_t* cr, const SBox& box);
// A white input field with a sunken ink edge.
void Field(cairo_t* cr, const SBox& box);

struct SButtonStyle {
  std::string style = "plain";  // plain, roll, shine, selected, greyed
  int frame = 0;                // 0..7 for shine
  SColour colour = kRed;
  std::string sub;              // a second, smaller text at the right (list entries)
  bool leftLabel = false;       // the label at the left (list entries) instead of centred
  double labelSize = 0;         // 0: from the height; a list gives all its entries one size
};
// A button exactly over box: rounded, 2 px ink outline, one-tone fill with a top highlight, label centred.
void FrontButton(cairo_t* cr, const SBox& box, const std::string& label, const SButtonStyle& style);

// "l,t,r,b:Text" into a box and its text; false when the edges are bad.
bool SplitBoxText(const std::string& value, double originX, double originY, SBox& box, std::string& text);
}  // namespace front_door
