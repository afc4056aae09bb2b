// Text and line drawing on the back buffer through the platform text layer.
#include "engine/text.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/display.h"
#include "engine/draw_record.h"
#include "engine/spill_record.h"
#include "platform/core/font_face.h"
#include "platform/core/surface.h"

// Entries hold red in the lowest byte, then green, then blue, as PaletteColour565 unpacks them:
// index 1, 0x0000FF, is pure red.
const uint32_t gTextPalette[kTextColourCount] = {
    0x000000, 0x0000FF, 0x00FF00, 0x8000FF, 0xFF0000, 0x80FFFF, 0x0080FF, 0xC0C0C0, 0x80FF80, 0xFF8080, 0xFFFFFF,
    0x000000, 0x3188BF, 0x31BCBF, 0x37BF87, 0xBF3337, 0xBF8537, 0xB3BF31, 0xBF33A0, 0x9A30BF, 0x3130BF,
};

// The style shared by the drawing calls. It persists after a call, so GetTextWidth measures in
// whatever font was set last.
STextStyle gTextStyle;

namespace {
struct SFontSpec {
  int height;
  int weight;
};
// Height and weight by font index. Index 3 has the height of index 1 at bold weight, and index 1
// is the fallback for an index out of range.
constexpr SFontSpec kFonts[kFontCount] = {{22, 0}, {16, 0}, {12, 0}, {16, 700}};

std::unique_ptr<SFontFace> gFonts[kFontCount];
bool gFontsTried = false;
// Turns on the log of DrawTextInRect calls in gRecord. It is separate from RecordingDraws, which
// postpones the drawing itself.
bool gRecording = false;
std::vector<SDrawnText> gRecord;

void LoadFonts() {
  if (gFontsTried) return;
  // Set before the fonts are opened, so a font that fails is neither tried nor reported again.
  gFontsTried = true;
  for (int i = 0; i < kFontCount; ++i) {
    gFonts[i] = SFontFace::Open("Arial", kFonts[i].height, kFonts[i].weight);
    // Without a font the game still runs, silently textless; say why once.
    if (!gFonts[i]) std::fprintf(stderr, "Rumorvale: no font for Arial %d (install fonts-liberation)\n", kFonts[i].height);
  }
}

// Opens the fonts on first use. The result is still null when the chosen font could not be opened,
// so callers test it.
SFontFace* Font(int index) {
  LoadFonts();
  if (index < 0 || index >= kFontCount) index = 1;
  return gFonts[index].get();
}

int ClampColour(int index) { return index < 0 || index >= kTextColourCount ? 0 : index; }

// The pixels of the back buffer, or null while it is lost.
struct STarget {
  uint16_t* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
};

// Without a surface the target stays all zero. Callers must test pixels before drawing, since a
// failed lock can also leave it null while the size is set.
STarget Target() {
  STarget target;
  SSurface* surface = GetBackBuffer();
  if (!surface) return target;
  target.pixels = surface->Lock(&target.pitch);
  target.width = surface->Width();
  target.height = surface->Height();
  return target;
}

// Rectangles that do not overlap give one whose right is not beyond its left, or bottom not beyond
// its top. FillRect's loops then run zero times.
SRect Intersect(const SRect& a, const SRect& b) {
  return SRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
}

void FillRect(const STarget& target, SRect r, uint16_t colour) {
  r = Intersect(r, SRect{0, 0, target.width, target.height});
  for (int y = r.top; y < r.bottom; ++y) {
    // The pitch is in bytes and the pixels are 16 bits wide, hence the halving.
    uint16_t* row = target.pixels + static_cast<ptrdiff_t>(y) * (target.pitch / 2);
    for (int x = r.left; x < r.right; ++x) row[x] = colour;
  }
}

// Texts may carry menu-style mnemonic marks: "&&" shows as "&", and a single "&" is dropped. The game draws
// no underlined mnemonics, so the marked character is drawn plain.
std::string StripPrefixes(const char* text) {
  std::string out;
  for (const char* p = text; *p; ++p) {
    if (*p == '&') {
      if (p[1] == '&') {
        out.push_back('&');
        ++p;
      }
      continue;
    }
    out.push_back(*p);
  }
  return out;
}

const char kEllipsis[] = "...";

// The longest prefix of line that fits width together with "...", plus "...".
std::string WithEllipsis(SFontFace& font, const std::string& line, int width) {
  const int dots = font.TextWidth(kEllipsis);
  std::string cut = line;
  while (!cut.empty() && font.TextWidth(cut) + dots > width) cut.pop_back();
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  return cut + kEllipsis;
}

// Breaks text into the lines DrawText would show.
std::vector<std::string> LayOut(SFontFace& font, const std::string& text, const SRect& rect, uint32_t format,
                                bool* cutWord = nullptr) {
  std::vector<std::string> paragraphs;
  if (format & DT_SINGLELINE) {
    paragraphs.push_back(text);
  } else {
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
      const char ch = text[i];
      if (ch == '\r' || ch == '\n') {
        paragraphs.push_back(current);
        current.clear();
        // A "\r\n" pair counts as one break, while "\n\n" gives an empty paragraph between its two
        // breaks.
        if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      } else {
        current.push_back(ch);
      }
    }
    paragraphs.push_back(current);
  }
  const int width = std::max(0, rect.right - rect.left);
  const bool ellipsis = format & (DT_WORD_ELLIPSIS | DT_END_ELLIPSIS);
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) {
    if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
      lines.push_back(paragraph);
      continue;
    }
    // Greedy breaking between words; a word wider than the whole line is cut where it stops fitting
    // (or ends in an ellipsis when one is asked for).
    std::string line;
    size_t i = 0;
    bool any = false;
    while (i < paragraph.size()) {
      size_t end = paragraph.find(' ', i);
      if (end == std::string::npos) end = paragraph.size();
      const std::string word = paragraph.substr(i, end - i);
      const std::string candidate = line.empty() ? word : line + " " + word;
      // An empty word comes from a leading or doubled space. On an empty line it is accepted
      // whatever the width, so leading spaces vanish and the loop moves on.
      if (font.TextWidth(candidate) <= width || (line.empty() && word.empty())) {
        line = candidate;
      } else if (!line.empty()) {
        // i is not advanced here. The same word is tried again on the now empty line, where it
        // either fits or goes to one of the two branches for words too wide.
        lines.push_back(line);
        any = true;
        line.clear();
        continue;  // the word starts the next line
      } else if (ellipsis) {
        line = WithEllipsis(font, word, width);
      } else {
        std::string rest = word;
        if (cutWord && font.TextWidth(rest) > width) *cutWord = true;
        while (!rest.empty()) {
          // Starting at one character guarantees progress even when the width is 0. With 10-pixel
          // glyphs and a width of 35, "ABCDEFGH" gives the lines "ABC" and "DEF", and "GH" stays
          // in line so that following words can join it.
          size_t n = 1;
          while (n < rest.size() && font.TextWidth(rest.substr(0, n + 1)) <= width) ++n;
          if (n == rest.size()) break;
          lines.push_back(rest.substr(0, n));
          any = true;
          rest.erase(0, n);
        }
        line = rest;
      }
      i = end + 1;
      if (end == paragraph.size()) break;
    }
    // An empty paragraph still yields one blank line, but a paragraph already broken into lines
    // gets no blank one after them.
    if (!line.empty() || !any) lines.push_back(line);
  }
  if (ellipsis) {
    for (std::string& line : lines)
      if (font.TextWidth(line) > width) line = WithEllipsis(font, line, width);
    // More lines than the rectangle holds: the last whole line that fits ends in "...".
    const int lineHeight = std::max(1, font.CellHeight());
    // The division drops a partly visible line: 40 pixels with 18-pixel cells hold 2 lines, so
    // five lines become two and the second ends in dots. At least one line is kept however low the
    // rectangle is.
    const int fit = std::max(1, (rect.bottom - rect.top) / lineHeight);
    if (!(format & DT_SINGLELINE) && static_cast<int>(lines.size()) > fit) {
      lines.resize(static_cast<size_t>(fit));
      std::string& last = lines.back();
      if (font.TextWidth(last + kEllipsis) <= width) last += kEllipsis;
      else last = WithEllipsis(font, last, width);
    }
  }
  return lines;
}

