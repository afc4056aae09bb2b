// Drawing the office's rooms.
#include "media/pictures/generator/office_rooms.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/hud_bar.h"

namespace {
const SColour kInk{0.118, 0.118, 0.141, 1};
const SColour kCream{0.949, 0.922, 0.867, 1};
const SColour kYellow{0.957, 0.769, 0.188, 1};

enum SPieceShape { kDoor, kDesk, kBoard, kCabinet, kShelf };

struct SRoomPiece {
  double l, t, r, b;  // screen pixels, edges included
  SPieceShape shape;
  const char* label;
  const char* icon;
  const char* colour;
};

// By room: shop, staff, legal, freelance, reports, public relations, investigation, expansion, trophies,
// archive. Each piece fills the part of its hot spot that its rollover frames cover.
const SRoomPiece kPieces[10] = {
    {710, 221, 783, 311, kDoor, "SHOP", "cart", "#2F7D5B"},
    {518, 294, 704, 478, kDesk, "STAFF", "people", "#8A5A34"},
    {600, 193, 660, 286, kDoor, "LEGAL", "gavel", "#5A3E7A"},
    {479, 141, 536, 284, kDoor, "FREE-\nLANCE", "notebook", "#3A6FA0"},
    {324, 227, 470, 336, kBoard, "REPORTS", "chart", "#3A4A5C"},
    {137, 154, 206, 310, kDoor, "PUBLIC\nRELA-\nTIONS", "megaphone", "#8E0B20"},
    {161, 318, 309, 459, kDesk, "INVESTIGATE", "magnifier", "#6B4A2E"},
    {27, 161, 129, 278, kBoard, "EXPANSION", "crane", "#2E5E8E"},
    {370, 123, 477, 219, kShelf, "TROPHIES", "trophy", "#7A5A20"},
    {216, 125, 268, 288, kCabinet, "ARCHIVE", "box", "#55606E"},
};

SBox BoxOf(const SRoomPiece& p, double ox, double oy) { return SBox{p.l - ox, p.t - oy, p.r - p.l + 1, p.b - p.t + 1}; }

void LabelPlate(cairo_t* cr, const SBox& plate, const std::string& text) {
  RoundedRect(cr, plate, 3);
  SetColour(cr, kCream);
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  STextLook look;
  look.family = "Liberation Sans Narrow";
  look.bold = true;
  look.size = 13;
  look.minSize = 11;
  look.colour = kInk;
  look.wrap = false;
  DrawFittedText(cr, text, SBox{plate.x + 2, plate.y + 1, plate.w - 4, plate.h - 2}, look);
}

int LineCount(const std::string& text) { return 1 + int(std::count(text.begin(), text.end(), '\n')); }

// One piece at its place; lit (0..1) brightens it and draws the yellow rim, shine (0..1) sweeps a light band.
void DrawPiece(cairo_t* cr, const SRoomPiece& p, double ox, double oy, double lit, double shine) {
  const SBox box = BoxOf(p, ox, oy);
  const SColour base = ParseColour(p.colour, kInk).Lighter(0.28 * lit);
  const std::string label = p.label;
  const double plateH = 15.0 * LineCount(label) + 4;
  cairo_save(cr);
  switch (p.shape) {
    case kDoor: {
      RoundedRect(cr, box, 4);
      SetColour(cr, base);
      cairo_fill(cr);
      const SBox inner{box.x + 5, box.y + 5, box.w - 10, box.h - 5};
      Panel(cr, inner, base.Lighter(0.12), 3);
      Ellipse(cr, inner.x + inner.w - 7, inner.y + inner.h * 0.6, 3, 3, kYellow);
      LabelPlate(cr, SBox{box.x + 3, box.y + 9, box.w - 6, plateH}, label);
      const double side = std::min(box.w - 16, 34.0);
      DrawHudIcon(cr, p.icon, SBox{box.x + (box.w - side) / 2, box.y + 16 + plateH, side, side}, kCream);
      break;
    }
    case kDesk: {
      // A desk top across the upper part with a monitor, legs and a front panel below.
      const double topY = box.y + box.h * 0.42;
      Rect(cr, box.x + 6, topY + 14, 10, box.y + box.h - topY - 14, base.Darker(0.3));
      Rect(cr, box.x + box.w - 16, topY + 14, 10, box.y + box.h - topY - 14, base.Darker(0.3));
      Panel(cr, SBox{box.x, topY, box.w, 16}, base.Lighter(0.1), 3);
      Panel(cr, SBox{box.x + 18, topY + 16, box.w - 36, box.h * 0.34}, base, 2);
      const double mw = std::min(box.w * 0.45, 90.0), mh = topY - box.y - 6;
      Panel(cr, SBox{box.x + (box.w - mw) / 2, box.y + 2, mw, mh}, house_palette::kSlate, 4);
      const double side = std::min(mh - 12, mw - 12);
      DrawHudIcon(cr, p.icon, SBox{box.x + (box.w - side) / 2, box.y + 8, side, side}, kYellow);
      LabelPlate(cr, SBox{box.x + box.w * 0.2, topY + 22, box.w * 0.6, plateH}, label);
      break;
    }
    case kBoard: {
      // A board on an easel: the legs, then the board with its pictogram and label.
      Line(cr, box.x + box.w * 0.25, box.y + box.h * 0.6, box.x + box.w * 0.15, box.y + box.h - 2, 4, base.Darker(0.4));
      Line(cr, box.x + box.w * 0.75, box.y + box.h * 0.6, box.x + box.w * 0.85, box.y + box.h - 2, 4, base.Darker(0.4));
      const SBox board{box.x, box.y, box.w, box.h * 0.72};
      Panel(cr, board, ParseColour("#F7F3EA", kCream).Lighter(0.2 * lit), 3);
      cairo_rectangle(cr, board.x + 1, board.y + 1, board.w - 2, board.h - 2);
      SetColour(cr, base);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      const double side = std::min(board.h - plateH - 14, board.w - 16);
      DrawHudIcon(cr, p.icon, SBox{board.x + (board.w - side) / 2, board.y + 6, side, side}, base);
      LabelPlate(cr, SBox{board.x + 6, board.y + board.h - plateH - 5, board.w - 12, plateH}, label);
      break;
    }
    case kCabinet: {
      Panel(cr, box, base, 3);
      const int drawers = 4;
      const double dh = (box.h - 10) / drawers;
      for (int i = 0; i < drawers; ++i) {
        const SBox drawer{box.x + 4, box.y + 5 + i * dh, box.w - 8, dh - 4};
        Panel(cr, drawer, base.Lighter(0.15), 2);
        Rect(cr, drawer.x + drawer.w / 2 - 6, drawer.y + drawer.h - 9, 12, 3, kInk);
      }
      LabelPlate(cr, SBox{box.x + 2, box.y + 5 + dh * 0.25, box.w - 4, 17}, label);
      const double side = std::min(box.w - 14, dh - 8);
      DrawHudIcon(cr, p.icon, SBox{box.x + (box.w - side) / 2, box.y + 7 + dh, side, side}, kCream);
      break;
    }
    case kShelf: {
      Panel(cr, box, base, 3);
      const SBox glass{box.x + 5, box.y + 5, box.w - 10, box.h - plateH - 14};
      Rect(cr, glass.x, glass.y, glass.w, glass.h, ParseColour("#CFE3EE", kCream).Lighter(0.2 * lit));
      Rect(cr, glass.x, glass.y + glass.h * 0.62, glass.w, 3, base.Darker(0.2));
      const double side = std::min(glass.h * 0.6, 30.0);
      for (int i = 0; i < 3; ++i)
        DrawHudIcon(cr, p.icon, SBox{glass.x + 6 + i * (glass.w - 12 - side) / 2, glass.y + glass.h * 0.62 - side, side, side},
                    i == 1 ? kYellow : ParseColour("#B0B7C0", kCream));
      LabelPlate(cr, SBox{box.x + 6, box.y + box.h - plateH - 5, box.w - 12, plateH}, label);
      break;
    }
  }
  cairo_restore(cr);
  if (lit > 0) {
    // The rim of a lit piece, and the light band sweeping across it.
    RoundedRect(cr, SBox{box.x + 1.5, box.y + 1.5, box.w - 3, box.h - 3}, 4);
    // Opaque, so the rim never blends with the colour key; it thickens as the piece brightens.
    SetColour(cr, kYellow);
    cairo_set_line_width(cr, 1 + 2 * lit);
    cairo_stroke(cr);
  }
  if (shine >= 0 && shine <= 1) {
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
    const double span = box.w + box.h;
    const double x = box.x - box.h + shine * span;
    cairo_move_to(cr, x, box.y + box.h);
    cairo_line_to(cr, x + box.h, box.y);
    cairo_line_to(cr, x + box.h + 14, box.y);
    cairo_line_to(cr, x + 14, box.y + box.h);
    cairo_close_path(cr);
    // Only over what is drawn already: the band never lights up the transparent corners.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    SetColour(cr, SColour{1, 1, 1, 0.35});
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

}  // namespace

void DrawOfficeRoom(cairo_t* cr, int room, double ox, double oy, double lit, double shine) {
  DrawPiece(cr, kPieces[std::clamp(room, 0, kOfficeRoomCount - 1)], ox, oy, lit, shine);
}
