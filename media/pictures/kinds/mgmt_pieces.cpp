// Pictures of the management screens: staff portraits at any size, the trophies, the shop's items in
// their solid, ghost, large and locked forms, and backgrounds with a scene over the screen kind (the
// building of the expansion screen, the trophy shelves, the shop room and the report's graph frame).
//   mgmt-portrait role=reporter|photographer sex=male|fem seed=   (the face of seed, at any size)
//   mgmt-trophy   metal=bronze|silver|gold shape=cup|plaque|star|bowl|globe seed= title=
//   mgmt-item     item=suv|polygraph|... style=solid|ghost|locked  (a shop item filling the picture)
//   mgmt-scene    scene=building|shelves|room|graph level= copter=1 area=l,t,r,b shelf=l,t,r,b ...
//                 and every key of the screen kind, drawn first
#include <algorithm>
#include <cmath>
#include <string>

#include "media/pictures/generator/draw_kit.h"
#include "media/pictures/generator/house_palette.h"
#include "media/pictures/generator/picture_kind.h"
#include "media/pictures/generator/staff_pieces.h"

namespace {
using namespace house_palette;

// Draws the management screens' portraits, trophies, shop items and scenes, each from its own draw
// function registered at the end. DrawItem chooses the area and colours by style and leaves the
// shape to ItemShape, which DrawBuilding also uses for its helicopter. DrawScene paints the screen
// kind first, then one scene, then tabs, swatches and labels over it. Edges parses the boxes for
// the scenes and these overlays, and an entry it rejects is passed over. Sizes come from the
// picture or from the box in the spec, so most shapes are written as fractions.
SColour C(const char* hex) { return ParseColour(hex, {}); }

// The same face as the lists' small portraits: the same draws from the same seed, scaled to the picture.
void DrawPortrait(cairo_t* cr, const SPictureSpec& pic) {
  // A picture 55 pixels wide has scale 1, and one 110 wide has scale 2. With no seed= the
  // picture's name is the seed, so renaming such a picture can change its face.
  DrawStaffPortrait(cr, pic, pic.Get("seed", pic.name), SPortraitStyle{pic.width / 55.0, 0});
}

// Any word other than gold or silver, a misspelt one included, gives bronze.
SColour Metal(const std::string& metal) {
  if (metal == "gold") return C("#E2B33C");
  if (metal == "silver") return C("#C4CBD3");
  return C("#B87333");
}

// Sets the fields the callers here share, with 9 as the smallest size; callers add family, wrap or
// alignment themselves.
STextLook Look(double size, const SColour& colour, bool bold) {
  STextLook look;
  look.size = size;
  look.minSize = 9;
  look.colour = colour;
  look.bold = bold;
  return look;
}

// A trophy standing on the bottom of the picture: a dark base with a plate, and the body by shape.
void DrawTrophy(cairo_t* cr, const SPictureSpec& pic) {
  const double w = pic.width, h = pic.height;
  const SColour metal = Metal(pic.Get("metal", "bronze"));
  const std::string shape = pic.Get("shape", "cup");
  // Drawn from in the cup and bowl branch alone; the seed makes no difference to a plaque, star or
  // globe.
  SSeededRandom random(pic.Get("seed", pic.name));
  // The base takes 14% of the height but at least 14 pixels, so 200 high gives 28 and 60 high
  // still gives 14.
  const double baseH = std::max(14.0, h * 0.14);
  const double baseW = w * 0.8;
  const double cx = w / 2;
  // Base and name plate.
  Rect(cr, cx - baseW / 2, h - baseH, baseW, baseH, C("#3B2414"));
  // The plate is set 3 pixels in on all sides, which leaves the dark wood showing as a border.
  Rect(cr, cx - baseW / 2 + 3, h - baseH + 3, baseW - 6, baseH - 6, metal.Darker(0.1));
  const std::string title = pic.Get("title");
  if (!title.empty() && baseH >= 14) {
    // The lettering stops growing at 11: a base of 14 gives size 10, a base of 28 gives 11, not
    // 24.
    STextLook look = Look(std::min(11.0, baseH - 4), kInk, true);
    look.wrap = false;
    DrawFittedText(cr, title, SBox{cx - baseW / 2 + 3, h - baseH + 2, baseW - 6, baseH - 4}, look);
  }
  // The body has the space from 2 pixels below the top down to the base; every shape is measured
  // from these two lines.
  const double top = 2, bottom = h - baseH;
  const double bodyH = bottom - top;
  auto shine = [&](double x, double y, double rw, double rh) { Ellipse(cr, x, y, rw, rh, metal.Lighter(0.55)); };
  if (shape == "plaque") {
    // The wooden board stands on the base and leaves 8% of the body's height free above it.
    const double pw = w * 0.86, ph = bodyH * 0.92;
    SBox plate{cx - pw / 2, bottom - ph, pw, ph};
    RoundedRect(cr, plate, 6);
    SetColour(cr, C("#5C3A20"));
    cairo_fill(cr);
    SBox inner{plate.x + 5, plate.y + 5, plate.w - 10, plate.h - 10};
    RoundedRect(cr, inner, 4);
    SetColour(cr, metal);
    cairo_fill(cr);
    // Both discs take their radius from the width on both axes, so they stay round when the plaque
    // is tall.
    Ellipse(cr, cx, inner.y + inner.h * 0.4, inner.w * 0.28, inner.w * 0.28, metal.Darker(0.2));
    Ellipse(cr, cx, inner.y + inner.h * 0.4, inner.w * 0.2, inner.w * 0.2, metal.Lighter(0.3));
    // Two bars at 72% and 82% of the inner height stand for engraved lines.
    for (int i = 0; i < 2; ++i)
      Rect(cr, inner.x + inner.w * 0.18, inner.y + inner.h * (0.72 + 0.1 * i), inner.w * 0.64, 2, metal.Darker(0.35));
  } else if (shape == "star" || shape == "globe") {
    // The post goes first so that the globe covers its top. In a 60 by 100 picture the post starts
    // at 48.2 and the globe, with radius 24 and centre 28, reaches down to 52.
    Rect(cr, cx - w * 0.06, bottom - bodyH * 0.45, w * 0.12, bodyH * 0.45, metal.Darker(0.15));
    const double r = std::min(w * 0.4, bodyH * 0.3);
    const double y = top + r + 2;
    if (shape == "globe") {
      Ellipse(cr, cx, y, r, r, metal);
      Line(cr, cx - r, y, cx + r, y, 1.5, metal.Darker(0.35));
      // Halving the x axis turns the circle into a narrow meridian, and the centre is given as 2 *
      // cx so that it lands on cx. The restore comes before the stroke, because a stroke under the
      // scale would have a line of uneven width.
      cairo_save(cr);
      cairo_scale(cr, 0.5, 1);
      cairo_arc(cr, 2 * cx, y, r, 0, 2 * M_PI);
      cairo_restore(cr);
      SetColour(cr, metal.Darker(0.35));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    } else {
      cairo_new_path(cr);
      // Ten points, 36 degrees apart from the top tip, alternate between the full radius and 45%
      // of it; r = 24 gives 24 and 10.8.
      for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        if (i == 0) cairo_move_to(cr, cx + rr * std::cos(a), y + rr * std::sin(a));
        else cairo_line_to(cr, cx + rr * std::cos(a), y + rr * std::sin(a));
      }
      cairo_close_path(cr);
      SetColour(cr, metal);
      cairo_fill_preserve(cr);
      SetColour(cr, metal.Darker(0.4));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
    shine(cx - r * 0.3, y - r * 0.3, r * 0.18, r * 0.12);
  } else {
    // A cup (or a wide bowl): a stem on a foot, the cup and two handles.
    const bool bowl = shape == "bowl";
    // The seed shifts the width by up to 2 pixels either way, so cups in a row are not all
    // identical.
    const double cupW = w * (bowl ? 0.86 : 0.62) + random.Range(-2, 2);
    const double cupH = bodyH * (bowl ? 0.34 : 0.5);
    // The stem takes what the cup and the 6 pixel foot leave: a body of 84 with a cup of 42 gives
    // a stem of 36. The cup starts 2 pixels lower than this sum allows for, so it overlaps the
    // stem and hides the joint.
    const double stemH = bodyH - cupH - 6;
    Rect(cr, cx - w * 0.22, bottom - 6, w * 0.44, 6, metal.Darker(0.2));
    Rect(cr, cx - w * 0.05, bottom - 6 - stemH, w * 0.1, stemH, metal.Darker(0.1));
    Ellipse(cr, cx, bottom - 6 - stemH * 0.5, w * 0.1, stemH * 0.08 + 2, metal);
    const double cupTop = top + 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - cupW / 2, cupTop);
    // Two mirrored curves meet at the bottom centre, and closing the path draws the straight rim
    // between their upper ends.
    cairo_curve_to(cr, cx - cupW / 2, cupTop + cupH * 0.9, cx - cupW * 0.15, cupTop + cupH, cx, cupTop + cupH);
    cairo_curve_to(cr, cx + cupW * 0.15, cupTop + cupH, cx + cupW / 2, cupTop + cupH * 0.9, cx + cupW / 2, cupTop);
    cairo_close_path(cr);
    SetColour(cr, metal);
    cairo_fill_preserve(cr);
    SetColour(cr, metal.Darker(0.4));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (!bowl) {
      cairo_set_line_width(cr, std::max(2.0, w * 0.05));
      SetColour(cr, metal.Darker(0.1));
      // Angles grow clockwise on the screen, so this half circle runs from the bottom through the
      // left to the top and bulges away from the cup. The right handle mirrors it through angle 0.
      cairo_arc(cr, cx - cupW / 2, cupTop + cupH * 0.3, cupW * 0.16, M_PI * 0.5, M_PI * 1.5);
      cairo_stroke(cr);
      cairo_arc(cr, cx + cupW / 2, cupTop + cupH * 0.3, cupW * 0.16, -M_PI * 0.5, M_PI * 0.5);
      cairo_stroke(cr);
    }
    // The flat ellipse goes over the straight rim and makes the cup look open.
    Ellipse(cr, cx, cupTop, cupW / 2, 3, metal.Darker(0.3));
    shine(cx - cupW * 0.22, cupTop + cupH * 0.35, cupW * 0.06, cupH * 0.22);
  }
}