// Vertical alignment counts just with DT_SINGLELINE; other text starts at the top. Centring a
// 22-pixel line between 10 and 50 gives (60 - 22) / 2 = 19.
int LineTop(SFontFace& font, const SRect& rect, uint32_t format, int lineCount) {
  const int height = font.CellHeight() * lineCount;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) return (rect.top + rect.bottom - height) / 2;
    if (format & DT_BOTTOM) return rect.bottom - height;
  }
  return rect.top;
}

// Centring a 60-pixel line between 100 and 200 gives (300 - 60) / 2 = 120. A line wider than the
// rectangle sticks out on both sides when centred, and on the left when right-aligned.
int LineLeft(int lineWidth, const SRect& rect, uint32_t format) {
  if (format & DT_CENTER) return (rect.left + rect.right - lineWidth) / 2;
  if (format & DT_RIGHT) return rect.right - lineWidth;
  return rect.left;
}

// A text laid out in a rectangle: for each line its background box and the coverage of its glyphs, both
// clipped to what the call may touch.
struct SLaidOutLine {
  SRect box;
  SCoverageMask mask;
};
struct SLaidOutText {
  std::vector<SLaidOutLine> lines;
  // The approximate memory of this entry, filled in by LayOutText. It is stored so that the entry
  // can be counted again when it moves between generations.
  size_t bytes = 0;
};

