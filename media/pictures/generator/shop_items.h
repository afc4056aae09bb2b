// The shop's items as flat pictograms, shared by the item pictures and the scenes that show an item (the
// helicopter on the expansion building's roof).
#pragma once
#include <string>

#include "media/pictures/generator/draw_kit.h"

// item (suv, polygraph, copter, ...) drawn to fill b: body is the main colour, dark the outlines and
// wheels, light the glass and highlights.
void DrawShopItem(cairo_t* cr, const std::string& item, const SBox& b, const SColour& body, const SColour& dark,
                  const SColour& light);
