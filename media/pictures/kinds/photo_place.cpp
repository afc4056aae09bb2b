// The background layer of a lead's photo: a place seen as a snapshot, sky, ground and a landmark.
//   scene=<one of the scenes below> sky=#RRGGBB ground=#RRGGBB accent=#RRGGBB
// Drawn in the 165 x 132 frame of a large photo and scaled to any size, so "<name> sm" is the same view.
#include <cmath>
#include <functional>
#include <map>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/picture_kind.h"

namespace {

// Paints the bottom layer of a composed photo as flat cairo shapes in a fixed frame of 165 by 132
// units. DrawPhotoPlace scales that frame to the requested pixels, packs the context, three
// colours and a seeded generator into an SScene, and looks the scene name up in the table returned
// by Scenes. The chosen lambda paints from back to front, usually Sky, then Ground, then the
// landmark, because later shapes cover earlier ones. Skyline, Windows and Stars draw from the same
// generator as the scene itself, so one draw more or less shifts the random detail that follows
// it. Grain goes on last, in pixels.
constexpr double kW = 165, kH = 132;

// Needs an empty path on entry: cairo_arc would otherwise join its start to the current point with
// a line. cairo_fill clears the path again, so calls can follow one another.
void Disc(cairo_t* cr, double x, double y, double r, const SColour& c) {
  SetColour(cr, c);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_fill(cr);
}

// Runs one unit past the horizon so that no seam shows when scaling puts the horizon between two
// pixels. Ground has to be painted afterwards to cover that extra strip.
void Sky(cairo_t* cr, const SColour& sky, double horizon) {
  FillVertical(cr, SBox{0, 0, kW, horizon + 1}, sky.Darker(0.15), sky.Lighter(0.35));
}

// The height is whatever remains below the horizon, so a horizon of 100 leaves a strip of 32 that
// ends exactly at the frame's bottom edge.
void Ground(cairo_t* cr, const SColour& ground, double horizon) {
  FillVertical(cr, SBox{0, horizon, kW, kH - horizon}, ground.Lighter(0.1), ground.Darker(0.3));
}

// Scatters over the full height of the frame, so a scene with ground paints it afterwards to hide
// the low stars. Each star takes four draws: two for position, one for radius and one for opacity.
void Stars(cairo_t* cr, SSeededRandom& rnd, int n) {
  for (int i = 0; i < n; ++i) Disc(cr, rnd.Range(0, kW), rnd.Range(0, kH), rnd.Range(0.3, 1.0), SColour{1, 1, 1, rnd.Range(0.4, 1)});
}

// Lays a grid of 2 x 3 panes, 5 apart across and 6 apart down, and stops before a pane would touch
// the far edge. A building 10 wide and 15 high gets columns at x + 2 and x + 7 and rows at y + 3
// and y + 9. A draw is spent on each pane, lit or not, so the building's size decides how far the
// generator moves on.
void Windows(cairo_t* cr, double x, double y, double w, double h, SSeededRandom& rnd, const SColour& lit) {
  for (double wy = y + 3; wy + 3 < y + h; wy += 6)
    for (double wx = x + 2; wx + 2 < x + w; wx += 5)
      if (rnd.Unit() < 0.6) Rect(cr, wx, wy, 2, 3, lit);
}

// Starts at -4 so that the left edge of the frame is covered. The step to the next building is
// drawn separately from the width, so neighbours may overlap or leave a gap. Callers pass a
// horizon 2 units below the one given to Ground, which sinks the bases into the ground, and a
// value of tall above 15, the lower bound of the height.
void Skyline(cairo_t* cr, SSeededRandom& rnd, double horizon, const SColour& c, double tall) {
  for (double x = -4; x < kW; x += rnd.Range(10, 20)) {
    double w = rnd.Range(10, 22), h = rnd.Range(15, tall);
    SColour tone = c.Mix(SColour{0.2, 0.2, 0.25, 1}, rnd.Range(0, 0.4));
    Rect(cr, x, horizon - h, w, h, tone);
    Windows(cr, x, horizon - h, w, h, rnd, SColour{1, 0.95, 0.6, 0.8});
  }
}

// Sizes follow from h, measured up from base. With h = 50 the trunk is 20 high and the main crown
// spans 15 to 45 above the base, so it hides the top of the trunk and the tree ends at 0.9 of h.
void Tree(cairo_t* cr, double x, double base, double h, const SColour& leaf) {
  Rect(cr, x - 1.5, base - h * 0.4, 3, h * 0.4, SColour{0.4, 0.26, 0.13, 1});
  Disc(cr, x, base - h * 0.6, h * 0.3, leaf);
  Disc(cr, x - h * 0.15, base - h * 0.5, h * 0.22, leaf.Darker(0.1));
}

// The trunk curve ends at (x + 8, base - h), and the fronds start from that same point, so the two
// must be changed together.
void Palm(cairo_t* cr, double x, double base, double h) {
  SetColour(cr, SColour{0.45, 0.3, 0.15, 1});
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, x, base);
  cairo_curve_to(cr, x + 4, base - h * 0.5, x + 2, base - h * 0.8, x + 8, base - h);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    // The angles run from -2.8 to 0 in steps of 0.7. As y grows downwards, negative angles point
    // up, which fans the fronds from left over the top to right. The + 6 and + 8 below pull the
    // tips down: the last frond, at angle 0, ends 6 units under the crown.
    double a = -2.8 + i * 0.7;
    Poly(cr, {x + 8, base - h, x + 8 + 18 * std::cos(a), base - h + 18 * std::sin(a) + 6,
              x + 8 + 14 * std::cos(a + 0.2), base - h + 14 * std::sin(a + 0.2) + 8},
         SColour{0.15, 0.55, 0.2, 1});
  }
}