// Two generations of laid-out texts: a text found in the older one moves to the newer; when the newer one
// has grown past its budget it becomes the older and the oldest texts go. A screen's texts stay while they
// are drawn, and a long game does not pile up texts nobody shows any more.
constexpr size_t kTextCacheBudget = 8u << 20;
bool gTextCacheEnabled = true;
std::unordered_map<std::string, SLaidOutText> gTextCache[2];
size_t gTextCacheBytes = 0;  // of the newer generation
// Shared buffer for the current key, reused so that a cache hit need not allocate a new string.
// Each BuildKey call overwrites it.
std::string gTextKey;

// The eight numbers fill a fixed 32 bytes before the text, so two different calls cannot run
// together into the same key. Colours are left out because the layout stores coverage alone.
// Position and target size are in, because boxes and masks are already placed and clipped. The
// text goes in unstripped; the format tells whether marks are dropped.
void BuildKey(const char* text, const SRect& rect, uint32_t format, int font, const STarget& target) {
  const int32_t fields[] = {rect.left, rect.top, rect.right, rect.bottom, static_cast<int32_t>(format),
                            font, target.width, target.height};
  gTextKey.assign(reinterpret_cast<const char*>(fields), sizeof fields);
  gTextKey.append(text);
}

// Places lines as the uncached branch of DrawTextPixels does, with LayOut, LineTop and LineLeft,
// and CheckFit repeats the same steps. A change to placement must go into all three or they will
// disagree.
void LayOutText(SFontFace& font, const std::string& text, const SRect& rect, uint32_t format, const STarget& target,
                SLaidOutText& out) {
  const std::vector<std::string> lines = LayOut(font, text, rect, format);
  SRect clip = SRect{0, 0, target.width, target.height};
  // DT_NOCLIP lifts the clipping to the rectangle but not to the target, so no mask reaches
  // outside the back buffer.
  if (!(format & DT_NOCLIP)) clip = Intersect(clip, rect);
  int y = LineTop(font, rect, format, static_cast<int>(lines.size()));
  out.lines.resize(lines.size());
  out.bytes = sizeof out + lines.size() * sizeof(SLaidOutLine);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int width = font.TextWidth(lines[i]);
    const int x = LineLeft(width, rect, format);
    SLaidOutLine& line = out.lines[i];
    line.box = Intersect(SRect{0, 0, target.width, target.height},
                         Intersect(clip, SRect{x, y, x + width, y + font.CellHeight()}));
    font.BuildMask(clip, SRect{0, 0, target.width, target.height}, x, y, lines[i], line.mask);
    out.bytes += line.mask.Bytes();
    y += font.CellHeight();
  }
}