// The shop's items as flat pictograms in a box.
void ItemShape(cairo_t* cr, const std::string& item, const SBox& b, const SColour& body, const SColour& dark,
               const SColour& light) {
  // Every part is placed by fractions of the box, so one drawing serves the small and the large
  // forms. The three colours come from the caller, which is how the locked and ghost forms reuse
  // the same shapes. A few details keep fixed colours in every style, such as the red lights and
  // the van's yellow panel.
  const double x = b.x, y = b.y, w = b.w, h = b.h;
  auto wheel = [&](double wx, double wy, double r) {
    Ellipse(cr, wx, wy, r, r, dark);
    Ellipse(cr, wx, wy, r * 0.45, r * 0.45, light);
  };
  if (item == "suv" || item == "van") {
    // Both share the lower body and wheels. The van's roof starts further forward, at 4% instead
    // of 18%, and it has one window and a side panel where the suv has two windows.
    const bool van = item == "van";
    Rect(cr, x + w * 0.04, y + h * 0.38, w * 0.92, h * 0.38, body);
    Poly(cr, {x + w * (van ? 0.04 : 0.18), y + h * 0.38, x + w * (van ? 0.08 : 0.3), y + h * 0.12, x + w * 0.78,
              y + h * 0.12, x + w * 0.9, y + h * 0.38},
         body);
    Rect(cr, x + w * (van ? 0.62 : 0.34), y + h * 0.18, w * 0.22, h * 0.18, light);
    if (!van) Rect(cr, x + w * 0.58, y + h * 0.18, w * 0.2, h * 0.18, light);
    if (van) Rect(cr, x + w * 0.1, y + h * 0.44, w * 0.46, h * 0.12, kYellow);
    // The wheels come after the body, since their centres lie just below its lower edge at 76% and
    // their upper halves must cover it.
    wheel(x + w * 0.24, y + h * 0.78, h * 0.14);
    wheel(x + w * 0.76, y + h * 0.78, h * 0.14);
  } else if (item == "car") {
    Poly(cr, {x + w * 0.02, y + h * 0.72, x + w * 0.06, y + h * 0.5, x + w * 0.35, y + h * 0.42, x + w * 0.5,
              y + h * 0.22, x + w * 0.72, y + h * 0.24, x + w * 0.96, y + h * 0.5, x + w * 0.98, y + h * 0.72},
         body);
    Poly(cr, {x + w * 0.42, y + h * 0.42, x + w * 0.52, y + h * 0.28, x + w * 0.7, y + h * 0.3, x + w * 0.8,
              y + h * 0.44},
         light);
    wheel(x + w * 0.22, y + h * 0.74, h * 0.16);
    wheel(x + w * 0.78, y + h * 0.74, h * 0.16);
  } else if (item == "bike") {
    wheel(x + w * 0.2, y + h * 0.7, h * 0.22);
    wheel(x + w * 0.8, y + h * 0.7, h * 0.22);
    // The frame follows the wheels and overlaps them; saddle and handlebar then go over the frame.
    Poly(cr, {x + w * 0.25, y + h * 0.62, x + w * 0.42, y + h * 0.38, x + w * 0.7, y + h * 0.4, x + w * 0.75,
              y + h * 0.62},
         body);
    Rect(cr, x + w * 0.4, y + h * 0.3, w * 0.22, h * 0.08, dark);
    Line(cr, x + w * 0.7, y + h * 0.4, x + w * 0.78, y + h * 0.2, 3, dark);
  } else if (item == "copter") {
    Ellipse(cr, x + w * 0.38, y + h * 0.55, w * 0.26, h * 0.22, body);
    Rect(cr, x + w * 0.55, y + h * 0.5, w * 0.38, h * 0.08, body);
    Rect(cr, x + w * 0.86, y + h * 0.36, w * 0.06, h * 0.22, body);
    Ellipse(cr, x + w * 0.3, y + h * 0.5, w * 0.12, h * 0.12, light);
    Rect(cr, x + w * 0.05, y + h * 0.2, w * 0.66, h * 0.05, dark);
    Rect(cr, x + w * 0.36, y + h * 0.22, w * 0.04, h * 0.14, dark);
    Rect(cr, x + w * 0.16, y + h * 0.84, w * 0.46, h * 0.05, dark);
  } else if (item == "jet") {
    Ellipse(cr, x + w * 0.5, y + h * 0.55, w * 0.46, h * 0.12, body);
    Poly(cr, {x + w * 0.42, y + h * 0.55, x + w * 0.62, y + h * 0.55, x + w * 0.5, y + h * 0.95}, body.Darker(0.1));
    Poly(cr, {x + w * 0.42, y + h * 0.55, x + w * 0.62, y + h * 0.55, x + w * 0.52, y + h * 0.2}, body.Darker(0.1));
    Poly(cr, {x + w * 0.04, y + h * 0.5, x + w * 0.14, y + h * 0.2, x + w * 0.2, y + h * 0.5}, body.Darker(0.2));
    // Five windows, from 30% to 66% of the width, drawn after the wings so that these don't cover
    // them.
    for (int i = 0; i < 5; ++i) Ellipse(cr, x + w * (0.3 + 0.09 * i), y + h * 0.52, w * 0.02, h * 0.03, light);
  } else if (item == "polygraph" || item == "padd" || item == "tracker" || item == "security") {
    const bool polygraph = item == "polygraph";
    const bool padd = item == "padd";
    // Four devices share one case with a lit screen. The padd's is 72% of the box high and the
    // others' 56%, which leaves room below for a base or a light.
    SBox screen{x + w * 0.1, y + h * 0.14, w * 0.8, h * (padd ? 0.72 : 0.56)};
    RoundedRect(cr, screen, 5);
    SetColour(cr, body);
    cairo_fill(cr);
    Rect(cr, screen.x + 5, screen.y + 5, screen.w - 10, screen.h - 10, light);
    if (polygraph || item == "tracker") {
      // The trace starts at mid height and zigzags in eight equal steps, odd points up and even
      // points down. On a screen 100 high the polygraph swings 30 each way and the tracker 12.
      cairo_move_to(cr, screen.x + 6, screen.y + screen.h / 2);
      for (int i = 1; i <= 8; ++i)
        cairo_line_to(cr, screen.x + 6 + (screen.w - 12) * i / 8.0,
                      screen.y + screen.h / 2 + ((i % 2) ? -1 : 1) * screen.h * (polygraph ? 0.3 : 0.12));
      SetColour(cr, kRed);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
    if (item == "tracker") {
      Line(cr, x + w * 0.75, y + h * 0.14, x + w * 0.85, y, 2, dark);
      Ellipse(cr, x + w * 0.5, y + h * 0.82, w * 0.08, w * 0.08, kRed);
    }
    if (item == "security") {
      Rect(cr, x + w * 0.3, y + h * 0.74, w * 0.4, h * 0.2, dark);
      Ellipse(cr, x + w * 0.5, y + h * 0.42, w * 0.16, w * 0.16, dark);
      Ellipse(cr, x + w * 0.5, y + h * 0.42, w * 0.07, w * 0.07, kRed);
    }
    if (polygraph) Rect(cr, x + w * 0.05, y + h * 0.74, w * 0.9, h * 0.2, dark);
    if (padd) Ellipse(cr, x + w * 0.5, y + h * 0.92, w * 0.04, w * 0.04, dark);
  } else if (item == "camera" || item == "cigs") {
    const bool cigs = item == "cigs";
    if (cigs) {
      Rect(cr, x + w * 0.2, y + h * 0.12, w * 0.6, h * 0.8, body);
      Rect(cr, x + w * 0.2, y + h * 0.12, w * 0.6, h * 0.2, light);
      // The three sticks reach from 2% to 16% of the height and are drawn after the pack, which
      // begins at 12%, so their lower ends lie over it.
      for (int i = 0; i < 3; ++i) Rect(cr, x + w * (0.28 + 0.16 * i), y + h * 0.02, w * 0.1, h * 0.14, C("#F2F2F2"));
      Ellipse(cr, x + w * 0.5, y + h * 0.6, w * 0.12, w * 0.12, dark);
    } else {
      Rect(cr, x + w * 0.08, y + h * 0.3, w * 0.84, h * 0.56, body);
      Rect(cr, x + w * 0.3, y + h * 0.18, w * 0.3, h * 0.14, body);
      // Both radii come from the width, so the lens is a circle even in a box that isn't square.
      Ellipse(cr, x + w * 0.5, y + h * 0.58, w * 0.22, w * 0.22, dark);
      Ellipse(cr, x + w * 0.5, y + h * 0.58, w * 0.12, w * 0.12, light);
    }
  } else if (item == "mic") {
    Rect(cr, x + w * 0.3, y + h * 0.3, w * 0.4, h * 0.6, body);
    Ellipse(cr, x + w * 0.5, y + h * 0.22, w * 0.2, w * 0.2, dark);
    Rect(cr, x + w * 0.36, y + h * 0.5, w * 0.28, h * 0.1, light);
    Ellipse(cr, x + w * 0.5, y + h * 0.72, w * 0.05, w * 0.05, kRed);
  } else if (item == "disguise") {
    // A hat of brim and crown, two lenses joined by a bridge, and a flat moustache shape below.
    Ellipse(cr, x + w * 0.5, y + h * 0.22, w * 0.42, h * 0.1, dark);
    Rect(cr, x + w * 0.24, y + h * 0.02, w * 0.52, h * 0.2, dark);
    Ellipse(cr, x + w * 0.33, y + h * 0.45, w * 0.14, h * 0.08, body);
    Ellipse(cr, x + w * 0.67, y + h * 0.45, w * 0.14, h * 0.08, body);
    Rect(cr, x + w * 0.45, y + h * 0.43, w * 0.1, h * 0.03, body);
    Poly(cr, {x + w * 0.2, y + h * 0.7, x + w * 0.5, y + h * 0.6, x + w * 0.8, y + h * 0.7, x + w * 0.5, y + h * 0.66},
         dark);
  } else {
    // Goggles.
    Rect(cr, x + w * 0.1, y + h * 0.4, w * 0.8, h * 0.1, dark);
    // This last branch also takes any item name not matched above, so a misspelt item appears as
    // goggles. The inner lenses stay green whatever colours are passed.
    Ellipse(cr, x + w * 0.3, y + h * 0.5, w * 0.18, h * 0.2, body);
    Ellipse(cr, x + w * 0.7, y + h * 0.5, w * 0.18, h * 0.2, body);
    Ellipse(cr, x + w * 0.3, y + h * 0.5, w * 0.1, h * 0.12, C("#4FD06A"));
    Ellipse(cr, x + w * 0.7, y + h * 0.5, w * 0.1, h * 0.12, C("#4FD06A"));
  }
}

// Chooses ground, area and colours by style and leaves the shape to ItemShape. Locked and ghost
// return early; solid, large and any unknown style reach the last call, which is the one that uses
// colour=.
void DrawItem(cairo_t* cr, const SPictureSpec& pic) {
  const std::string style = pic.Get("style", "solid");
  const std::string item = pic.Get("item", "suv");
  const double w = pic.width, h = pic.height;
  SColour body = SpecColour(pic, "colour", C("#C8102E"));
  if (style == "large" || style == "locked") {
    FillVertical(cr, SBox{0, 0, w, h}, kCream, kCreamShade);
    Frame(cr, pic.width, pic.height, kInk);
  }
  // The framed styles keep a wide margin: a 100 by 50 picture gives the item 76 by 40 at 12, 5.
  // The others leave just 2 pixels at each edge.
  const SBox area = style == "large" || style == "locked" ? SBox{w * 0.12, h * 0.1, w * 0.76, h * 0.8}
                                                          : SBox{2, 2, w - 4, h - 4};
  if (style == "locked") {
    const SColour shade = C("#4A4A52");
    ItemShape(cr, item, area, shade, shade.Darker(0.3), shade.Lighter(0.15));
    // The dark veil covers item, ground and frame alike. It has to come before the padlock, which
    // would otherwise be dimmed too.
    cairo_rectangle(cr, 0, 0, w, h);
    SetColour(cr, SColour{0.1, 0.1, 0.12, 0.35});
    cairo_fill(cr);
    // A padlock in the middle.
    const double cx = w / 2, cy = h / 2 + 6, r = std::min(w, h) * 0.14;
    cairo_set_line_width(cr, r * 0.35);
    SetColour(cr, kYellow.Darker(0.1));
    // The arc from 180 to 360 degrees is the upper half circle. Its ends lie level with the top of
    // the lock's body, drawn next: a 100 by 100 picture gives r = 14, with both at 51.8.
    cairo_arc(cr, cx, cy - r * 0.3, r * 0.7, M_PI, 2 * M_PI);
    cairo_stroke(cr);
    Rect(cr, cx - r, cy - r * 0.3, 2 * r, 1.5 * r, kYellow);
    Ellipse(cr, cx, cy + r * 0.3, r * 0.18, r * 0.18, kInk);
    return;
  }
  if (style == "ghost") {
    // What the room shows of an item not bought yet: its outline in chalk.
    const SColour chalk{1, 1, 1, 0.7};
    // All three colours are partly transparent, so the picture's ground shows through the item.
    ItemShape(cr, item, area, chalk, SColour{1, 1, 1, 0.85}, SColour{1, 1, 1, 0.4});
    return;
  }
  ItemShape(cr, item, area, body, kInk, C("#BFD6E8"));
}

// Splits at the first colon, as the boards do, but with no origin to subtract. The label is set
// even when the edges fail to parse, so callers must go by the result before using the box.
bool Edges(const std::string& value, SBox& box, std::string& label) {
  const size_t colon = value.find(':');
  label = colon == std::string::npos ? "" : value.substr(colon + 1);
  return ParseEdges(value.substr(0, colon), 0, 0, box);
}

void DrawBuilding(cairo_t* cr, const SBox& a, int level, bool copter) {
  // Sky, a street and the building growing with the level.
  FillVertical(cr, a, C("#9EC3E0"), C("#DCE8F0"));
  // The street fills the lowest 24 pixels. The kerb starts 26 above the bottom, and that line is
  // the ground on which the building and its door stand.
  Rect(cr, a.x, a.y + a.h - 24, a.w, 24, C("#55585E"));
  Rect(cr, a.x, a.y + a.h - 26, a.w, 3, kCreamShade);
  // Level 0 has 2 floors of 3 bays, and level 3 has 8 floors of 6.
  const int floors = 2 + level * 2;
  const int bays = 3 + level;
  // One floor more than is built is counted, and 60 pixels are set aside, to leave room for
  // street, roof and sign. In an area 300 high, level 3 gets 240 / 9 = 26.7 per floor, so the roof
  // lies 60.7 below the area's top.
  const double floorH = std::min(36.0, (a.h - 60) / (floors + 1));
  // Each bay adds 34 pixels until the building comes within 15 of either side: level 0 wants 172
  // and level 3 wants 274.
  const double bw = std::min(a.w - 30, 70.0 + bays * 34.0);
  const double bx = a.x + (a.w - bw) / 2;
  const double by = a.y + a.h - 26 - floors * floorH;
  // From level 3 on, the wall changes from brown to grey.
  const SColour wall = level >= 3 ? C("#7F8C99") : C("#B5835A");
  Rect(cr, bx, by, bw, floors * floorH, wall);
  Rect(cr, bx - 4, by - 8, bw + 8, 8, wall.Darker(0.3));
  for (int f = 0; f < floors; ++f)
    for (int b = 0; b < bays; ++b) {
      // The windows share the width left by a 12 pixel margin at each end. A building 172 wide
      // with 3 bays has a step of 49.3, so each window is 39.3 wide with a gap of 10.
      const double wx = bx + 12 + b * (bw - 24) / bays;
      // A window is dark where floor plus bay divides by 3, which sets the dark ones in diagonals
      // and gives the same pattern on each drawing.
      Rect(cr, wx, by + f * floorH + floorH * 0.22, (bw - 24) / bays - 10, floorH * 0.56,
           (f + b) % 3 ? C("#F4E7A8") : C("#32485E"));
    }
  // The door comes after the windows because it lies over those in the middle of the ground floor.
  Rect(cr, bx + bw / 2 - 16, a.y + a.h - 26 - floorH * 0.9, 32, floorH * 0.9, kInk);
  // The paper's sign on the roof.
  const SBox sign{bx + bw * 0.2, by - 34, bw * 0.6, 24};
  Rect(cr, sign.x, sign.y, sign.w, sign.h, kRed);
  STextLook look = Look(16, kCream, true);
  look.family = "Liberation Serif";
  look.wrap = false;
  DrawFittedText(cr, "NEWSROOM", sign, look);
  if (copter) {
    // A helipad and the paper's helicopter on it.
    const double hx = bx + bw - 60, hy = by - 46;
    // The pad is 64 wide and ends 2 pixels short of the building's right side; the helicopter is
    // drawn after it, higher up.
    Rect(cr, hx - 6, by - 10, 64, 4, kYellow);
    ItemShape(cr, "copter", SBox{hx - 6, hy - 10, 68, 44}, kRed, kInk, C("#BFD6E8"));
  }
}

// Needs no area=, since each shelf and spot carries its own box. All the shelves are painted
// before the first spot, so the marks lie on top of them.
void DrawShelves(cairo_t* cr, const SPictureSpec& pic) {
  for (const std::string& value : pic.GetAll("shelf")) {
    SBox box;
    std::string label;
    if (!Edges(value, box, label)) continue;
    Rect(cr, box.x, box.y, box.w, box.h, C("#6B4226"));
    Rect(cr, box.x, box.y, box.w, 3, C("#9A6A42"));
    Rect(cr, box.x, box.y + box.h - 2, box.w, 2, C("#3B2414"));
  }
  // A faint plaque where each trophy will stand.
  for (const std::string& value : pic.GetAll("spot")) {
    SBox box;
    std::string label;
    if (!Edges(value, box, label)) continue;
    // The mark hugs the bottom of the box, where a trophy's base would stand.
    Ellipse(cr, box.x + box.w / 2, box.y + box.h - 4, box.w * 0.35, 4, SColour{0, 0, 0, 0.25});
  }
}

// Unlike the shelves scene, this one draws nothing at all when area= is absent or doesn't parse,
// even if shelves and spots are given.
void DrawRoom(cairo_t* cr, const SPictureSpec& pic) {
  SBox a;
  std::string label;
  if (!Edges(pic.Get("area"), a, label)) return;
  FillVertical(cr, a, C("#6E5A48"), C("#4A3B2E"));
  // The floor covers the lower 38% of the area, over the wall's shading.
  Rect(cr, a.x, a.y + a.h * 0.62, a.w, a.h * 0.38, C("#8C7A64"));
  for (const std::string& value : pic.GetAll("shelf")) {
    SBox box;
    if (!Edges(value, box, label)) continue;
    Rect(cr, box.x, box.y, box.w, box.h, C("#3B2414"));
    Rect(cr, box.x, box.y, box.w, 2, C("#9A6A42"));
  }
  for (const std::string& value : pic.GetAll("spot")) {
    SBox box;
    if (!Edges(value, box, label)) continue;
    // Here a spot is a faint outline of the whole box, not the shadow that the shelves scene makes
    // of the same key.
    cairo_rectangle(cr, box.x + 0.5, box.y + 0.5, box.w - 1, box.h - 1);
    SetColour(cr, SColour{1, 1, 1, 0.18});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void DrawGraphFrame(cairo_t* cr, const SPictureSpec& pic) {
  SBox a;
  std::string label;
  if (!Edges(pic.Get("area"), a, label)) return;
  Rect(cr, a.x, a.y, a.w, a.h, C("#FFFFFF"));
  // Eleven lines each way cut the area into tenths, so a height of 200 has one every 20 pixels.
  // The lowest horizontal and the leftmost vertical are dark and serve as axes.
  for (int i = 0; i <= 10; ++i) {
    Rect(cr, a.x, a.y + a.h * i / 10.0, a.w, 1, i == 10 ? kInk : C("#D6D0C4"));
    Rect(cr, a.x + a.w * i / 10.0, a.y, 1, a.h, i == 0 ? kInk : C("#E4DFD5"));
  }
  // The border uses the full width and height, not one less, so its far sides fall on the same
  // pixels as the last grid lines, which start at the area's right and bottom edges.
  cairo_rectangle(cr, a.x + 0.5, a.y + 0.5, a.w, a.h);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The screen kind gets the same spec and must run first, since it paints the ground. If no such
// kind is found, the scene and overlays are still drawn.
void DrawScene(cairo_t* cr, const SPictureSpec& pic) {
  if (const SPictureKind* screen = FindPictureKind("screen")) screen->draw(cr, pic);
  const std::string scene = pic.Get("scene");
  // The scene stays below the screen's title band (the band's height as the screen kind draws it).
  cairo_save(cr);
  if (!pic.Get("title").empty()) {
    // The figure has to match the screen kind's own, or the scene would cover the band or leave a
    // gap. A height of 600 gives 48, 200 gives the minimum of 18, and 100 gives 14, as the 14%
    // limit then wins.
    const double band = std::min(pic.height * 0.14, std::max(18.0, pic.height * 0.08));
    cairo_rectangle(cr, 0, band, pic.width, pic.height - band);
    cairo_clip(cr);
  }
  if (scene == "building") {
    SBox a;
    std::string label;
    if (Edges(pic.Get("area"), a, label)) DrawBuilding(cr, a, pic.GetInt("level", 0), pic.Get("copter") == "1");
  } else if (scene == "shelves") {
    DrawShelves(cr, pic);
  } else if (scene == "room") {
    DrawRoom(cr, pic);
  } else if (scene == "graph") {
    DrawGraphFrame(cr, pic);
  }
  // This lifts the clip, so the tabs, swatches and labels below may also reach into the title
  // band.
  cairo_restore(cr);
  // Vertical tabs down the left edge: l,t,r,b:Label[:sel], the label turned to read upwards.
  for (const std::string& value : pic.GetAll("vtab")) {
    SBox box;
    std::string text;
    if (!Edges(value, box, text)) continue;
    // The ending has to follow at least one other character: "Staff:sel" is the selected tab
    // "Staff", while ":sel" alone is taken as plain text.
    const bool selected = text.size() > 4 && text.compare(text.size() - 4, 4, ":sel") == 0;
    if (selected) text.resize(text.size() - 4);
    RoundedRect(cr, box, 5);
    SetColour(cr, selected ? kCream : kDesk);
    cairo_fill_preserve(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The chosen tab also gets a red strip just inside its right edge.
    if (selected) Rect(cr, box.x + box.w - 4, box.y + 4, 3, box.h - 8, kRed);
    cairo_save(cr);
    // The origin moves to the tab's centre before the quarter turn, so the label turns about that
    // point.
    cairo_translate(cr, box.x + box.w / 2, box.y + box.h / 2);
    cairo_rotate(cr, -M_PI / 2);
    STextLook look = Look(15, selected ? kInk : kCream, true);
    look.wrap = false;
    // After the turn the tab's height is the length of the text line. A tab 30 wide and 120 high
    // gives a box 112 by 30 starting at -56, -15, which leaves 4 pixels free at each end.
    DrawFittedText(cr, text, SBox{-box.h / 2 + 4, -box.w / 2, box.h - 8, box.w}, look);
    cairo_restore(cr);
  }
  for (const std::string& value : pic.GetAll("swatch")) {
    // A series colour chip beside its check box: l,t,r,b:#RRGGBB
    SBox box;
    std::string colour;
    if (!Edges(value, box, colour)) continue;
    // A colour that can't be parsed has the ink colour as its fallback.
    Rect(cr, box.x, box.y, box.w, box.h, ParseColour(colour, kInk));
  }
  // Labels over the scene, drawn last so nothing covers them.
  for (const std::string& value : pic.GetAll("label")) {
    SBox box;
    std::string text;
    if (!Edges(value, box, text)) continue;
    // Size and colour are read from the picture, so all labels of one scene look alike.
    STextLook look = Look(pic.GetNumber("label-size", 13), SpecColour(pic, "label-colour", kInk), true);
    look.align = SAlign::Left;
    look.wrap = false;
    DrawFittedText(cr, text, box, look);
  }
}

// An outline around the picture's edge; the inside is left to the colour key.

}  // namespace

RV_PICTURE_KIND("mgmt-frame", DrawOutlineFrame, "an outline: colour= width=");
RV_PICTURE_KIND("mgmt-portrait", DrawPortrait, "a staff face from seed=, at any size: role=reporter|photographer sex=male|fem");
RV_PICTURE_KIND("mgmt-trophy", DrawTrophy, "metal=bronze|silver|gold shape=cup|plaque|star|bowl|globe title= seed=");
RV_PICTURE_KIND("mgmt-item", DrawItem, "a shop item: item= style=solid|ghost|large|locked colour=");
RV_PICTURE_KIND("mgmt-scene", DrawScene,
                "the screen kind, then scene=building|shelves|room|graph area= shelf= spot= level= copter=1, "
                "label=l,t,r,b:Text swatch=l,t,r,b:#colour");
