// Drawing helpers of the picture kinds.
#include "media/pictures/generator/draw_kit.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/core/cp1252.h"

// Gives picture code its shared tools: colour arithmetic, parsing of spec values, shapes, shaded
// panels, text that shrinks to fit, and repeatable noise. The shape and text helpers draw through
// cairo on the caller's context, and some leave colour or line settings changed there. Grain
// differs: it edits the image's pixels in memory, so it affects only what has been drawn before it
// is called.
SColour SColour::Mix(const SColour& o, double t) const {
  return SColour{r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}
// The target colour takes this colour's own alpha, so only brightness moves: a channel of 0.5 with
// t 0.28 becomes 0.64.
SColour SColour::Lighter(double t) const { return Mix(SColour{1, 1, 1, a}, t); }
SColour SColour::Darker(double t) const { return Mix(SColour{0, 0, 0, a}, t); }

SColour ParseColour(const std::string& text, const SColour& fallback) {
  static const std::map<std::string, std::string> names = {
      {"black", "#000000"}, {"white", "#FFFFFF"}, {"red", "#C0282D"},   {"navy", "#1B2A4A"},
      {"cream", "#F4ECD8"}, {"paper", "#EFE8D6"}, {"ink", "#1E1E24"},   {"gold", "#D9A62E"},
      {"green", "#2F7A45"}, {"blue", "#2D5DA8"},  {"grey", "#8A8A8A"},  {"magenta", "#FF00FF"},
      {"wood", "#7A4E2D"},  {"teal", "#1F7A7A"},  {"orange", "#E07A1F"}, {"yellow", "#F2D13A"},
  };
  std::string hex = text;
  // Names match exactly, in lower case; other text is tried as a hex colour.
  if (auto it = names.find(text); it != names.end()) hex = it->second;
  if (hex.size() != 7 && hex.size() != 9) return fallback;
  if (hex[0] != '#') return fallback;
  char* end = nullptr;
  const unsigned long v = std::strtoul(hex.c_str() + 1, &end, 16);
  // strtoul stops at the first character that is not a hex digit, so "#12G456" leaves end on the G
  // and gives the fallback.
  if (!end || *end) return fallback;
  if (hex.size() == 7) return SColour{((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0, 1};
  // In the nine-character form alpha comes last: "#FF000080" is red with alpha 128 / 255, about
  // 0.5.
  return SColour{((v >> 24) & 255) / 255.0, ((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

SColour SpecColour(const SPictureSpec& pic, const std::string& key, const SColour& fallback) {
  return ParseColour(pic.Get(key), fallback);
}

void SetColour(cairo_t* cr, const SColour& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

bool ParseEdges(const std::string& text, double originX, double originY, SBox& box) {
  double v[4];
  std::istringstream in(text);
  for (int i = 0; i < 4; ++i) {
    if (!(in >> v[i])) return false;
    // A comma directly after a number is skipped; plain spaces also separate the values.
    if (i < 3 && in.peek() == ',') in.get();
  }
  if (v[2] < v[0] || v[3] < v[1]) return false;
  // Edges are inclusive, hence the + 1: 10,20,19,29 with origin 10,20 becomes a 10 x 10 box at
  // 0,0. On failure box is left untouched.
  box = SBox{v[0] - originX, v[1] - originY, v[2] - v[0] + 1, v[3] - v[1] + 1};
  return true;
}

void SpecOrigin(const SPictureSpec& pic, double& x, double& y) {
  // Set first so that a missing origin, or a missing second number, leaves zero.
  x = y = 0;
  const std::string origin = pic.Get("origin");
  if (origin.empty()) return;
  std::istringstream in(origin);
  char comma = 0;
  in >> x >> comma >> y;
}

void Rect(cairo_t* cr, double x, double y, double w, double h, const SColour& c) {
  SetColour(cr, c);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

void Ellipse(cairo_t* cr, double x, double y, double rx, double ry, const SColour& c) {
  SetColour(cr, c);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Scales a unit circle into the ellipse, so rx and ry must not be zero: cairo puts the context
  // in an error state for a scale it cannot invert. The path survives the restore and is filled
  // after it.
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
}

// Needs at least one x, y pair; a leftover odd number at the end is ignored.
void Poly(cairo_t* cr, std::initializer_list<double> xy, const SColour& c) {
  auto it = xy.begin();
  cairo_move_to(cr, it[0], it[1]);
  for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, it[i], it[i + 1]);
  cairo_close_path(cr);
  SetColour(cr, c);
  cairo_fill(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const SColour& c) {
  SetColour(cr, c);
  cairo_set_line_width(cr, width);
  // The round cap, width and colour stay set on cr after the call.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// Only builds the path; the caller fills or strokes it. The radius is cut to half the shorter
// side, so 8 on a 100 x 10 box becomes 5.
void RoundedRect(cairo_t* cr, const SBox& b, double radius) {
  radius = std::min({radius, b.w / 2, b.h / 2});
  if (radius <= 0) {
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    return;
  }
  // Starts a fresh sub-path; otherwise cairo would join an existing current point to the first
  // arc. Each later arc is joined to the one before by a straight line, which forms the sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.x + b.w - radius, b.y + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, b.x + b.w - radius, b.y + b.h - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, b.x + radius, b.y + b.h - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, b.x + radius, b.y + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, const SBox& b, const SColour& top, const SColour& bottom) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
  cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this releases just the local one.
  cairo_pattern_destroy(pattern);
}

void Panel(cairo_t* cr, const SBox& b, const SColour& fill, double radius) {
  cairo_save(cr);
  RoundedRect(cr, b, radius);
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
  const SColour top = fill.Lighter(0.18), bottom = fill.Darker(0.12);
  cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, fill.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, fill.a);
  cairo_set_source(cr, pattern);
  // Keeps the path so the outline below follows the same rounded shape.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pattern);
  SetColour(cr, fill.Darker(0.55));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Highlight along the top inside edge.
  SBox inner{b.x + 1.5, b.y + 1.5, b.w - 3, b.h - 3};
  if (inner.w > 2 && inner.h > 2) {
    // Half a radius is left off each end so the highlight stays off most of the corner curve.
    cairo_move_to(cr, inner.x + radius * 0.5, inner.y);
    cairo_line_to(cr, inner.x + inner.w - radius * 0.5, inner.y);
    SetColour(cr, SColour{1, 1, 1, 0.35});
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

namespace {
void SelectFont(cairo_t* cr, const STextLook& look, double size) {
  cairo_select_font_face(cr, look.family.c_str(), look.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         look.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double Width(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // The advance, unlike the inked width, counts trailing spaces and matches how far the pen moves.
  return extents.x_advance;
}

// Line feeds split the text in both modes. Wrapping fills lines greedily by word and folds runs of
// spaces into one. A single word wider than width stays whole on its line, leaving DrawFittedText
// to shrink the font.
std::vector<std::string> Lines(cairo_t* cr, const std::string& text, double width, bool wrap) {
  std::vector<std::string> out;
  std::istringstream paragraphs(text);
  std::string paragraph;
  while (std::getline(paragraphs, paragraph)) {
    if (!wrap) {
      out.push_back(paragraph);
      continue;
    }
    std::istringstream words(paragraph);
    std::string word, line;
    while (words >> word) {
      const std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && Width(cr, candidate) > width) {
        out.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    out.push_back(line);
  }
  // Empty text yields no paragraphs, so one blank line is added to keep the result non-empty.
  if (out.empty()) out.emplace_back();
  return out;
}
}  // namespace

double DrawFittedText(cairo_t* cr, const std::string& text, const SBox& box, const STextLook& look) {
  cairo_save(cr);
  double size = look.size;
  std::vector<std::string> lines;
  cairo_font_extents_t font;
  // Shrinks by 8% a pass until the text fits or reaches minSize, wrapping again each time because
  // a smaller font fits more words per line. From 14 with a minimum of 11 the sizes are 14, 12.88,
  // 11.85 and 11. At the minimum the text is drawn even if it overflows.
  for (;;) {
    SelectFont(cr, look, size);
    cairo_font_extents(cr, &font);
    lines = Lines(cr, text, box.w, look.wrap);
    double widest = 0;
    for (const auto& line : lines) widest = std::max(widest, Width(cr, line));
    const double height = font.height * static_cast<double>(lines.size());
    // The height may exceed the box by one descent.
    if ((widest <= box.w && height <= box.h + font.descent) || size <= look.minSize) break;
    size = std::max(look.minSize, size * 0.92);
  }
  const double lineHeight = font.height;
  const double total = lineHeight * static_cast<double>(lines.size());
  // cairo places text by its baseline, so the ascent is added to the top of the centred block. A
  // block that is too tall sticks out equally above and below.
  double y = box.y + (box.h - total) / 2 + font.ascent;
  for (const auto& line : lines) {
    const double w = Width(cr, line);
    double x = box.x;
    if (look.align == SAlign::Centre) x = box.x + (box.w - w) / 2;
    if (look.align == SAlign::Right) x = box.x + box.w - w;
    if (look.shadow) {
      // The shadow goes down first, one pixel right and below, so the text covers it. Rounding
      // puts each line's start on whole pixels.
      cairo_move_to(cr, std::round(x) + 1, std::round(y) + 1);
      SetColour(cr, SColour{0, 0, 0, 0.6 * look.colour.a});
      cairo_show_text(cr, line.c_str());
    }
    cairo_move_to(cr, std::round(x), std::round(y));
    SetColour(cr, look.colour);
    cairo_show_text(cr, line.c_str());
    y += lineHeight;
  }
  cairo_restore(cr);
  return size;
}

SSeededRandom::SSeededRandom(const std::string& seed) : state_(1469598103934665603ull) {
  for (unsigned char c : seed) state_ = (state_ ^ c) * 1099511628211ull;
  // Shifts and xors would keep a zero state at zero for good, so Next needs a non-zero start.
  if (!state_) state_ = 1;
}

// A xorshift step: the same seed text gives the same sequence, so pictures can be redrawn alike.
// Changing the shifts or adding a draw changes what follows.
uint32_t SSeededRandom::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  return static_cast<uint32_t>(state_ >> 16);
}

// Dividing by 2 to the 32nd keeps the result at least 0 and below 1.
double SSeededRandom::Unit() { return Next() / 4294967296.0; }
double SSeededRandom::Range(double low, double high) { return low + (high - low) * Unit(); }
// A range of zero or less returns 0 without advancing the state.
int SSeededRandom::Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }

void Grain(cairo_t* cr, int width, int height, const std::string& seed, double strength) {
  // Works on the pixels directly: a call per speck would be far too slow for full-screen pictures.
  cairo_surface_t* surface = cairo_get_target(cr);
  // cairo needs pending drawing flushed before its pixels are touched directly, and the mark-dirty
  // call afterwards so that it notices the changes.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Limits the loops to the real image, so a larger width or height cannot run past its rows.
  width = std::min(width, cairo_image_surface_get_width(surface));
  height = std::min(height, cairo_image_surface_get_height(surface));
  if (!data) return;
  SSeededRandom random(seed + "/grain");
  // A strength of 0.02 gives amplitude 5, so each delta lies between -5 and 5.
  const int amplitude = static_cast<int>(strength * 255);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      if ((p >> 24) != 0xFF) continue;  // only opaque pixels: premultiplied edges stay as they are
      // One delta serves all three channels, which shifts brightness rather than adding coloured
      // specks. Skipped pixels draw no number, so the pattern also depends on which pixels are
      // opaque.
      const int delta = amplitude ? static_cast<int>(random.Next() % static_cast<uint32_t>(2 * amplitude + 1)) - amplitude : 0;
      auto channel = [&](int shift) {
        const int v = std::clamp(static_cast<int>((p >> shift) & 0xFF) + delta, 0, 255);
        return static_cast<uint32_t>(v) << shift;
      };
      row[x] = 0xFF000000u | channel(16) | channel(8) | channel(0);
    }
  }
  cairo_surface_mark_dirty(surface);
}

void Frame(cairo_t* cr, int width, int height, const SColour& colour) {
  cairo_save(cr);
  // Half-pixel offsets centre the line on the outermost pixels: for width 100 it runs from 0.5 to
  // 99.5, covering columns 0 and 99.
  cairo_rectangle(cr, 0.5, 0.5, width - 1, height - 1);
  SetColour(cr, colour);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// cairo's text calls take UTF-8, so a Windows-1252 name must be converted before it is drawn.
std::string SpecNameUtf8(const SPictureSpec& pic) { return Cp1252ToUtf8(pic.name); }