std::string Shown(const char* text, uint32_t format) {
  return format & DT_NOPREFIX ? std::string(text) : StripPrefixes(text);
}

// Looks in the newer generation, then the older, and lays the text out only if both miss. The
// reference points into the cache, so use it before the next call or ClearTextCache, either of
// which may free entries.
const SLaidOutText& CachedLayout(SFontFace& font, int fontIndex, const char* text, const SRect& rect,
                                 uint32_t format, const STarget& target) {
  BuildKey(text, rect, format, fontIndex, target);
  if (auto found = gTextCache[0].find(gTextKey); found != gTextCache[0].end()) return found->second;
  // The budget is 8 MiB and is checked before adding, so the newer generation can exceed it by its
  // last text. The swap and clear free the former older generation, including the text asked for
  // if it was still there; that one is then laid out afresh.
  if (gTextCacheBytes > kTextCacheBudget) {
    gTextCache[1].swap(gTextCache[0]);
    gTextCache[0].clear();
    gTextCacheBytes = 0;
  }
  // Moves the map node itself, so neither the masks nor the key are copied. Its bytes now count
  // towards the newer generation.
  if (auto old = gTextCache[1].extract(gTextKey)) {
    gTextCacheBytes += old.mapped().bytes;
    return gTextCache[0].insert(std::move(old)).position->second;
  }
  SLaidOutText& laidOut = gTextCache[0][gTextKey];
  LayOutText(font, Shown(text, format), rect, format, target, laidOut);
  gTextCacheBytes += laidOut.bytes;
  return laidOut;
}

// One DrawText call in a font, colour and background.
void DrawTextPixels(const char* text, const SRect& rect, uint32_t format, int fontIndex, int colourIndex,
                    int backgroundIndex) {
  SFontFace* font = Font(fontIndex);
  if (!font) return;
  const STarget target = Target();
  if (!target.pixels) return;
  const uint16_t colour = PaletteColour565(ClampColour(colourIndex));
  const bool opaque = backgroundIndex != kTransparentBackground;
  const uint16_t background = PaletteColour565(ClampColour(backgroundIndex));
  if (gTextCacheEnabled) {
    for (const SLaidOutLine& line : CachedLayout(*font, fontIndex, text, rect, format, target).lines) {
      // The background box is painted before the glyphs of its line, which blend over it. Boxes
      // follow the width of each line, not the whole rectangle.
      if (opaque) FillRect(target, line.box, background);
      BlendCoverage(target.pixels, target.pitch, line.mask, colour);
    }
    return;
  }
  const std::vector<std::string> lines = LayOut(*font, Shown(text, format), rect, format);
  SRect clip = SRect{0, 0, target.width, target.height};
  if (!(format & DT_NOCLIP)) clip = Intersect(clip, rect);
  int y = LineTop(*font, rect, format, static_cast<int>(lines.size()));
  for (const std::string& line : lines) {
    const int width = font->TextWidth(line);
    const int x = LineLeft(width, rect, format);
    if (opaque) FillRect(target, Intersect(clip, SRect{x, y, x + width, y + font->CellHeight()}), background);
    font->Draw(target.pixels, target.pitch, clip, x, y, line, colour);
    y += font->CellHeight();
  }
}

