// The spill record (see spill_record.h).
#include "engine/spill_record.h"

namespace {
// Collects spills while the record is on. The drawing code reports each text's ink, which is
// compared with the inks already noted in the same frame; covered areas and the end of a frame
// remove inks, but the spills stay until taken, restarted or stopped.
bool gOn = false;
std::vector<SSpill> gSpills;

struct SInk {
  std::string text;
  SRect place;
  SRect ink;
};
std::vector<SInk> gFrameInks;

// Edges are exclusive. With a gap of 4, ink ending at 100 meets ink starting at 103 but not at
// 104.
bool Meet(const SRect& a, const SRect& b, int horizontalGap) {
  return a.left < b.right + horizontalGap && b.left < a.right + horizontalGap && a.top < b.bottom && b.top < a.bottom;
}
}  // namespace

void NoteTextInk(const std::string& text, const SRect& place, const SRect& ink) {
  if (!gOn) return;
  for (const SInk& earlier : gFrameInks) {
    if (earlier.text == text && earlier.place == place) continue;  // the same text drawn again
    // Side by side, ink closer than a space reads as one word.
    if (Meet(earlier.ink, ink, 4))
      gSpills.push_back(SSpill{text, place, ink, "over \"" + earlier.text.substr(0, 60) + "\""});
  }
  gFrameInks.push_back(SInk{text, place, ink});
}

void NoteAreaCovered(const SRect& area) {
  if (!gOn || gFrameInks.empty()) return;
  // A text is dropped whole even if the area covers just part of its ink.
  std::erase_if(gFrameInks, [&](const SInk& ink) { return Meet(ink.ink, area, 0); });
}

void NoteFrameShown() { gFrameInks.clear(); }

void StartSpillRecord() {
  gOn = true;
  gSpills.clear();
  gFrameInks.clear();
}

bool SpillRecordOn() { return gOn; }

void NoteSpill(const std::string& what, const SRect& place, const SRect& drawn, const char* why) {
  if (gOn) gSpills.push_back(SSpill{what, place, drawn, why ? why : ""});
}

std::vector<SSpill> TakeSpillRecord() {
  // Swapping empties the list but leaves the record running.
  std::vector<SSpill> spills;
  spills.swap(gSpills);
  return spills;
}

void StopSpillRecord() {
  gOn = false;
  gSpills.clear();
  gFrameInks.clear();
}
