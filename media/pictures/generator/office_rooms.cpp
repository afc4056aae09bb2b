// Drawing the office: its wall and floor, and the ten rooms standing at their hot spots. Seven of them are
// people (the sleeping man at the left desk, the man at the right desk, the lady at the middle desk with the
// dollar sign, the ninja, the freelance in his tie-dye shirt, the lawyer on the back bench and the shopper on
// her bench among her bags); the others are the blueprints, the glass archive door and the trophy case.
#include "media/pictures/generator/office_rooms.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "media/pictures/generator/house_palette.h"

namespace {
using namespace house_palette;

// The rooms' pieces, by room: shop, staff, legal, freelance, reports, public relations, investigation,
// expansion, trophies, archive. Each fills the part of its hot spot that its rollover frames cover.
struct SRoomBox {
  double l, t, r, b;  // screen pixels, edges included
};
constexpr SRoomBox kRoomBoxes[kOfficeRoomCount] = {
    {710, 221, 783, 311}, {518, 294, 704, 478}, {600, 193, 660, 286}, {479, 141, 536, 284},
    {324, 227, 470, 336}, {137, 154, 206, 310}, {161, 318, 309, 459}, {27, 161, 129, 278},
    {370, 123, 477, 219}, {216, 125, 268, 288},
};
enum { kShop, kStaff, kLegal, kFreelance, kReports, kPublicRelations, kInvestigation, kExpansion, kTrophies, kArchive };

SBox BoxOf(const SRoomBox& r, double ox, double oy) { return SBox{r.l - ox, r.t - oy, r.r - r.l + 1, r.b - r.t + 1}; }

STextLook PlateLook(double size, const SColour& colour) {
  STextLook look;
  look.family = "Liberation Sans Narrow";
  look.bold = true;
  look.size = size;
  look.minSize = 11;
  look.colour = colour;
  look.wrap = false;
  return look;
}

void LabelPlate(cairo_t* cr, const SBox& plate, const std::string& text) {
  RoundedRect(cr, plate, 3);
  SetColour(cr, kCream);
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  DrawFittedText(cr, text, SBox{plate.x + 2, plate.y + 1, plate.w - 4, plate.h - 2}, PlateLook(13, kInk));
}

void Outlined(cairo_t* cr, const SColour& fill, double width = 1.5) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Blob(cairo_t* cr, double x, double y, double rx, double ry, const SColour& fill) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  Outlined(cr, fill, 1.2);
}

// A person's parts, in flat shapes with an ink outline.
struct SPersonLook {
  SColour skin, hair, top;
  bool longHair = false;
};

// A head at (x, y) of radius r. look turns the face (-1 left .. 1 right); asleep closes the eyes.
void Head(cairo_t* cr, double x, double y, double r, const SPersonLook& p, double look = 0, bool asleep = false) {
  if (p.longHair) Blob(cr, x, y + r * 0.35, r * 1.12, r * 1.15, p.hair);
  Blob(cr, x, y, r, r * 1.08, p.skin);
  // Hair over the top of the head.
  cairo_new_path(cr);
  cairo_arc(cr, x, y - r * 0.05, r * 1.02, M_PI * 1.05, M_PI * 1.95);
  cairo_close_path(cr);
  Outlined(cr, p.hair, 1.2);
  const double ex = x + look * r * 0.3, ey = y + r * 0.1;
  if (asleep) {
    Line(cr, ex - r * 0.5, ey, ex - r * 0.18, ey, std::max(1.2, r * 0.12), kInk);
    Line(cr, ex + r * 0.18, ey, ex + r * 0.5, ey, std::max(1.2, r * 0.12), kInk);
  } else {
    Ellipse(cr, ex - r * 0.34, ey, r * 0.12, r * 0.14, kInk);
    Ellipse(cr, ex + r * 0.34, ey, r * 0.12, r * 0.14, kInk);
  }
  cairo_new_path(cr);
  cairo_arc(cr, ex, ey + r * 0.3, r * 0.28, M_PI * 0.2, M_PI * 0.8);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, std::max(1.0, r * 0.1));
  cairo_stroke(cr);
}

