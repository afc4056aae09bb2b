// The office's ten rooms, each a piece standing at the hot spot the office screen tests: drawn into the
// background and, lit, into the frames of its rollover animation.
#pragma once
#include "media/pictures/generator/draw_kit.h"

constexpr int kOfficeRoomCount = 10;

// Room (0..kOfficeRoomCount-1) on a picture whose top-left lies at (ox, oy) on the screen; lit (0..1)
// brightens it and draws the yellow rim, shine (0..1, or below 0 for none) sweeps a light band across it.
void DrawOfficeRoom(cairo_t* cr, int room, double ox, double oy, double lit, double shine);
