// How one row of a lead list shows a lead: its status icon, staff icon, difficulty colour and word, the
// figures with its selected photo counted in, the full-photos mark and each photo's hover text. The list
// screens (investigation, paper assembly, lead details, leads turn results) lay these out themselves.
#pragma once
#include <cstddef>

class SLead;
class SPhoto;

// The status icon of a lead state, or null (a fading lead shows none, and so does an unknown state).
const char* LeadStatusIcon(int state);
// The hover text of the status icon, or null where there is no icon.
const char* LeadStatusText(int state);

// "photo and reporter", "reporter assigned", "photographer assigned", or null with nobody on the lead.
const char* LeadStaffIcon(const SLead& lead);

// The difficulty colour of a start difficulty: green from lowestGreen to 2, blue 3-4, purple 5-6, red 7-8,
// black from 9 to highestBlack; null outside. The lists differ only in the two ends.
const char* LeadDifficultyPicture(int startDifficulty, int lowestGreen = 0, int highestBlack = 19);
// The difficulty word over the difficulty column (1 to 10), or null.
const char* LeadDifficultyWord(int startDifficulty);

// The figures a row shows: the number of photos, and the lead's ratings and truth with the selected
// photo's added, clamped to 0..10 and 0..100 (the lead's own values without a selected photo).
struct SLeadFigures {
  int photos = 0;
  int a = 0, b = 0, c = 0, d = 0;
  int truth = 0;
};
SLeadFigures LeadCardFigures(const SLead& lead);

// A lead with four photos or more shows "max photos icon".
bool ShowsMaxPhotosIcon(const SLead& lead);
extern const char* const kMaxPhotosIcon;

// " A: %i B: %i C: %i D: %i T: %i% " with the photo's own figures (bounded and terminated).
void FormatPhotoFigures(const SPhoto& photo, char* buffer, size_t size);