// A torso from the shoulders (y) down by h, shoulders w wide.
void Torso(cairo_t* cr, double x, double y, double w, double h, const SColour& top) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - w * 0.5, y + h);
  cairo_line_to(cr, x - w * 0.5, y + w * 0.2);
  cairo_curve_to(cr, x - w * 0.5, y, x - w * 0.3, y, x, y);
  cairo_curve_to(cr, x + w * 0.3, y, x + w * 0.5, y, x + w * 0.5, y + w * 0.2);
  cairo_line_to(cr, x + w * 0.5, y + h);
  cairo_close_path(cr);
  Outlined(cr, top);
}

// An arm from the shoulder to the hand, sleeve coloured, with the hand at its end.
void Arm(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const SColour& sleeve, const SColour& skin) {
  Line(cr, x0, y0, x1, y1, width + 2.4, kInk);
  Line(cr, x0, y0, x1, y1, width, sleeve);
  Blob(cr, x1, y1, width * 0.62, width * 0.62, skin);
}

// A desk: its top at y, running over box's width, a front panel and legs; the label on the front.
void Desk(cairo_t* cr, const SBox& b, double top, const SColour& wood, const std::string& label, double plateW) {
  const double legW = std::max(6.0, b.w * 0.06);
  Rect(cr, b.x + 6, top + 12, legW, b.y + b.h - top - 12, wood.Darker(0.35));
  Rect(cr, b.x + b.w - 6 - legW, top + 12, legW, b.y + b.h - top - 12, wood.Darker(0.35));
  Panel(cr, SBox{b.x + 14, top + 12, b.w - 28, (b.y + b.h - top) * 0.55}, wood.Darker(0.08), 2);
  Panel(cr, SBox{b.x, top, b.w, 14}, wood.Lighter(0.1), 3);
  if (!label.empty())
    LabelPlate(cr, SBox{b.x + (b.w - plateW) / 2, top + 18, plateW, 19}, label);
}

// A bench seen from the front: slatted back, seat and legs.
void Bench(cairo_t* cr, double l, double r, double seat, double ground) {
  const SColour wood = kWood.Lighter(0.1);
  for (int i = 0; i < 2; ++i) Rect(cr, l + 2, seat - 26 + i * 9, r - l - 4, 6, wood.Darker(0.1));
  Rect(cr, l + 4, seat - 28, 4, 28, kWalnut);
  Rect(cr, r - 8, seat - 28, 4, 28, kWalnut);
  Rect(cr, l, seat, r - l, 7, wood);
  Rect(cr, l + 4, seat + 7, 4, ground - seat - 7, kWalnut);
  Rect(cr, r - 8, seat + 7, 4, ground - seat - 7, kWalnut);
}

// The Z's of a sleeper, fading as he wakes.
void Snore(cairo_t* cr, double x, double y, double size, double alpha) {
  if (alpha <= 0) return;
  for (int i = 0; i < 3; ++i) {
    STextLook look = PlateLook(size + i * 3, SColour{kCream.r, kCream.g, kCream.b, alpha});
    look.family = "Liberation Sans";
    DrawFittedText(cr, "Z", SBox{x + i * size * 0.8, y - i * size * 0.9, size * 1.4, size * 1.4}, look);
  }
}

// The people, each at its pose: 0 at rest, 1 at the height of the rollover.
void DrawInvestigation(cairo_t* cr, const SBox& b, double pose) {
  // The sleeping man at the left desk: head down on his arms, lifting it and waking as the mouse comes.
  const SPersonLook man{kSkin.Darker(0.05), kHairBrown, kShirtOlive};
  const double top = b.y + b.h * 0.5;
  const double cx = b.x + b.w * 0.45;
  Torso(cr, cx, top - 30 + 10 * (1 - pose), 54, 42, man.top);
  const double headY = top - 12 - 34 * pose;
  // Lamp and papers on the desk.
  Rect(cr, b.x + b.w * 0.72, top - 34, 4, 34, kInk);
  Poly(cr, {b.x + b.w * 0.66, top - 34, b.x + b.w * 0.88, top - 34, b.x + b.w * 0.82, top - 46, b.x + b.w * 0.72, top - 46},
       kRedDark);
  Head(cr, cx + 4 * (1 - pose), headY, 15, man, pose - 0.6, pose < 0.5);
  Arm(cr, cx - 24, top - 22, cx - 6, top - 4, 10, man.top, man.skin);
  Arm(cr, cx + 24, top - 22, cx + 8 + 20 * pose, top - 4 - 18 * pose, 10, man.top, man.skin);
  Desk(cr, b, top, kDeskOak, "INVESTIGATE", 96);
  Snore(cr, cx + 20, b.y + 22, 11, 1 - 1.6 * pose);
}