// One DrawText call in the current style: drawn now, or recorded for the present.
void DrawTextOnce(const char* text, const SRect& rect, uint32_t format) {
  // The style is copied into the command because later calls may change gTextStyle before the
  // command is replayed. DrawTextCommand then passes these values to DrawTextPixels without
  // touching the current style.
  if (RecordingDraws()) {
    SDrawCommand command;
    command.kind = SDrawCommand::SKind::Text;
    command.text = text;
    command.rect = rect;
    command.format = format;
    command.font = gTextStyle.font;
    command.colour = gTextStyle.textColour;
    command.background = gTextStyle.background;
    RecordDraw(std::move(command));
    return;
  }
  DrawTextPixels(text, rect, format, gTextStyle.font, gTextStyle.textColour, gTextStyle.background);
}

// The part of a glyph's bitmap that is clearly inked (at least half covered), relative to the bitmap; empty
// for a blank glyph. The faint anti-aliased fringe a glyph's side bearing puts one pixel beyond its cell
// does not count.
SRect SolidInk(const SGlyph& glyph) {
  // Keyed by the glyph's address, so it relies on a glyph staying in place with the same coverage
  // for the whole run.
  static std::map<const SGlyph*, SRect> cache;
  if (auto found = cache.find(&glyph); found != cache.end()) return found->second;
  // An inverted box marks "nothing found yet": the first solid pixel replaces all four sides, and
  // a blank glyph leaves left above right. Right and bottom are exclusive, so ink in columns 2 to
  // 5 gives left 2 and right 6.
  SRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int y = 0; y < glyph.height; ++y)
    for (int x = 0; x < glyph.width; ++x)
      if (glyph.coverage[static_cast<size_t>(y) * glyph.width + x] >= 128) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x + 1);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y + 1);
      }
  if (box.left > box.right) box = SRect{};
  cache.emplace(&glyph, box);
  return box;
}

// The ink of text laid out in rect as DrawTextOnce places it; tells the spill record when any of it lies
// outside the rectangle or a word had to be cut across lines.
void CheckFit(const std::string& text, const SRect& rect, uint32_t format, int fontIndex) {
  SFontFace* font = Font(fontIndex);
  if (!font) return;
  bool cut = false;
  const std::vector<std::string> lines = LayOut(*font, text, rect, format, &cut);
  if (cut) NoteSpill(text, rect, rect, "word cut");
  SRect ink{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  int y = LineTop(*font, rect, format, static_cast<int>(lines.size()));
  for (const std::string& line : lines) {
    int pen = LineLeft(font->TextWidth(line), rect, format);
    const int baseline = y + font->Ascent();
    for (char ch : line) {
      // The cast keeps characters above 127 from becoming negative glyph codes where char is
      // signed.
      const SGlyph& glyph = font->Glyph(static_cast<uint8_t>(ch));
      const SRect solid = SolidInk(glyph);
      if (solid.right > solid.left) {
        // Converts from bitmap to screen coordinates, with glyph.top measured upwards from the
        // baseline: a line at y 10 with ascent 15 and glyph.top 11 puts the bitmap's first row at
        // 14.
        const int gx = pen + glyph.left, gy = baseline - glyph.top;
        ink.left = std::min(ink.left, gx + solid.left);
        ink.right = std::max(ink.right, gx + solid.right);
        ink.top = std::min(ink.top, gy + solid.top);
        ink.bottom = std::max(ink.bottom, gy + solid.bottom);
      }
      pen += glyph.advance;
    }
    y += font->CellHeight();
  }
  if (ink.left > ink.right) return;  // nothing inked
  NoteTextInk(text, rect, ink);
  if (ink.left < rect.left || ink.top < rect.top || ink.right > rect.right || ink.bottom > rect.bottom)
    NoteSpill(text, rect, ink, "past the edge");
}

void Plot(const STarget& target, int x, int y, uint16_t colour) {
  if (x >= 0 && y >= 0 && x < target.width && y < target.height)
    target.pixels[static_cast<ptrdiff_t>(y) * (target.pitch / 2) + x] = colour;
}

// A line from (x0, y0) towards (x1, y1), the end point left out; a two-pixel pen doubles it across.
void Line(const STarget& target, int x0, int y0, int x1, int y1, uint16_t colour, int thickness) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const bool steep = -dy > dx;
  int err = dx + dy;
  int x = x0, y = y0;
  // Clipped lines longer than the screen need no more steps than this.
  for (int steps = 0; steps < 1 << 16 && !(x == x1 && y == y1); ++steps) {
    Plot(target, x, y, colour);
    if (thickness > 0) {
      if (steep) Plot(target, x - 1, y, colour);
      else Plot(target, x, y - 1, colour);
    }
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}
}  // namespace

