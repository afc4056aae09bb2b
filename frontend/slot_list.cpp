// The save-slot list of the load and save screens.
#include "frontend/slot_list.h"

#include <cstdio>

#include "engine/text.h"
#include "frontend/texts.h"
#include "screens/newsroom/screen_kit.h"

// Turns the labels of one page into text on the screen. Draw asks Shown for each row's string, and
// Shown chooses by the label's state, so Read has to run again whenever the page or its files
// change.
const char* SSlotList::Shown(int row) const {
  if (row < 0 || row >= kSlotsPerPage) return "";
  switch (labels[row].state) {
    case SSlotResult::kDone: return labels[row].text;
    case SSlotResult::kDamaged: return load_texts::kDamaged;
    // The enum also holds write results such as kExists; whatever is neither done nor damaged
    // reads as an empty slot.
    default: return load_texts::kNoFile;
  }
}

void SSlotList::Draw(int skipRow) const {
  for (int r = 0; r < kSlotsPerPage; ++r) {
    // The save screen passes the row being typed on, which keeps the old label from showing under
    // the name entry.
    if (r == skipRow) continue;
    SetTextStyle(1, 0, kTransparentBackground);
    DrawTextInRect(Shown(r), DrawRectOf(SSlotListLayout::Label(r)), DT_CENTER | DT_WORDBREAK, 1, 0,
                   kTransparentBackground);
  }
}

void SSlotList::DrawPageText(int page, const SRect& rect) {
  char text[64];
  // Pages count from 0, so page 0 is shown as 1.
  std::snprintf(text, sizeof text, load_texts::kPageLabel, page + 1, kSlotPages);
  DrawTextInRect(text, DrawRectOf(rect), DT_CENTER, 1, kTextWhite, kTransparentBackground);
}