void DrawStaff(cairo_t* cr, const SBox& b, double pose) {
  // The man at the right desk, a computer beside him: he looks up and waves.
  const SPersonLook man{kSkin, kHairBlack, kNavy};
  const double top = b.y + b.h * 0.52;
  const double cx = b.x + b.w * 0.38;
  // The computer on the right of the desk.
  Panel(cr, SBox{b.x + b.w * 0.62, top - 58, 52, 40}, kSlate, 4);
  Rect(cr, b.x + b.w * 0.62 + 5, top - 53, 42, 28, kDesk.Lighter(0.4));
  Rect(cr, b.x + b.w * 0.62 + 22, top - 18, 8, 18, kSlate);
  Torso(cr, cx, top - 48, 64, 50, man.top);
  Poly(cr, {cx - 5, top - 48, cx + 5, top - 48, cx + 4, top - 20, cx, top - 14, cx - 4, top - 20}, kRed);
  Head(cr, cx, top - 66, 17, man, 0.4 - 0.6 * pose);
  Arm(cr, cx - 28, top - 38, cx - 20, top - 4, 11, man.top, man.skin);
  const double wave = std::sin(pose * M_PI * 2) * 8 * pose;
  Arm(cr, cx + 28, top - 38, cx + 36 + 14 * pose + wave, top - 6 - 64 * pose, 11, man.top, man.skin);
  Desk(cr, b, top, kWood, "STAFF", 80);
}

void DrawReports(cairo_t* cr, const SBox& b, double pose) {
  // The lady at the middle desk with the large dollar sign on it: she looks up and holds up a chart.
  const SPersonLook lady{kSkin.Lighter(0.08), kHairAuburn, kBlousePurple, true};
  const double top = b.y + b.h * 0.55;
  const double cx = b.x + b.w * 0.5;
  Torso(cr, cx, top - 28, 40, 30, lady.top);
  Head(cr, cx, top - 42 + 4 * (1 - pose), 12, lady, 0, false);
  Arm(cr, cx - 18, top - 22, cx - 22, top - 4, 8, lady.top, lady.skin);
  // The chart rises from the desk into her raised hand.
  const double chartY = top - 8 - 26 * pose;
  Arm(cr, cx + 18, top - 22, cx + 30, chartY + 8, 8, lady.top, lady.skin);
  RoundedRect(cr, SBox{cx + 28, chartY - 14, 30, 24}, 2);
  Outlined(cr, kWhite, 1.2);
  for (int i = 0; i < 3; ++i) Rect(cr, cx + 33 + i * 8, chartY + 4 - (i + 1) * 5, 5, (i + 1) * 5, i == 2 ? kRed : kDesk);
  // The desk, its front a big dollar sign.
  const SColour wood = kDeskWalnut;
  Rect(cr, b.x + 6, top + 12, 8, b.y + b.h - top - 12, wood.Darker(0.35));
  Rect(cr, b.x + b.w - 14, top + 12, 8, b.y + b.h - top - 12, wood.Darker(0.35));
  Panel(cr, SBox{b.x + 14, top + 12, b.w - 28, b.y + b.h - top - 14}, wood.Darker(0.08), 2);
  Panel(cr, SBox{b.x, top, b.w, 14}, wood.Lighter(0.1), 3);
  STextLook dollar = PlateLook(40, kGaugeGreen.Lighter(0.35));
  dollar.family = "Liberation Serif";
  dollar.shadow = true;
  DrawFittedText(cr, "$", SBox{b.x + 14, top + 12, b.w - 28, b.y + b.h - top - 14}, dollar);
}