void House(cairo_t* cr, double x, double base, double w, const SColour& wall) {
  Rect(cr, x, base - w * 0.6, w, w * 0.6, wall);
  Poly(cr, {x - 3, base - w * 0.6, x + w / 2, base - w * 1.05, x + w + 3, base - w * 0.6}, SColour{0.55, 0.2, 0.15, 1});
  Rect(cr, x + w * 0.4, base - w * 0.3, w * 0.2, w * 0.3, SColour{0.35, 0.22, 0.12, 1});
  Rect(cr, x + w * 0.1, base - w * 0.5, w * 0.2, w * 0.15, SColour{0.7, 0.85, 1, 1});
}

// Bundles what a scene lambda needs. It is filled by position in DrawPhotoPlace, so the member
// order matters, and rnd refers to a local there, so an SScene must not outlive that call.
struct SScene {
  cairo_t* cr;
  SColour sky, ground, accent;
  SSeededRandom& rnd;
};

using SSceneDraw = std::function<void(SScene&)>;

// The table is built on the first call and then shared, unchanged, by later ones. The lambdas
// capture nothing and work purely on the SScene they are given. Keys must be unique, since a map
// keeps just one entry per key, and "studio" must stay because DrawPhotoPlace falls back to it.
const std::map<std::string, SSceneDraw>& Scenes() {
  static const std::map<std::string, SSceneDraw> scenes = {
      {"tower", [](SScene& s) {  // a lattice tower over a river city
         Sky(s.cr, s.sky, 100); Ground(s.cr, s.ground, 100);
         Skyline(s.cr, s.rnd, 102, SColour{0.75, 0.7, 0.62, 1}, 22);
         SColour iron = s.accent;
         // One outline makes both the spire and the legs: it climbs to the tip at (82, 8), comes
         // down the right side, then cuts back up to (82, 55) so that the sky and city show
         // between the feet.
         Poly(s.cr, {60, 102, 78, 30, 82, 8, 86, 30, 104, 102, 96, 102, 82, 55, 68, 102}, iron);
         // The bars match the outline's width at their height. At y = 70 the iron spans 68 to 96,
         // so a bar from 66 to 98 overhangs by 2 on each side.
         Rect(s.cr, 66, 70, 32, 3, iron); Rect(s.cr, 74, 45, 16, 2, iron);
       }},
      {"clocktower", [](SScene& s) {
         Sky(s.cr, s.sky, 104); Ground(s.cr, s.ground, 104);
         Skyline(s.cr, s.rnd, 106, SColour{0.6, 0.55, 0.45, 1}, 30);
         Rect(s.cr, 92, 20, 18, 86, s.accent);
         Poly(s.cr, {90, 20, 101, 2, 112, 20}, s.accent.Darker(0.3));
         Disc(s.cr, 101, 32, 6, SColour{0.95, 0.92, 0.8, 1});
         SetColour(s.cr, SColour{0, 0, 0, 1}); cairo_set_line_width(s.cr, 1);
         // The second move_to returns to the centre, so the hands are separate strokes: 4 units up
         // and 3 units right, which reads as three o'clock.
         cairo_move_to(s.cr, 101, 32); cairo_line_to(s.cr, 101, 28); cairo_move_to(s.cr, 101, 32); cairo_line_to(s.cr, 104, 32); cairo_stroke(s.cr);
       }},
      {"skyline", [](SScene& s) {
         Sky(s.cr, s.sky, 108); Ground(s.cr, s.ground, 108);
         // With the base at 110 and heights up to 95, the tallest roofs reach y = 15 and stay
         // inside the frame.
         Skyline(s.cr, s.rnd, 110, s.accent, 95);
       }},
      {"bridge", [](SScene& s) {
         // The ground area is water here, in a fixed blue. The ground colour from the spec goes to
         // the headland drawn next.
         Sky(s.cr, s.sky, 90); Ground(s.cr, SColour{0.2, 0.4, 0.6, 1}, 90);
         Poly(s.cr, {0, 92, 40, 82, 70, 92}, s.ground);
         SColour red = s.accent;
         Rect(s.cr, 40, 20, 6, 80, red); Rect(s.cr, 118, 20, 6, 80, red);
         Rect(s.cr, 0, 78, kW, 4, red);
         SetColour(s.cr, red); cairo_set_line_width(s.cr, 1.5);
         // The cable is one path of three curves meeting at 43 and 121, the middles of the two
         // 6-wide towers. The control points at y = 70 give a sag of (22 + 3 * 70 + 3 * 70 + 22) /
         // 8 = 58 at midspan, clear of the deck at 78.
         cairo_move_to(s.cr, 0, 60); cairo_curve_to(s.cr, 20, 60, 30, 22, 43, 22);
         cairo_curve_to(s.cr, 70, 70, 95, 70, 121, 22); cairo_curve_to(s.cr, 135, 22, 150, 60, kW, 60);
         cairo_stroke(s.cr);
       }},
      {"arch", [](SScene& s) {
         Sky(s.cr, s.sky, 105); Ground(s.cr, s.ground, 105);
         Skyline(s.cr, s.rnd, 107, SColour{0.55, 0.55, 0.6, 1}, 28);
         SetColour(s.cr, s.accent); cairo_set_line_width(s.cr, 7);
         // The control points lie above the frame, but the curve does not reach them: its crown is
         // at (108 - 30 - 30 + 108) / 8 = 19.5, and half the line width of 7 puts the outer edge
         // at 16.
         cairo_move_to(s.cr, 40, 108); cairo_curve_to(s.cr, 55, -10, 110, -10, 125, 108); cairo_stroke(s.cr);
       }},
      {"pagoda", [](SScene& s) {
         Sky(s.cr, s.sky, 100); Ground(s.cr, s.ground, 100);
         Poly(s.cr, {0, 100, 40, 40, 60, 35, 100, 100}, SColour{0.55, 0.6, 0.75, 1});
         Poly(s.cr, {38, 43, 40, 40, 50, 36, 58, 38, 62, 45, 50, 42}, SColour{1, 1, 1, 1});
         // Builds from the bottom tier up, so each wall covers the peak of the roof beneath it.
         // Tiers rise by 18 and narrow by 7: w goes from 40 to 19, and the last roof peaks at y =
         // 21.
         for (int i = 0; i < 4; ++i) {
           double y = 95 - i * 18, w = 40 - i * 7;
           Rect(s.cr, 115 - w / 2 + 4, y - 12, w - 8, 12, s.accent.Darker(0.2));
           Poly(s.cr, {115 - w / 2 - 4, y - 10, 115, y - 20, 115 + w / 2 + 4, y - 10}, s.accent);
         }
       }},
      {"leaning", [](SScene& s) {
         Sky(s.cr, s.sky, 108); Ground(s.cr, s.ground, 108);
         // Moves the origin to the foot of the tower and tilts about it by 0.09 radians, roughly
         // five degrees to the right. The storeys below can then be laid out as if upright, with
         // negative y going up.
         cairo_save(s.cr); cairo_translate(s.cr, 95, 110); cairo_rotate(s.cr, 0.09);
         for (int i = 0; i < 7; ++i) {
           // A storey is 11 high on a pitch of 12, which leaves a thin gap between floors. The
           // shade deepens by 0.05 per floor.
           Rect(s.cr, -13, -12 - i * 12, 26, 11, s.accent.Darker(0.05 * i));
           for (int c = 0; c < 5; ++c) Rect(s.cr, -11 + c * 5, -10 - i * 12, 2, 7, s.accent.Darker(0.35));
         }
         cairo_restore(s.cr);
       }},
      {"dome", [](SScene& s) {
         Sky(s.cr, s.sky, 110); Ground(s.cr, s.ground, 110);
         Rect(s.cr, 30, 70, 105, 40, s.accent);
         for (int i = 0; i < 9; ++i) Rect(s.cr, 34 + i * 11.5, 74, 4, 32, s.accent.Darker(0.2));
         Rect(s.cr, 62, 52, 42, 18, s.accent);
         // An arc from pi to 2 pi runs over the top because y grows downwards, and cairo_fill
         // closes it with a straight base. Other scenes use the same trick for half discs. The
         // dome tops out at y = 32, so the lantern, which ends at 34, sits 2 units into it.
         SetColour(s.cr, s.accent.Lighter(0.1)); cairo_arc(s.cr, 83, 52, 20, M_PI, 2 * M_PI); cairo_fill(s.cr);
         Rect(s.cr, 81, 22, 4, 12, s.accent);
       }},
      {"runway", [](SScene& s) {
         Sky(s.cr, s.sky, 92); Ground(s.cr, s.ground, 92);
         Poly(s.cr, {60, 92, 100, 92, 165, 132, 0, 132}, SColour{0.3, 0.3, 0.32, 1});
         // Dashes grow from 4 to 10 units wide as they come nearer, to match the widening runway.
         for (int i = 0; i < 4; ++i) Rect(s.cr, 78 - i * 2, 96 + i * 9, 4 + i * 2, 5, SColour{1, 1, 1, 1});
         Rect(s.cr, 130, 40, 8, 52, SColour{0.8, 0.8, 0.78, 1});
         Rect(s.cr, 124, 32, 20, 10, SColour{0.3, 0.5, 0.6, 1});
         Rect(s.cr, 5, 70, 45, 22, SColour{0.75, 0.75, 0.8, 1});
       }},
      {"church", [](SScene& s) {
         Sky(s.cr, s.sky, 106); Ground(s.cr, s.ground, 106);
         Rect(s.cr, 35, 60, 70, 48, s.accent);
         Poly(s.cr, {30, 62, 70, 35, 110, 62}, s.accent.Darker(0.35));
         // Drawn after the nave and its roof so that the bell tower hides the right-hand eave,
         // which runs on to x = 110.
         Rect(s.cr, 100, 35, 20, 73, s.accent);
         Poly(s.cr, {98, 36, 110, 0, 122, 36}, s.accent.Darker(0.35));
         Rect(s.cr, 63, 80, 14, 28, SColour{0.35, 0.2, 0.1, 1});
         Rect(s.cr, 106, 45, 8, 12, SColour{0.5, 0.6, 0.9, 1});
         Rect(s.cr, 109, 10, 2, 10, SColour{0.9, 0.8, 0.2, 1}); Rect(s.cr, 106, 13, 8, 2, SColour{0.9, 0.8, 0.2, 1});
       }},
      {"marina", [](SScene& s) {
         Sky(s.cr, s.sky, 80); Ground(s.cr, SColour{0.15, 0.4, 0.65, 1}, 80);
         for (int i = 0; i < 5; ++i) {
           // Alternate boats sit 12 units lower, giving two rows. The hull, mast and sail below
           // are all placed from this x and y.
           double x = 15 + i * 30, y = 92 + (i % 2) * 12;
           Poly(s.cr, {x, y, x + 24, y, x + 20, y + 6, x + 4, y + 6}, SColour{1, 1, 1, 1});
           Rect(s.cr, x + 11, y - 26, 1.5, 26, SColour{0.4, 0.3, 0.2, 1});
           Poly(s.cr, {x + 13, y - 24, x + 13, y - 3, x + 24, y - 3}, s.accent);
         }
         Rect(s.cr, 0, 118, kW, 14, SColour{0.55, 0.42, 0.3, 1});
       }},
      {"prison", [](SScene& s) {
         Sky(s.cr, s.sky, 100); Ground(s.cr, s.ground, 100);
         Rect(s.cr, 0, 55, kW, 50, s.accent);
         for (int i = 0; i < 8; ++i) Rect(s.cr, 6 + i * 20, 68, 10, 12, SColour{0.15, 0.15, 0.15, 1});
         // Three bars per window, 3 apart, starting 1.5 inside the left edge. The 20-unit pitch
         // must stay equal to that of the windows above.
         for (int i = 0; i < 8; ++i) for (int b = 0; b < 3; ++b) Rect(s.cr, 7.5 + i * 20 + b * 3, 68, 1, 12, s.accent.Lighter(0.3));
         Rect(s.cr, 130, 20, 22, 85, s.accent.Darker(0.15));
         Rect(s.cr, 126, 16, 30, 8, s.accent.Darker(0.3));
         SetColour(s.cr, SColour{0.3, 0.3, 0.3, 1}); cairo_set_line_width(s.cr, 1);
         // A zigzag along the top of the wall, gathered into one path and stroked once. It comes
         // after the watchtower and therefore passes in front of it.
         for (double x = 0; x < kW; x += 6) { cairo_move_to(s.cr, x, 50); cairo_line_to(s.cr, x + 3, 55); cairo_line_to(s.cr, x + 6, 50); }
         cairo_stroke(s.cr);
       }},
      {"globe", [](SScene& s) {  // a planet seen from space
         Rect(s.cr, 0, 0, kW, kH, SColour{0.02, 0.02, 0.08, 1}); Stars(s.cr, s.rnd, 60);
         Disc(s.cr, 95, 120, 80, s.accent);
         Disc(s.cr, 70, 75, 18, s.ground); Disc(s.cr, 120, 60, 22, s.ground); Disc(s.cr, 100, 95, 14, s.ground);
         SetColour(s.cr, SColour{1, 1, 1, 0.25}); cairo_set_line_width(s.cr, 4); cairo_arc(s.cr, 95, 120, 82, M_PI, 2 * M_PI); cairo_stroke(s.cr);
       }},
      {"planetground", [](SScene& s) {  // standing on a dusty planet
         Sky(s.cr, s.sky, 85); Ground(s.cr, s.ground, 85);
         // Rocks start at y = 92 with a radius of at most 7, so none rises above the horizon at
         // 85.
         for (int i = 0; i < 9; ++i) Disc(s.cr, s.rnd.Range(0, kW), s.rnd.Range(92, 130), s.rnd.Range(2, 7), s.ground.Darker(0.3));
         Poly(s.cr, {0, 86, 30, 60, 55, 86}, s.ground.Darker(0.15)); Poly(s.cr, {100, 86, 140, 50, 165, 86}, s.ground.Darker(0.2));
       }},
      {"moonground", [](SScene& s) {
         // Dark sky and stars come first, then Ground at 88 paints over the stars that fell lower
         // and over the sky's last 2 units.
         Rect(s.cr, 0, 0, kW, 90, SColour{0.02, 0.02, 0.06, 1}); Stars(s.cr, s.rnd, 50);
         Disc(s.cr, 40, 30, 14, SColour{0.25, 0.45, 0.85, 1}); Disc(s.cr, 36, 27, 6, SColour{0.3, 0.65, 0.3, 1});
         Ground(s.cr, s.ground, 88);
         for (int i = 0; i < 8; ++i) {
           double x = s.rnd.Range(0, kW), y = s.rnd.Range(95, 128), r = s.rnd.Range(3, 9);
           // The colour is set before cairo_save because cairo_restore would bring back the
           // previous one. Cairo stores path points already transformed, so restoring before the
           // fill keeps the flattened shape and leaves the matrix clean for the next crater.
           SetColour(s.cr, s.ground.Darker(0.3)); cairo_save(s.cr); cairo_translate(s.cr, x, y); cairo_scale(s.cr, 1, 0.4);
           cairo_arc(s.cr, 0, 0, r, 0, 2 * M_PI); cairo_restore(s.cr); cairo_fill(s.cr);
         }
       }},
      {"ice", [](SScene& s) {
         Sky(s.cr, s.sky, 80); Ground(s.cr, SColour{0.9, 0.95, 1, 1}, 80);
         Poly(s.cr, {0, 82, 30, 45, 60, 82}, SColour{0.8, 0.88, 0.95, 1});
         Poly(s.cr, {70, 82, 110, 30, 150, 82}, SColour{0.85, 0.92, 1, 1});
         // Shares its summit and right foot with the peak above, so it reads as that mountain's
         // shaded side.
         Poly(s.cr, {110, 30, 120, 60, 150, 82}, SColour{0.65, 0.75, 0.88, 1});
       }},
      {"floe", [](SScene& s) {  // an ice floe crowded with penguins
         Sky(s.cr, s.sky, 70); Ground(s.cr, SColour{0.1, 0.3, 0.5, 1}, 70);
         Poly(s.cr, {0, 100, 40, 85, 130, 88, 165, 100, 165, 132, 0, 132}, SColour{0.92, 0.96, 1, 1});
         for (int i = 0; i < 7; ++i) {
           // The remainder of i by 3 spreads the penguins over rows at 100, 106 and 112. Body,
           // belly, head and beak are offsets from this point, painted in that order.
           double x = 10 + i * 22, y = 100 + (i % 3) * 6;
           Disc(s.cr, x, y, 5, SColour{0.05, 0.05, 0.1, 1}); Disc(s.cr, x, y + 1, 3, SColour{1, 1, 1, 1});
           Disc(s.cr, x, y - 7, 3.5, SColour{0.05, 0.05, 0.1, 1}); Poly(s.cr, {x + 2, y - 7, x + 5, y - 6, x + 2, y - 5}, SColour{1, 0.6, 0, 1});
         }
       }},
      {"underwater", [](SScene& s) {
         FillVertical(s.cr, SBox{0, 0, kW, kH}, SColour{0.1, 0.5, 0.7, 1}, SColour{0.02, 0.15, 0.3, 1});
         Rect(s.cr, 0, 112, kW, 20, s.ground);
         for (int i = 0; i < 4; ++i) {
           double x = 10 + i * 40;
           // i % 2 binds first, so odd columns start 10 lower and are 10 shorter. Both kinds end
           // at y = 115, which is 3 units into the seabed.
           Rect(s.cr, x, 60 + i % 2 * 10, 8, 55 - i % 2 * 10, s.accent);
           Rect(s.cr, x - 3, 56 + i % 2 * 10, 14, 5, s.accent.Lighter(0.2));
         }
         for (int i = 0; i < 14; ++i) Disc(s.cr, s.rnd.Range(0, kW), s.rnd.Range(0, 100), s.rnd.Range(1, 2.5), SColour{1, 1, 1, 0.5});
       }},
      {"castle", [](SScene& s) {
         Sky(s.cr, s.sky, 100); Ground(s.cr, s.ground, 100);
         Rect(s.cr, 35, 50, 95, 55, s.accent);
         // Ten merlons, 5 wide on a pitch of 10, run from 35 to 130, exactly the width of the
         // wall. They dip 1 unit into it so that no gap shows.
         for (int i = 0; i < 10; ++i) Rect(s.cr, 35 + i * 10, 44, 5, 7, s.accent);
         Rect(s.cr, 25, 30, 22, 75, s.accent.Darker(0.1)); Rect(s.cr, 118, 30, 22, 75, s.accent.Darker(0.1));
         Poly(s.cr, {22, 31, 36, 8, 50, 31}, SColour{0.5, 0.15, 0.2, 1}); Poly(s.cr, {115, 31, 129, 8, 143, 31}, SColour{0.5, 0.15, 0.2, 1});
         // The half disc and the rectangle share the span 70 to 94 and are filled together, which
         // avoids a visible joint at y = 90.
         SetColour(s.cr, SColour{0.15, 0.1, 0.08, 1}); cairo_arc(s.cr, 82, 90, 12, M_PI, 2 * M_PI); cairo_rectangle(s.cr, 70, 90, 24, 15); cairo_fill(s.cr);
         Disc(s.cr, 140, 15, 7, SColour{1, 1, 0.85, 1});
       }},
      {"cave", [](SScene& s) {
         Rect(s.cr, 0, 0, kW, kH, s.ground.Darker(0.5));
         // Two half discs around the same point, the inner one lighter, give the depth of the
         // cave. The corners outside the larger one keep the dark base colour.
         SetColour(s.cr, s.ground); cairo_arc(s.cr, 82, 132, 90, M_PI, 2 * M_PI); cairo_fill(s.cr);
         SetColour(s.cr, s.ground.Lighter(0.2)); cairo_arc(s.cr, 82, 132, 60, M_PI, 2 * M_PI); cairo_fill(s.cr);
         for (int i = 0; i < 8; ++i) { double x = 10 + i * 20; Poly(s.cr, {x, 0, x + 8, 0, x + 4, s.rnd.Range(10, 28)}, s.ground.Darker(0.3)); }
         Disc(s.cr, 40, 118, 6, SColour{1, 0.6, 0.1, 1}); Disc(s.cr, 40, 114, 3, SColour{1, 0.9, 0.3, 1});
       }},
      {"desert", [](SScene& s) {
         Sky(s.cr, s.sky, 85); Ground(s.cr, s.ground, 85);
         Disc(s.cr, 130, 25, 12, SColour{1, 0.95, 0.6, 1});
         // The curve is the dune's crest. The lines to both bottom corners complete the shape, and
         // cairo_fill closes the left side.
         SetColour(s.cr, s.ground.Darker(0.15)); cairo_move_to(s.cr, 0, 100); cairo_curve_to(s.cr, 50, 80, 90, 115, 165, 95); cairo_line_to(s.cr, 165, 132); cairo_line_to(s.cr, 0, 132); cairo_fill(s.cr);
         SColour cactus{0.2, 0.5, 0.25, 1};
         Rect(s.cr, 30, 55, 8, 45, cactus); Rect(s.cr, 20, 65, 6, 15, cactus); Rect(s.cr, 20, 76, 12, 5, cactus); Rect(s.cr, 40, 60, 6, 14, cactus);
       }},
      {"diner", [](SScene& s) {
         Sky(s.cr, s.sky, 100); Ground(s.cr, s.ground, 100);
         // RoundedRect just lays down the path here, so the colour is set first and the fill
         // follows.
         SetColour(s.cr, SColour{0.85, 0.86, 0.88, 1}); RoundedRect(s.cr, SBox{20, 55, 125, 48}, 14); cairo_fill(s.cr);
         Rect(s.cr, 20, 85, 125, 6, s.accent);
         for (int i = 0; i < 6; ++i) Rect(s.cr, 30 + i * 18, 63, 13, 16, SColour{0.95, 0.9, 0.6, 1});
         Rect(s.cr, 55, 38, 55, 14, s.accent);
         STextLook look; look.colour = SColour{1, 1, 1, 1}; look.bold = true; look.size = 11;
         // Uses the same box as the sign panel drawn above; move both together.
         DrawFittedText(s.cr, "DINER", SBox{55, 38, 55, 14}, look);
       }},
      {"fair", [](SScene& s) {
         Sky(s.cr, s.sky, 108); Ground(s.cr, s.ground, 108);
         SetColour(s.cr, s.accent); cairo_set_line_width(s.cr, 2);
         cairo_arc(s.cr, 100, 55, 40, 0, 2 * M_PI); cairo_stroke(s.cr);
         for (int i = 0; i < 12; ++i) {
           double a = i * M_PI / 6;
           // Starting each spoke at the hub with move_to keeps neighbours from being joined at the
           // rim. The twelve are stroked in one go after the loop, and the cabins reuse the same
           // angles.
           cairo_move_to(s.cr, 100, 55); cairo_line_to(s.cr, 100 + 40 * std::cos(a), 55 + 40 * std::sin(a));
         }
         cairo_stroke(s.cr);
         for (int i = 0; i < 12; ++i) { double a = i * M_PI / 6; Rect(s.cr, 96 + 40 * std::cos(a), 53 + 40 * std::sin(a), 8, 6, SColour{0.9, 0.2, 0.3, 1}); }
         Poly(s.cr, {100, 55, 85, 108, 115, 108}, s.accent.Darker(0.2));
         // i is a double because a braced list of doubles rejects values computed from an int
         // variable as narrowing. The cast is there for the remainder, which gives red, white,
         // red.
         for (double i = 0; i < 3; ++i) Poly(s.cr, {5 + i * 18, 108, 14 + i * 18, 85, 23 + i * 18, 108}, int(i) % 2 ? SColour{1, 1, 1, 1} : SColour{0.9, 0.15, 0.2, 1});
       }},
      {"graveyard", [](SScene& s) {
         Sky(s.cr, s.sky, 95); Ground(s.cr, s.ground, 95);
         Disc(s.cr, 135, 22, 11, SColour{0.95, 0.95, 0.85, 1});
         for (int i = 0; i < 6; ++i) {
           double x = 8 + i * 27, y = 100 + (i % 2) * 12;
           // Headstones are built like the castle gate, a half disc on a rectangle in one fill.
           // The arc's radius of 8 is half the stone's width of 16.
           SetColour(s.cr, SColour{0.6, 0.6, 0.62, 1}); cairo_arc(s.cr, x + 8, y - 14, 8, M_PI, 2 * M_PI); cairo_rectangle(s.cr, x, y - 14, 16, 16); cairo_fill(s.cr);
         }
         SetColour(s.cr, SColour{0.1, 0.08, 0.08, 1}); cairo_set_line_width(s.cr, 2);
         cairo_move_to(s.cr, 20, 95); cairo_line_to(s.cr, 25, 40); cairo_line_to(s.cr, 12, 25); cairo_move_to(s.cr, 25, 55); cairo_line_to(s.cr, 40, 40); cairo_stroke(s.cr);
       }},
      {"hell", [](SScene& s) {
         // This scene uses fixed colours throughout, so the three colours in the spec have no
         // effect on it.
         FillVertical(s.cr, SBox{0, 0, kW, kH}, SColour{0.3, 0.02, 0.02, 1}, SColour{0.85, 0.25, 0.05, 1});
         for (int i = 0; i < 12; ++i) {
           // Flames are 16 wide on a pitch of 15 and wander up to 3 units sideways. Their feet lie
           // on the bottom edge, and the tips end between y = 77 and y = 112.
           double x = i * 15 + s.rnd.Range(-3, 3), h = s.rnd.Range(20, 55);
           Poly(s.cr, {x, 132, x + 8, 132 - h, x + 16, 132}, SColour{1, s.rnd.Range(0.4, 0.8), 0.1, 0.9});
         }
         Poly(s.cr, {0, 60, 25, 40, 45, 62}, SColour{0.15, 0.02, 0.02, 1}); Poly(s.cr, {120, 62, 145, 35, 165, 60}, SColour{0.15, 0.02, 0.02, 1});
       }},
      {"park", [](SScene& s) {
         Sky(s.cr, s.sky, 88); Ground(s.cr, s.ground, 88);
         // The accent serves as leaf colour here. Alternate trees stand 4 units lower, for some
         // depth.
         for (int i = 0; i < 5; ++i) Tree(s.cr, 12 + i * 36, 92 + (i % 2) * 4, s.rnd.Range(40, 60), s.accent);
         Rect(s.cr, 60, 108, 40, 3, SColour{0.45, 0.3, 0.15, 1}); Rect(s.cr, 60, 100, 40, 3, SColour{0.45, 0.3, 0.15, 1});
         Rect(s.cr, 62, 108, 2, 8, SColour{0.2, 0.2, 0.2, 1}); Rect(s.cr, 96, 108, 2, 8, SColour{0.2, 0.2, 0.2, 1});
       }},
      {"shacks", [](SScene& s) {
         Sky(s.cr, s.sky, 100); Ground(s.cr, s.ground, 100);
         for (int i = 0; i < 6; ++i) {
           // Shacks stand 28 apart and are 22 to 30 wide, so there may be a gap of up to 6 or an
           // overlap of up to 2.
           double x = i * 28 - 4, w = s.rnd.Range(22, 30), h = s.rnd.Range(25, 40);
           Rect(s.cr, x, 104 - h, w, h, s.accent.Mix(SColour{0.4, 0.35, 0.3, 1}, s.rnd.Unit()));
           Poly(s.cr, {x - 2, 104 - h, x + w + 2, 104 - h - 5, x + w + 2, 104 - h + 2}, SColour{0.45, 0.45, 0.5, 1});
           Rect(s.cr, x + w * 0.3, 104 - h * 0.5, w * 0.3, h * 0.5, SColour{0.15, 0.12, 0.1, 1});
         }
       }},
      {"space", [](SScene& s) {
         Rect(s.cr, 0, 0, kW, kH, SColour{0.01, 0.01, 0.05, 1}); Stars(s.cr, s.rnd, 120);
         // The nebula is a circle of radius 25 stretched to 50 by 15. As with the moon's craters,
         // the colour precedes the save and the fill follows the restore.
         SetColour(s.cr, SColour{0.5, 0.3, 0.7, 0.25}); cairo_save(s.cr); cairo_translate(s.cr, 100, 60); cairo_scale(s.cr, 2, 0.6);
         cairo_arc(s.cr, 0, 0, 25, 0, 2 * M_PI); cairo_restore(s.cr); cairo_fill(s.cr);
         Disc(s.cr, 140, 110, 16, SColour{0.8, 0.5, 0.3, 1});
       }},
      {"suburbs", [](SScene& s) {
         Sky(s.cr, s.sky, 92); Ground(s.cr, s.ground, 92);
         // With 32-wide houses and 3-unit eaves, the fourth ends at 130 + 32 + 3 = 165, the right
         // edge of the frame. The walls run from the plain accent to a 0.6 mix with white.
         for (int i = 0; i < 4; ++i) House(s.cr, 4 + i * 42, 100, 32, s.accent.Mix(SColour{1, 1, 1, 1}, 0.2 * i));
         Rect(s.cr, 0, 112, kW, 8, SColour{0.45, 0.45, 0.47, 1});
         for (int i = 0; i < 10; ++i) Rect(s.cr, i * 18, 115, 8, 1.5, SColour{1, 1, 1, 1});
       }},
      {"warp", [](SScene& s) {
         Rect(s.cr, 0, 0, kW, kH, SColour{0.05, 0, 0.15, 1});
         for (int i = 0; i < 40; ++i) {
           // Each arc starts 0.45 radians further round and 2.2 further out, yet spans 1.4, so
           // about three arcs overlap in angle and the eye sees a spiral. The radius grows from 2
           // to 87.8.
           double a = i * 0.45, r = 2 + i * 2.2;
           // Dividing by 5.0 keeps the fraction; integer division would give 0 each time. The
           // colour cycles through five mixes.
           SetColour(s.cr, s.accent.Mix(SColour{0.2, 1, 1, 1}, (i % 5) / 5.0)); cairo_set_line_width(s.cr, 2);
           cairo_arc(s.cr, 82, 66, r, a, a + 1.4); cairo_stroke(s.cr);
         }
         Rect(s.cr, 0, 112, kW, 20, s.ground);
       }},
      {"huts", [](SScene& s) {
         Sky(s.cr, s.sky, 95); Ground(s.cr, s.ground, 95);
         Palm(s.cr, 12, 100, 60); Palm(s.cr, 150, 100, 55);
         for (int i = 0; i < 3; ++i) {
           double x = 35 + i * 35;
           Rect(s.cr, x, 80, 26, 22, SColour{0.6, 0.45, 0.25, 1});
           // The roof is 36 wide and the huts are 35 apart, so neighbouring eaves overlap by 1.
           Poly(s.cr, {x - 5, 82, x + 13, 58, x + 31, 82}, SColour{0.75, 0.65, 0.35, 1});
           Rect(s.cr, x + 10, 90, 7, 12, SColour{0.2, 0.12, 0.05, 1});
         }
       }},
      {"beach", [](SScene& s) {
         Sky(s.cr, s.sky, 70); Ground(s.cr, SColour{0.1, 0.55, 0.7, 1}, 70);
         Disc(s.cr, 40, 25, 12, SColour{1, 0.95, 0.6, 1});
         // The sea was painted by Ground in a fixed colour; the spec's ground colour is the sand,
         // filled below this curving shoreline.
         SetColour(s.cr, s.ground); cairo_move_to(s.cr, 0, 95); cairo_curve_to(s.cr, 60, 85, 110, 100, 165, 90); cairo_line_to(s.cr, 165, 132); cairo_line_to(s.cr, 0, 132); cairo_fill(s.cr);
         Palm(s.cr, 135, 110, 75); Palm(s.cr, 25, 118, 50);
       }},
      {"ruins", [](SScene& s) {
         FillVertical(s.cr, SBox{0, 0, kW, 100}, SColour{0.45, 0.4, 0.35, 1}, SColour{0.75, 0.55, 0.4, 1}); Ground(s.cr, s.ground, 100);
         for (int i = 0; i < 5; ++i) {
           double x = i * 34, h = s.rnd.Range(25, 60);
           // The broken top dips at most 12 units, and h is at least 25, so a wall cannot fold
           // below its own base at 104.
           Poly(s.cr, {x, 104, x, 104 - h, x + 8, 104 - h + 8, x + 14, 104 - h + 2, x + 24, 104 - h + 12, x + 24, 104}, s.accent.Darker(s.rnd.Range(0, 0.3)));
         }
         // Smoke puffs drift right and upwards while growing from radius 8 to 18. They are
         // translucent, so overlaps turn darker.
         for (int i = 0; i < 6; ++i) Disc(s.cr, 40 + i * 12, 30 - i * 3, 8 + i * 2, SColour{0.2, 0.2, 0.2, 0.45});
         Disc(s.cr, 120, 80, 6, SColour{1, 0.5, 0.1, 1});
       }},
      {"zoo", [](SScene& s) {
         Sky(s.cr, s.sky, 95); Ground(s.cr, s.ground, 95);
         Tree(s.cr, 20, 95, 55, SColour{0.2, 0.5, 0.2, 1}); Tree(s.cr, 145, 95, 50, SColour{0.2, 0.5, 0.2, 1});
         Rect(s.cr, 45, 40, 75, 4, s.accent);
         STextLook look; look.colour = s.accent; look.bold = true; look.size = 12;
         DrawFittedText(s.cr, "ZOO", SBox{45, 24, 75, 16}, look);
         // The fence is painted last, so it stands in front of the trees and the grass.
         for (double x = 0; x < kW; x += 5) Rect(s.cr, x, 100, 1.5, 22, SColour{0.35, 0.35, 0.35, 1});
         Rect(s.cr, 0, 100, kW, 2, SColour{0.35, 0.35, 0.35, 1});
       }},
      {"studio", [](SScene& s) {  // a plain photographer's backdrop
         // Also the fallback for a scene name that is not in the table.
         FillVertical(s.cr, SBox{0, 0, kW, kH}, s.sky.Lighter(0.2), s.sky.Darker(0.35));
         SetColour(s.cr, SColour{1, 1, 1, 0.18}); cairo_arc(s.cr, 82, 55, 55, 0, 2 * M_PI); cairo_fill(s.cr);
         Rect(s.cr, 0, 115, kW, 17, s.ground);
       }},
      {"office", [](SScene& s) {
         // Indoors the sky colour becomes the wall and its darker shade the window bars, while the
         // ground colour is the floor.
         Rect(s.cr, 0, 0, kW, kH, s.sky);
         Rect(s.cr, 15, 15, 55, 45, SColour{0.6, 0.8, 0.95, 1}); Rect(s.cr, 41, 15, 3, 45, s.sky.Darker(0.3)); Rect(s.cr, 15, 36, 55, 3, s.sky.Darker(0.3));
         Rect(s.cr, 0, 100, kW, 32, s.ground);
         Rect(s.cr, 95, 80, 60, 8, SColour{0.45, 0.3, 0.18, 1}); Rect(s.cr, 98, 88, 4, 20, SColour{0.35, 0.22, 0.12, 1}); Rect(s.cr, 148, 88, 4, 20, SColour{0.35, 0.22, 0.12, 1});
         Rect(s.cr, 110, 62, 22, 18, SColour{0.2, 0.2, 0.25, 1});
       }},
  };
  return scenes;
}

