// The office's ten rooms, each standing at the hot spot the office screen tests: seven people, the blueprints,
// the glass archive door and the trophy case, drawn into the background and, lit, into the frames of their
// rollover animations (the people move: they wake, wave, look up, lift what they hold).
#pragma once
#include "media/pictures/generator/draw_kit.h"

constexpr int kOfficeRoomCount = 10;

// The office's wall, floor, window and clock with their grain, for a picture whose top-left lies at (ox, oy).
void DrawOfficeBackdrop(cairo_t* cr, double ox, double oy);
// Room (0..kOfficeRoomCount-1) on a picture whose top-left lies at (ox, oy) on the screen; lit (0..1)
// poses the person (or brightens the furniture) and draws the yellow rim, shine (0..1, or below 0 for none) sweeps a light band across it.
void DrawOfficeRoom(cairo_t* cr, int room, double ox, double oy, double lit, double shine);