void DrawPublicRelations(cairo_t* cr, const SBox& b, double pose) {
  // The ninja on the left, all in black with a red band: he crouches and draws a throwing star.
  const SColour cloth = kNight.Lighter(0.12);
  const double cx = b.x + b.w * 0.5, ground = b.y + b.h - 4;
  const double dip = 10 * pose;
  // Legs apart, bending.
  Line(cr, cx - 6, ground - 62 + dip, cx - 18, ground, 11, cloth);
  Line(cr, cx + 6, ground - 62 + dip, cx + 18, ground, 11, cloth);
  Torso(cr, cx, ground - 104 + dip, 36, 46, cloth);
  // Hood, the eye slit and the headband with its tails.
  Blob(cr, cx, ground - 116 + dip, 14, 15, cloth);
  Rect(cr, cx - 11, ground - 121 + dip, 22, 7, kSkin);
  Ellipse(cr, cx - 5, ground - 117.5 + dip, 2, 2, kInk);
  Ellipse(cr, cx + 5, ground - 117.5 + dip, 2, 2, kInk);
  Rect(cr, cx - 14, ground - 128 + dip, 28, 4, kRed);
  Line(cr, cx + 12, ground - 126 + dip, cx + 24, ground - 120 + dip + 4 * pose, 3, kRed);
  Line(cr, cx + 12, ground - 126 + dip, cx + 26, ground - 128 + dip, 3, kRed);
  Arm(cr, cx - 15, ground - 96 + dip, cx - 24, ground - 70 + dip, 9, cloth, cloth);
  const double hx = cx + 20 + 4 * pose, hy = ground - 72 + dip - 50 * pose;
  Arm(cr, cx + 15, ground - 96 + dip, hx, hy, 9, cloth, cloth);
  if (pose > 0) {
    // The throwing star in the raised hand.
    cairo_save(cr);
    cairo_translate(cr, hx, hy - 8);
    cairo_rotate(cr, pose * M_PI);
    for (int i = 0; i < 4; ++i) {
      cairo_rotate(cr, M_PI / 2);
      Poly(cr, {-2.5, 0, 2.5, 0, 0, -9}, kLightGrey);
    }
    cairo_restore(cr);
  }
}

void DrawFreelance(cairo_t* cr, const SBox& b, double pose) {
  // The freelance in his tie-dye shirt, standing: he waves his notepad.
  const SPersonLook man{kSkin.Darker(0.15), kHairSandy, kYellow, true};
  const double cx = b.x + b.w * 0.5, ground = b.y + b.h - 4;
  Line(cr, cx - 6, ground - 56, cx - 8, ground, 10, kNavy.Lighter(0.2));
  Line(cr, cx + 6, ground - 56, cx + 8, ground, 10, kNavy.Lighter(0.2));
  // The shirt: rings of colour from a spiral centre, inside the torso's outline.
  cairo_save(cr);
  Torso(cr, cx, ground - 100, 36, 48, kYellow);
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - 17, ground - 99, 34, 46);
  cairo_clip(cr);
  const SColour rings[5] = {kRed, kOrange, kYellow, kGaugeGreen, kBrightBlue};
  for (int i = 5; i >= 1; --i) Ellipse(cr, cx + 3, ground - 76, i * 6.0, i * 5.0, rings[i % 5]);
  cairo_restore(cr);
  Head(cr, cx, ground - 113, 12, man, 0.2 * (1 - pose));
  Arm(cr, cx - 15, ground - 94, cx - 18, ground - 60, 8, kYellow, man.skin);
  const double wave = std::sin(pose * M_PI * 2) * 5;
  const double hx = cx + 16 + 6 * pose + wave, hy = ground - 62 - 58 * pose;
  Arm(cr, cx + 15, ground - 94, hx, hy, 8, kRed, man.skin);
  RoundedRect(cr, SBox{hx - 5, hy - 16, 11, 14}, 1);
  Outlined(cr, kWhite, 1);
}

void DrawLegal(cairo_t* cr, const SBox& b, double pose) {
  // The lawyer on the bench at the back, in a dark suit with his briefcase: he lifts it up.
  const SPersonLook man{kSkin, kHairGrey, kSuit};
  const double ground = b.y + b.h - 3, seat = ground - 26;
  Bench(cr, b.x + 1, b.x + b.w - 1, seat, ground);
  const double cx = b.x + b.w * 0.42;
  // Sitting: thighs forward, shins down.
  Line(cr, cx - 5, seat - 2, cx - 9, ground, 8, man.top);
  Line(cr, cx + 5, seat - 2, cx + 9, ground, 8, man.top);
  Torso(cr, cx, seat - 36, 28, 36, man.top);
  Poly(cr, {cx - 5, seat - 36, cx + 5, seat - 36, cx, seat - 24}, kWhite);
  Line(cr, cx, seat - 33, cx, seat - 18, 3, kRedDark);
  Head(cr, cx, seat - 47, 10, man, 0.5 * pose);
  Arm(cr, cx - 12, seat - 30, cx - 16, seat - 6, 7, man.top, man.skin);
  const double hy = seat - 4 - 30 * pose;
  Arm(cr, cx + 12, seat - 30, cx + 18, hy, 7, man.top, man.skin);
  RoundedRect(cr, SBox{cx + 11, hy + 2, 20, 14}, 2);
  Outlined(cr, kWalnut.Lighter(0.25), 1.2);
  Rect(cr, cx + 18, hy - 1, 6, 3, kInk);
}

