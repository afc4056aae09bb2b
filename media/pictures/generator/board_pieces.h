// Pieces the investigation and lead details pictures share: their text look, a plain outline and the
// vertical staff tab.
#pragma once
#include <string>

#include "media/pictures/generator/draw_kit.h"

// Text at size (never below 11 px), in colour, bold or not.
STextLook BoardLook(double size, const SColour& colour, bool bold, SAlign align = SAlign::Centre);
// A rectangle's outline of width, drawn inside box.
void Outline(cairo_t* cr, const SBox& box, const SColour& colour, double width);
// A tab standing on its side with its label reading upwards; the selected one is paper cream with a red edge.
void DrawVerticalTab(cairo_t* cr, const SBox& box, const std::string& label, bool selected);