// Keeps the top 5, 6 and 5 bits of red, green and blue. Entry 0x0080FF has red 255 and green 128,
// giving 31 << 11 | 32 << 5 = 0xFC00. An index out of range yields entry 0.
uint16_t PaletteColour565(int index) {
  const uint32_t c = gTextPalette[ClampColour(index)];
  const uint32_t r = c & 0xFF, g = c >> 8 & 0xFF, b = c >> 16 & 0xFF;
  return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

void InitTextDrawing() {
  LoadFonts();
  gBackBufferDCHeld = 1;
  gTextStyle.background = kTransparentBackground;
  gTextStyle.textColour = 0;
  gTextStyle.font = 1;
  gTextStyle.lineColour = 0;
}

void AcquireBackBufferDC() {
  if (gBackBufferDCHeld) return;
  // Must be set before the style call: SetTextStyle calls back into this function, and the two
  // would recurse without end otherwise.
  gBackBufferDCHeld = 1;
  SetTextStyle(1, 0, kTransparentBackground);
}

void SetTextStyle(int font, int colour, int background) {
  AcquireBackBufferDC();
  gTextStyle.font = font < 0 || font >= kFontCount ? 1 : font;
  gTextStyle.textColour = ClampColour(colour);
  // Unlike the text colour, which falls back to entry 0, an index outside the palette means no
  // background here.
  gTextStyle.background = background < 0 || background >= kTextColourCount ? kTransparentBackground : background;
}

void DrawTextInRect(const char* text, const SRect& rect, uint32_t format, int font, int colour, int background) {
  if (!text) return;
  AcquireBackBufferDC();
  // Logged once per call with the arguments as given, before the measuring-only return and before
  // the shadow, so neither affects the log.
  if (gRecording) gRecord.push_back(SDrawnText{text, rect, format, font, colour, background});
  if (format & DT_CALCRECT) return;  // measuring only: MeasureTextInRect gives the size
  if (SpillRecordOn()) CheckFit(Shown(text, format), rect, format, font);
  // White text gets a shadow in colour 0, one pixel left and one down: a rectangle (10, 20, 110,
  // 40) is first drawn at (9, 21, 109, 41). The shadow comes first so the white text lies over it,
  // and the second SetTextStyle then puts the real colour back.
  if (colour == kTextWhite) {
    SetTextStyle(font, 0, background);
    DrawTextOnce(text, SRect{rect.left - 1, rect.top + 1, rect.right - 1, rect.bottom + 1}, format);
  }
  SetTextStyle(font, colour, background);
  DrawTextOnce(text, rect, format);
}

void DrawIntInRect(int value, const SRect& rect, uint32_t format, int decimals, int font, int colour,
                   int background) {
  DrawTextInRect(FormatInt(value, decimals).c_str(), rect, format, font, colour, background);
}

void DrawFloatInRect(float value, const SRect& rect, uint32_t format, int decimals, int font, int colour,
                     int background) {
  DrawTextInRect(FormatFloat(value, decimals).c_str(), rect, format, font, colour, background);
}

void DrawMoneyInRect(float value, const SRect& rect, uint32_t format, int font, int colour, int background) {
  DrawTextInRect(FormatMoney(value).c_str(), rect, format, font, colour, background);
}

// Text that is null or has no font counts as fitting. The string is measured as it stands, so
// callers strip mnemonic marks first.
bool TextFitsWidth(const char* text, int width, int font) {
  SFontFace* face = Font(font);
  return !face || !text || face->TextWidth(text) <= width;
}

void DrawTextFitted(const char* text, const SRect& rect, uint32_t format, int font, int smallerFont, int colour,
                    int background) {
  if (!text) return;
  const std::string shown = format & DT_NOPREFIX ? std::string(text) : StripPrefixes(text);
  bool fits;
  if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
    // The ellipsis flags must go for the test, because with them LayOut cuts the lines to the
    // rectangle's height and hides the overflow. With top 10 and bottom 50, three lines of 18
    // pixels end at 64, so the smaller font is chosen.
    const uint32_t plain = format & ~(DT_END_ELLIPSIS | DT_WORD_ELLIPSIS);
    fits = MeasureTextInRect(text, rect, plain, font).bottom <= rect.bottom;
  } else {
    // Leaves two pixels spare: a rectangle 100 wide accepts text up to 98.
    fits = TextFitsWidth(shown.c_str(), rect.right - rect.left - 2, font);
  }
  const int chosen = fits ? font : smallerFont;
  // Passes the original text, not shown, because DrawTextInRect strips marks itself; stripping
  // twice would turn "&&&&" into "&" instead of "&&". The smaller font is used without testing
  // that it fits.
  DrawTextInRect(text, rect, format, chosen, colour, background);
}