void DrawShop(cairo_t* cr, const SBox& b, double pose) {
  // The shopper on her bench among her bags: she lifts one up.
  const SPersonLook lady{kSkin.Darker(0.3), kInk, kBlousePink, true};
  const double ground = b.y + b.h - 3, seat = ground - 28;
  Bench(cr, b.x + 1, b.x + b.w - 1, seat, ground);
  const double cx = b.x + b.w * 0.46;
  Line(cr, cx - 5, seat - 2, cx - 8, ground, 8, kInk.Lighter(0.2));
  Line(cr, cx + 5, seat - 2, cx + 8, ground, 8, kInk.Lighter(0.2));
  Torso(cr, cx, seat - 34, 26, 34, lady.top);
  Head(cr, cx, seat - 44, 10, lady, -0.4 * pose);
  // Bags on the ground and on the seat.
  auto bag = [&](double x, double y, double w, double h, const SColour& c) {
    cairo_new_path(cr);
    cairo_arc(cr, x + w / 2, y, w * 0.25, M_PI, 2 * M_PI);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    RoundedRect(cr, SBox{x, y, w, h}, 1.5);
    Outlined(cr, c, 1.2);
  };
  bag(b.x + 3, ground - 20, 15, 18, kYellow);
  bag(b.x + b.w - 19, ground - 22, 16, 20, kGaugeGreen);
  bag(b.x + b.w - 22, seat - 16, 14, 16, kRed);
  Arm(cr, cx - 11, seat - 28, cx - 16, seat - 6, 7, lady.top, lady.skin);
  const double hy = seat - 6 - 30 * pose;
  Arm(cr, cx + 11, seat - 28, cx + 17, hy, 7, lady.top, lady.skin);
  bag(cx + 10, hy + 4, 14, 16, kBrightBlue);
}

