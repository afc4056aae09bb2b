// The house palette every picture kind draws with: newsprint and ink, tabloid red, scandal yellow and the
// desk blue-grey of the office furniture and the HUD.
#pragma once
#include "media/pictures/generator/draw_kit.h"

namespace house_palette {
inline const SColour kCream = ParseColour("#F2EBDD", {});
inline const SColour kCreamShade = ParseColour("#D9CFBD", {});
inline const SColour kInk = ParseColour("#1E1E24", {});
inline const SColour kRed = ParseColour("#C8102E", {});
inline const SColour kRedDark = ParseColour("#8E0B20", {});
inline const SColour kYellow = ParseColour("#F4C430", {});
inline const SColour kDesk = ParseColour("#3A4A5C", {});
}  // namespace house_palette