void DrawIntFitted(int value, const SRect& rect, uint32_t format, int font, int smallerFont, int colour,
                   int background) {
  DrawTextFitted(FormatInt(value, 0).c_str(), rect, format, font, smallerFont, colour, background);
}

void DrawMoneyFitted(float value, const SRect& rect, uint32_t format, int font, int smallerFont, int colour,
                     int background) {
  DrawTextFitted(FormatMoney(value).c_str(), rect, format, font, smallerFont, colour, background);
}

int GetTextWidth(const char* text) {
  AcquireBackBufferDC();
  SFontFace* font = Font(gTextStyle.font);
  return font && text ? font->TextWidth(text) : 0;
}

// Lays the text out as drawing would and returns a box anchored at the rectangle's top left,
// whatever the alignment. The width is that of the widest line and may exceed the rectangle when
// nothing wraps.
SRect MeasureTextInRect(const char* text, const SRect& rect, uint32_t format, int font) {
  SFontFace* face = Font(font);
  if (!face || !text) return SRect{rect.left, rect.top, rect.left, rect.top};
  const std::vector<std::string> lines = LayOut(*face, Shown(text, format), rect, format);
  int width = 0;
  for (const std::string& line : lines) width = std::max(width, face->TextWidth(line));
  return SRect{rect.left, rect.top, rect.left + width, rect.top + face->CellHeight() * static_cast<int>(lines.size())};
}

// Replaces at most one space with a line break; the rest is not wrapped further. Widths come from
// GetTextWidth, so the caller sets the font beforehand. With 10-pixel glyphs and a limit of 160,
// "hello brave new world" is first cut at 11, extended to the space at 15, and becomes "hello
// brave new\nworld".
std::string WrapTextToWidth(const char* text, const SRect& rect, int margin) {
  std::string out = text ? text : "";
  const int limit = rect.right - rect.left + margin;
  auto fits = [&](size_t cut) { return GetTextWidth(out.substr(0, cut).c_str()) <= limit; };
  if (fits(out.size())) return out;
  // Halve the cut until the head fits (or cannot shrink any more).
  size_t f = out.size();
  // A length of 20 shrinks through 11, 6, 4, 3, 2 and 1. The test for 0 ends the search when the
  // limit is negative and nothing can fit.
  while (f > 0 && !fits(f)) {
    size_t next = f / 2 + 1;
    if (next >= f) next = f - 1;  // one or two characters left: shrink by one so the search ends
    f = next;
  }
  // Extend to the last space that still fits.
  size_t q = f;
  for (size_t p = f;;) {
    size_t next = out.find(' ', p + 1);
    if (next == std::string::npos) next = out.size();
    if (next >= out.size() || !fits(next)) break;
    q = next;
    p = next;
  }
  if (q != f) {
    out[q] = '\n';
    return out;
  }
  // No later space fitted, so this walks back from f itself to 0 and breaks at the nearest space.
  // The bounds test covers an empty string.
  for (size_t k = f + 1; k-- > 0;) {
    if (k < out.size() && out[k] == ' ') {
      out[k] = '\n';
      return out;
    }
  }
  // No space before the first fitting cut: break at the first space after it, when there is one.
  if (const size_t space = out.find(' ', f); space != std::string::npos) out[space] = '\n';
  return out;
}

