// A record of drawing that leaves its place: a text whose ink runs past the rectangle it was drawn into
// (clipped away, or unclipped over its neighbours), a word cut in two across lines, a text drawn over (or
// touching, side by side) another text of the same frame that no picture covered in between, or a layer of
// a composed photo drawn outside the photo's own picture. It is off unless a test or tool starts it, and
// nothing the screens draw depends on it.
#pragma once
#include <string>
#include <vector>

#include "platform/core/rect.h"

struct SSpill {
  std::string what;  // the text, or "photo layer <name>"
  SRect place;       // the rectangle it was given
  SRect drawn;       // the pixels it covers (for a cut word: the rectangle again)
  std::string why;   // "past the edge", "word cut", "outside the picture"
};

void StartSpillRecord();
bool SpillRecordOn();
// Adds a spill while the record runs (nothing otherwise).
void NoteSpill(const std::string& what, const SRect& place, const SRect& drawn, const char* why);
std::vector<SSpill> TakeSpillRecord();
// The text layer's account of one text's ink in the frame being drawn.
void NoteTextInk(const std::string& text, const SRect& place, const SRect& ink);
// A picture drawn over an area hides the texts under it.
void NoteAreaCovered(const SRect& area);
// The frame was shown: the next one starts with no texts.
void NoteFrameShown();
// Stops recording and drops what was recorded.
void StopSpillRecord();
