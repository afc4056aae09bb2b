// The photo disposal box of the turn results, drawn over the whole screen on the colour key at the
// rectangles the screen tests.
//   newsroom-disposal  (800 x 600 on the key)
#include <string>

#include "media/pictures/generator/button_face.h"
#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {

using namespace house_palette;

// "l,t,r,b" edges included, in screen pixels.
SBox Edges(double l, double t, double r, double b) { return SBox{l, t, r - l + 1, b - t + 1}; }

// The shared look for the box's texts: ink, one line, and never asked to go below 11. The title
// takes a copy and changes its family and colour.
STextLook Look(double size, bool bold, SAlign align = SAlign::Centre) {
  STextLook look;
  look.size = size;
  look.minSize = 11;
  look.bold = bold;
  look.colour = kInk;
  look.align = align;
  look.wrap = false;
  return look;
}

// Everything is placed from the box, with the bin 5 in from each side. The 31 wide box used here
// gives a bin 21 wide, narrowing by 3 on each side, with ribs 5.25 apart.
void Trash(cairo_t* cr, const SBox& b) {
  Panel(cr, b, kTrashLight, 3);
  const double x = b.x + 5, w = b.w - 10;
  Rect(cr, x - 2, b.y + 5, w + 4, 4, kInk);
  Rect(cr, b.x + b.w / 2 - 4, b.y + 2, 8, 3, kInk);
  Poly(cr, {x, b.y + 10, x + w, b.y + 10, x + w - 3, b.y + b.h - 4, x + 3, b.y + b.h - 4}, kTrashDark);
  for (int i = 1; i < 4; ++i) Line(cr, x + i * w / 4, b.y + 13, x + i * w / 4, b.y + b.h - 7, 1.5, kCream);
}

// The spec is ignored: positions are fixed screen pixels and must stay equal to the rectangles the
// screen tests, so moving a drawn control alone would break its clicks.
void DrawDisposal(cairo_t* cr, const SPictureSpec&) {
  const SBox card = Edges(232, 150, 580, 420);
  // The shadow goes first, 6 right and down, so the card hides all but its lower and right rim.
  RoundedRect(cr, SBox{card.x + 6, card.y + 6, card.w, card.h}, 8);
  SetColour(cr, SColour{0, 0, 0, 0.45});
  cairo_fill(cr);
  RoundedRect(cr, card, 8);
  SetColour(cr, kCream);
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Starts 1 inside the card because the outline of 2 reaches that far inwards.
  Rect(cr, card.x + 1, card.y + 1, card.w - 2, 26, kRed);
  STextLook title = Look(16, true);
  title.family = "Liberation Serif";
  title.colour = SColour{1, 1, 1, 1};
  DrawFittedText(cr, "Too many photos: throw one away", SBox{card.x + 8, card.y + 1, card.w - 16, 26}, title);
  // The large photo, the headline area, the figure table.
  Rect(cr, 243, 182, 169, 136, kInk);
  // Inset by 2 on each side, which leaves the ink below showing as a border.
  Rect(cr, 245, 184, 165, 132, kDesk);
  Panel(cr, Edges(417, 180, 557, 250), SColour{1, 1, 1, 1}, 3);
  const char* heads[5] = {"A", "B", "C", "D", "%"};
  // The left and right edges are both included, so column A from 460 to 474 is 15 wide. The
  // headings and the cells share these arrays and stay aligned.
  const double colL[5] = {460, 477, 494, 511, 530};
  const double colR[5] = {474, 491, 508, 525, 550};
  for (int i = 0; i < 5; ++i) {
    DrawFittedText(cr, heads[i], Edges(colL[i], 262, colR[i], 277), Look(12, true));
    // The tops match the Photo and Story rows below; cells 15 high leave a gap of 2 between the
    // rows.
    for (double top : {279.0, 296.0}) Rect(cr, colL[i], top, colR[i] - colL[i] + 1, 15, SColour{1, 1, 1, 1});
  }
  // Right aligned to end at 458, just short of the first column at 460.
  DrawFittedText(cr, "Photo", Edges(414, 279, 458, 293), Look(11, true, SAlign::Right));
  DrawFittedText(cr, "Story", Edges(414, 296, 458, 310), Look(11, true, SAlign::Right));
  // The strip of thumbnails.
  for (int i = 0; i < 5; ++i) Rect(cr, 245 + 63 * i, 321, 60, 49, kDesk);
  Trash(cr, Edges(245, 376, 275, 408));
  SButtonLook look;
  look.colour = kButton;
  DrawButtonFace(cr, Edges(326, 377, 430, 403), "No more photos", look);
  DrawButtonFace(cr, Edges(484, 392, 567, 410), "OK", look);
}

}  // namespace

RV_PICTURE_KIND("newsroom-disposal", DrawDisposal, "the photo disposal box over the screen, on the key");