// The blueprints on their easel.
void DrawExpansion(cairo_t* cr, const SBox& b, double lit) {
  const SColour leg = kWalnut.Lighter(0.2);
  Line(cr, b.x + b.w * 0.25, b.y + b.h * 0.6, b.x + b.w * 0.15, b.y + b.h - 2, 4, leg);
  Line(cr, b.x + b.w * 0.75, b.y + b.h * 0.6, b.x + b.w * 0.85, b.y + b.h - 2, 4, leg);
  const SBox sheet{b.x, b.y, b.w, b.h * 0.74};
  const SColour blue = kBlueprint.Lighter(0.2 * lit);
  Panel(cr, sheet, blue, 2);
  const SColour chalk{0.92, 0.95, 1, 1};
  for (int i = 1; i < 8; ++i) Rect(cr, sheet.x + i * sheet.w / 8, sheet.y + 2, 0.7, sheet.h - 4, SColour{1, 1, 1, 0.25});
  for (int i = 1; i < 6; ++i) Rect(cr, sheet.x + 2, sheet.y + i * sheet.h / 6, sheet.w - 4, 0.7, SColour{1, 1, 1, 0.25});
  // A building in outline: floors, windows and a roof; a rolled plan in the corner.
  const double bx = sheet.x + sheet.w * 0.18, bw = sheet.w * 0.5, by = sheet.y + sheet.h * 0.2, bh = sheet.h * 0.58;
  cairo_rectangle(cr, bx, by, bw, bh);
  SetColour(cr, chalk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_move_to(cr, bx - 3, by);
  cairo_line_to(cr, bx + bw / 2, by - sheet.h * 0.12);
  cairo_line_to(cr, bx + bw + 3, by);
  cairo_stroke(cr);
  for (int f = 0; f < 3; ++f)
    for (int w = 0; w < 3; ++w) {
      cairo_rectangle(cr, bx + 5 + w * (bw - 10) / 3, by + 5 + f * bh / 3, (bw - 10) / 3 - 4, bh / 3 - 9);
      cairo_stroke(cr);
    }
  Line(cr, sheet.x + sheet.w * 0.78, sheet.y + sheet.h * 0.2, sheet.x + sheet.w * 0.78, sheet.y + sheet.h * 0.78, 1.2, chalk);
  Line(cr, sheet.x + sheet.w * 0.72, sheet.y + sheet.h * 0.78, sheet.x + sheet.w * 0.84, sheet.y + sheet.h * 0.78, 1.2, chalk);
  STextLook look = PlateLook(11, kWhite);
  DrawFittedText(cr, "EXPANSION", SBox{sheet.x + 4, sheet.y + sheet.h - 15, sheet.w - 8, 13}, look);
}

// The trophy case: a wooden cabinet with glass doors and cups on its shelf.
void DrawTrophies(cairo_t* cr, const SBox& b, double lit) {
  const SColour base = kCaseWood.Lighter(0.28 * lit);
  Panel(cr, b, base, 3);
  const double plateH = 19;
  const SBox glass{b.x + 5, b.y + 5, b.w - 10, b.h - plateH - 14};
  Rect(cr, glass.x, glass.y, glass.w, glass.h, kCaseGlass.Lighter(0.2 * lit));
  const double shelf = glass.y + glass.h * 0.78;
  Rect(cr, glass.x, shelf, glass.w, 3, base.Darker(0.2));
  const SColour metals[3] = {kShelfSilver, kShelfGold, kShelfBronze};
  for (int i = 0; i < 3; ++i) {
    const double cx = glass.x + glass.w * (0.2 + 0.3 * i), s = i == 1 ? 1.2 : 1.0;
    const SColour m = metals[i];
    Rect(cr, cx - 7 * s, shelf - 5 * s, 14 * s, 5 * s, kWalnut);
    Rect(cr, cx - 2 * s, shelf - 13 * s, 4 * s, 8 * s, m.Darker(0.15));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 10 * s, shelf - 30 * s);
    cairo_curve_to(cr, cx - 10 * s, shelf - 14 * s, cx + 10 * s, shelf - 14 * s, cx + 10 * s, shelf - 30 * s);
    cairo_close_path(cr);
    Outlined(cr, m, 1);
    Ellipse(cr, cx - 4 * s, shelf - 25 * s, 1.6 * s, 3 * s, SColour{1, 1, 1, 0.7});
  }
  // The glass doors' frame and a glint.
  Rect(cr, glass.x + glass.w / 2 - 1, glass.y, 2, glass.h, base.Darker(0.1));
  Line(cr, glass.x + 6, glass.y + glass.h * 0.5, glass.x + 16, glass.y + 6, 2, SColour{1, 1, 1, 0.6});
  LabelPlate(cr, SBox{b.x + 6, b.y + b.h - plateH - 5, b.w - 12, plateH}, "TROPHIES");
}

// The archive's glass door, its name on the glass and the shelves of old issues behind it.
void DrawArchive(cairo_t* cr, const SBox& b, double lit) {
  const SColour frame = kArchiveFrame.Lighter(0.28 * lit);
  RoundedRect(cr, b, 3);
  Outlined(cr, frame, 1.5);
  const SBox glass{b.x + 6, b.y + 6, b.w - 12, b.h - 12};
  Rect(cr, glass.x, glass.y, glass.w, glass.h, kArchiveGlass.Lighter(0.15 + 0.2 * lit));
  // Shelves and boxes seen through the glass.
  for (int i = 0; i < 4; ++i) {
    const double y = glass.y + 44 + i * 28;
    Rect(cr, glass.x, y, glass.w, 2, SColour{0.2, 0.28, 0.36, 0.6});
    for (int k = 0; k < 3; ++k)
      Rect(cr, glass.x + 3 + k * (glass.w - 6) / 3, y - 12, (glass.w - 6) / 3 - 3, 12,
           SColour{0.35, 0.3, 0.25, 0.45});
  }
  // Glints across the glass.
  Line(cr, glass.x + 4, glass.y + 60, glass.x + glass.w - 6, glass.y + 30, 3, SColour{1, 1, 1, 0.5});
  Line(cr, glass.x + 4, glass.y + 74, glass.x + glass.w - 10, glass.y + 48, 1.5, SColour{1, 1, 1, 0.4});
  // The name painted on the glass, and the handle.
  Rect(cr, glass.x, glass.y + 10, glass.w, 20, SColour{kInk.r, kInk.g, kInk.b, 0.75});
  DrawFittedText(cr, "ARCHIVES", SBox{glass.x + 1, glass.y + 10, glass.w - 2, 20}, PlateLook(12, kYellow));
  Rect(cr, glass.x + glass.w - 7, glass.y + glass.h * 0.55, 4, 22, kLightGrey.Darker(0.2));
}

