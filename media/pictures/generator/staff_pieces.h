// Pieces the newsroom and management kinds both draw: the seeded staff portrait and the outline frame.
#pragma once
#include <string>

#include "media/pictures/generator/draw_kit.h"

// How a portrait is drawn. scale multiplies the fixed sizes (eyes, lines, collar, the face's jitter),
// which are laid out for a 55-pixel-wide face; glassesInset moves the glasses' rims in by that much on
// every side, so that a 1-pixel rim at scale 1 lies on whole pixels.
struct SPortraitStyle {
  double scale = 1;
  double glassesInset = 0;
};

// A staff face filling the picture, every draw taken from seed in the same order at every size: backdrop,
// shoulders, hair, face, glasses or a moustache now and then, and a camera (photographer) or a notebook.
void DrawStaffPortrait(cairo_t* cr, const SPictureSpec& pic, const std::string& seed, const SPortraitStyle& style);

// An outline frame over the whole picture: colour= (red by default) width= (2), and a thin yellow line
// inside it, which lifts the frame off dark and light pictures alike. The inside is left to the key.
void DrawOutlineFrame(cairo_t* cr, const SPictureSpec& pic);
