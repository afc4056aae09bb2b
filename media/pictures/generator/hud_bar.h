// The HUD bar along the bottom of the in-game screens: a dark desk edge with its icon buttons, the next-turn
// button, the two gauges and the readout panels, all at the rectangles the screens test. Backgrounds draw the
// bar (screen kind, hud=1) and the rollover pictures draw one button lit (hud-button kind), from the same code.
#pragma once
#include <string>

#include "media/pictures/generator/draw_kit.h"

// One of the bar's pictograms, drawn to fit box: computer, notebook, crown, face, gear, box, magnifier, people,
// chart, trophy, arrow, cart, crane, gavel, megaphone, pen, checklist, cap.
void DrawHudIcon(cairo_t* cr, const std::string& icon, const SBox& box, const SColour& ink);
// A HUD button face at box: a rounded plate with the icon (and label, when given); lit draws the rollover.
void DrawHudButton(cairo_t* cr, const SBox& box, const std::string& icon, const std::string& label, bool lit);
// The whole bar on an 800 x 600 picture whose top-left lies at (originX, originY) on the screen.
void DrawHudBar(cairo_t* cr, double originX, double originY);