bool IsPerson(int room) { return room != kExpansion && room != kTrophies && room != kArchive; }

void DrawPiece(cairo_t* cr, int room, const SBox& box, double lit) {
  cairo_save(cr);
  switch (room) {
    case kShop: DrawShop(cr, box, lit); break;
    case kStaff: DrawStaff(cr, box, lit); break;
    case kLegal: DrawLegal(cr, box, lit); break;
    case kFreelance: DrawFreelance(cr, box, lit); break;
    case kReports: DrawReports(cr, box, lit); break;
    case kPublicRelations: DrawPublicRelations(cr, box, lit); break;
    case kInvestigation: DrawInvestigation(cr, box, lit); break;
    case kExpansion: DrawExpansion(cr, box, lit); break;
    case kTrophies: DrawTrophies(cr, box, lit); break;
    default: DrawArchive(cr, box, lit); break;
  }
  cairo_restore(cr);
}

// Wall, skirting, floor, the window on the town and the clock, with the paper grain, on a full-size
// picture, so that a room's frames repaint exactly the background behind their person.
cairo_surface_t* Backdrop() {
  static cairo_surface_t* surface = nullptr;
  if (surface) return surface;
  surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 600);
  cairo_t* cr = cairo_create(surface);
  const double w = 800;
  FillVertical(cr, SBox{0, 0, w, 300}, kOfficeWallTop, kOfficeWallBottom);
  FillVertical(cr, SBox{0, 300, w, 300}, kOfficeFloorTop, kOfficeFloorBottom);
  for (int i = 0; i < 12; ++i) Line(cr, i * 80.0 - 40, 515, i * 80.0 + 20, 300, 1, kOfficeFloorLine);
  Rect(cr, 0, 296, w, 6, kSlateBlue);
  Rect(cr, 290, 60, 66, 52, kOfficeWindow);
  for (int i = 0; i < 5; ++i) Rect(cr, 294 + i * 12.0, 86 - (i % 3) * 8.0, 9, 26 + (i % 3) * 8.0, kOfficeTown);
  cairo_rectangle(cr, 290, 60, 66, 52);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  Ellipse(cr, 580, 100, 20, 20, kCream);
  cairo_arc(cr, 580, 100, 20, 0, 2 * M_PI);
  cairo_stroke(cr);
  Line(cr, 580, 100, 580, 86, 3, kInk);
  Line(cr, 580, 100, 590, 104, 3, kInk);
  Grain(cr, 800, 600, "office backdrop", 0.03);
  cairo_destroy(cr);
  return surface;
}

}  // namespace

void DrawOfficeBackdrop(cairo_t* cr, double ox, double oy) {
  cairo_save(cr);
  cairo_set_source_surface(cr, Backdrop(), -ox, -oy);
  cairo_paint(cr);
  cairo_restore(cr);
}

void DrawOfficeRoom(cairo_t* cr, int room, double ox, double oy, double lit, double shine) {
  room = std::clamp(room, 0, kOfficeRoomCount - 1);
  const SBox box = BoxOf(kRoomBoxes[room], ox, oy);
  if (lit > 0) {
    // A lit frame repaints the room's whole place, so the person's resting pose never shows behind it.
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
    DrawOfficeBackdrop(cr, ox, oy);
    cairo_restore(cr);
  }
  DrawPiece(cr, room, box, lit);
  if (lit > 0) {
    // The rim of a lit room; it thickens as the room brightens. Opaque, so it never blends with the key.
    RoundedRect(cr, SBox{box.x + 1.5, box.y + 1.5, box.w - 3, box.h - 3}, 4);
    SetColour(cr, kYellow);
    cairo_set_line_width(cr, 1 + 2 * lit);
    cairo_stroke(cr);
  }
  if (!IsPerson(room) && shine >= 0 && shine <= 1) {
    // A light band sweeping across the furniture, only over what is drawn already.
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
    const double x = box.x - box.h + shine * (box.w + box.h);
    cairo_move_to(cr, x, box.y + box.h);
    cairo_line_to(cr, x + box.h, box.y);
    cairo_line_to(cr, x + box.h + 14, box.y);
    cairo_line_to(cr, x + 14, box.y + box.h);
    cairo_close_path(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    SetColour(cr, SColour{1, 1, 1, 0.35});
    cairo_fill(cr);
    cairo_restore(cr);
  }
}
