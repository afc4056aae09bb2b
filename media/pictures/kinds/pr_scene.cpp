// The public relations acts as short silhouette scenes: a spy creeping up to a rival's lit window and
// photographing its secrets (espionage), or a prowler setting a rival's press on fire (sabotage).
//   scene=espionage|sabotage  t=0..1 (the moment of the act; the idle pictures use t=0)
#include <algorithm>
#include <cmath>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"

namespace {
using namespace house_palette;

// A figure in hat and coat, feet at (x, ground), height h, stride phase p (radians).
void Figure(cairo_t* cr, double x, double ground, double h, double p, bool carrying) {
  const double legSwing = std::sin(p) * h * 0.12;
  Line(cr, x, ground - h * 0.45, x - legSwing, ground, h * 0.09, kNight);
  Line(cr, x, ground - h * 0.45, x + legSwing, ground, h * 0.09, kNight);
  Poly(cr, {x - h * 0.16, ground - h * 0.4, x + h * 0.16, ground - h * 0.4, x + h * 0.11, ground - h * 0.82, x - h * 0.11,
            ground - h * 0.82},
       kNight);
  Ellipse(cr, x, ground - h * 0.89, h * 0.08, h * 0.09, kNight);
  Rect(cr, x - h * 0.14, ground - h * 0.97, h * 0.28, h * 0.03, kNight);
  Rect(cr, x - h * 0.08, ground - h * 1.05, h * 0.16, h * 0.09, kNight);
  if (carrying) Rect(cr, x + h * 0.14, ground - h * 0.55, h * 0.12, h * 0.16, kRedDark);
}

void Espionage(cairo_t* cr, double w, double h, double t) {
  FillVertical(cr, SBox{0, 0, w, h}, kNightSkyTop, kNightSkyBottom);
  Ellipse(cr, w * 0.18, h * 0.13, 14, 14, kCream);
  const double ground = h * 0.86;
  // The rival paper's building, one window lit.
  Rect(cr, w * 0.55, h * 0.18, w * 0.42, ground - h * 0.18, kNightWall);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) {
      const bool lit = row == 2 && col == 0;
      Rect(cr, w * (0.6 + col * 0.12), h * (0.25 + row * 0.13), w * 0.08, h * 0.08,
           lit ? kYellow : kDesk);
    }
  Rect(cr, 0, ground, w, h - ground, kInk);
  // The spy walks up (t < 0.55), photographs (flash around 0.65 to 0.8), then slips away.
  double x;
  if (t < 0.55) x = w * (0.08 + 0.42 * t / 0.55);
  else if (t < 0.8) x = w * 0.5;
  else x = w * (0.5 - 0.6 * (t - 0.8) / 0.2);
  Figure(cr, x, ground, h * 0.42, t * 40, false);
  if (t >= 0.55 && t < 0.8) {
    Rect(cr, x + h * 0.05, ground - h * 0.36, h * 0.07, h * 0.05, kNight);  // the camera raised
    if (t > 0.64 && t < 0.74) {
      cairo_save(cr);
      cairo_pattern_t* flash = cairo_pattern_create_radial(x + h * 0.09, ground - h * 0.34, 2, x + h * 0.09, ground - h * 0.34, w * 0.5);
      cairo_pattern_add_color_stop_rgba(flash, 0, 1, 1, 1, 0.95);
      cairo_pattern_add_color_stop_rgba(flash, 1, 1, 1, 1, 0);
      cairo_set_source(cr, flash);
      cairo_paint(cr);
      cairo_pattern_destroy(flash);
      cairo_restore(cr);
    }
  }
}

void Sabotage(cairo_t* cr, double w, double h, double t) {
  FillVertical(cr, SBox{0, 0, w, h}, kDuskTop, kDuskBottom);
  const double ground = h * 0.86;
  // The rival's press hall with its sign.
  Rect(cr, w * 0.45, h * 0.35, w * 0.5, ground - h * 0.35, kPressHall);
  Poly(cr, {w * 0.43, h * 0.36, w * 0.7, h * 0.22, w * 0.97, h * 0.36}, kPressRoof);
  Rect(cr, w * 0.52, h * 0.42, w * 0.36, h * 0.08, kRed);
  STextLook look;
  look.bold = true;
  look.size = 14;
  look.colour = kCream;
  look.wrap = false;
  DrawFittedText(cr, "PRESS", SBox{w * 0.52, h * 0.42, w * 0.36, h * 0.08}, look);
  Rect(cr, 0, ground, w, h - ground, kInk);
  // The prowler runs up with a can (t < 0.45), then flees while the fire grows.
  const double x = t < 0.45 ? w * (0.06 + 0.34 * t / 0.45) : w * (0.4 - 0.5 * (t - 0.45) / 0.55);
  Figure(cr, x, ground, h * 0.4, t * 45, t < 0.45);
  if (t >= 0.45) {
    const double grow = std::min(1.0, (t - 0.45) / 0.45);
    SSeededRandom random("sabotage fire");
    for (int i = 0; i < 14; ++i) {
      const double fx = w * (0.5 + 0.42 * random.Unit());
      const double size = (10 + 28 * random.Unit()) * grow;
      const double flicker = 0.7 + 0.3 * std::sin(t * 60 + i);
      Ellipse(cr, fx, ground - size * 0.6, size * 0.45, size * flicker, i % 3 ? kYellow : kRed);
      Ellipse(cr, fx, ground - size * 1.4 - 40 * grow, size * 0.6, size * 0.4, SColour{0.2, 0.2, 0.22, 0.5 * grow});
    }
  }
}

void DrawPrScene(cairo_t* cr, const SPictureSpec& pic) {
  const double t = std::clamp(pic.GetNumber("t", 0), 0.0, 1.0);
  if (pic.Get("scene") == "sabotage") Sabotage(cr, pic.width, pic.height, t);
  else Espionage(cr, pic.width, pic.height, t);
  Frame(cr, pic.width, pic.height, kInk);
}
}  // namespace

RV_PICTURE_KIND("pr-scene", DrawPrScene, "scene=espionage|sabotage t=0..1: a public relations act");