void DrawPhotoPlace(cairo_t* cr, const SPictureSpec& pic) {
  // Width and height scale separately, so a picture of other proportions is stretched rather than
  // cropped.
  cairo_scale(cr, pic.width / kW, pic.height / kH);
  // Without a seed the scene name takes its place, so the random detail is the same at any size
  // and under any picture name. Give a seed to vary it.
  SSeededRandom rnd(pic.Get("seed", pic.Get("scene")));
  SScene scene{cr, SpecColour(pic, "sky", SColour{0.55, 0.75, 0.95, 1}),
               SpecColour(pic, "ground", SColour{0.4, 0.6, 0.3, 1}),
               SpecColour(pic, "accent", SColour{0.5, 0.45, 0.4, 1}), rnd};
  auto it = Scenes().find(pic.Get("scene"));
  // An unknown scene becomes the studio. The result is used without another check, so that entry
  // has to exist.
  if (it == Scenes().end()) it = Scenes().find("studio");
  it->second(scene);
  // A touch of film grain, so the layers read as one snapshot.
  cairo_identity_matrix(cr);
  // Grain is given the size in pixels, hence the matrix reset just before; under the frame's scale
  // it would cover the wrong area.
  Grain(cr, pic.width, pic.height, pic.name, 0.05);
}

}  // namespace

// The scene names in this text are kept by hand, so a new entry in Scenes has to be added here
// too.
RV_PICTURE_KIND("photo-place", DrawPhotoPlace,
                "a photo background: scene=tower|clocktower|skyline|bridge|arch|pagoda|leaning|dome|runway|church|"
                "marina|prison|globe|planetground|moonground|ice|floe|underwater|castle|cave|desert|diner|fair|"
                "graveyard|hell|park|shacks|space|suburbs|warp|huts|beach|ruins|zoo|studio|office sky= ground= accent=");