void DrawLine(int x0, int y0, int x1, int y1, int colour, int thickness) {
  AcquireBackBufferDC();
  gTextStyle.lineColour = ClampColour(colour);
  gTextStyle.background = kTransparentBackground;
  if (RecordingDraws()) {
    SDrawCommand command;
    command.kind = SDrawCommand::SKind::Lines;
    command.points = {x0, y0, x1, y1};
    command.colour = colour;
    // For lines the font field carries the thickness; DrawTextCommand reads it back that way.
    command.font = thickness;
    RecordDraw(std::move(command));
    return;
  }
  const STarget target = Target();
  if (!target.pixels) return;
  Line(target, x0, y0, x1, y1, PaletteColour565(colour), thickness);
}

void DrawPolyline(const SPoint* points, int count, int colour, int thickness) {
  AcquireBackBufferDC();
  gTextStyle.lineColour = ClampColour(colour);
  gTextStyle.background = kTransparentBackground;
  if (RecordingDraws()) {
    if (!points) return;
    SDrawCommand command;
    command.kind = SDrawCommand::SKind::Lines;
    // Points are stored flat as x, y pairs. A single point is recorded but draws nothing on
    // replay.
    for (int i = 0; i < count; ++i) command.points.insert(command.points.end(), {points[i].x, points[i].y});
    command.colour = colour;
    command.font = thickness;
    RecordDraw(std::move(command));
    return;
  }
  const STarget target = Target();
  if (!target.pixels || !points) return;
  for (int i = 1; i < count; ++i)
    Line(target, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, PaletteColour565(colour), thickness);
}

// Clears in both directions, so turning the cache back on starts without old layouts.
void SetTextCacheEnabled(bool enabled) {
  gTextCacheEnabled = enabled;
  ClearTextCache();
}

// The byte count must be reset together with the maps, or the next generation would be retired too
// early.
void ClearTextCache() {
  gTextCache[0].clear();
  gTextCache[1].clear();
  gTextCacheBytes = 0;
}

void DrawTextCommand(const SDrawCommand& command) {
  if (command.kind == SDrawCommand::SKind::Text) {
    DrawTextPixels(command.text.c_str(), command.rect, command.format, command.font, command.colour,
                   command.background);
    return;
  }
  const STarget target = Target();
  if (!target.pixels) return;
  // i is the index of a segment's end point: six numbers, or three points, give segments at i = 2
  // and i = 4. Fewer than four numbers draw nothing.
  for (size_t i = 2; i + 1 < command.points.size(); i += 2)
    Line(target, command.points[i - 2], command.points[i - 1], command.points[i], command.points[i + 1],
         PaletteColour565(command.colour), command.font);
}

void StartTextRecord() {
  gRecording = true;
  gRecord.clear();
}

// Hands over the log and leaves an empty one. Recording stays on, so the next call returns just
// the texts drawn since.
std::vector<SDrawnText> TakeTextRecord() {
  std::vector<SDrawnText> record;
  record.swap(gRecord);
  return record;
}
