// The list of save slots that the load and save screens share: six rows a page on four pages, each row
// showing its slot's description, "No File", or that the file is damaged.
#pragma once
#include <string>

#include "engine/sound_names.h"
#include "model/save_slots.h"
#include "platform/core/rect.h"
#include "screens/newsroom/screen_kit.h"

struct SSlotListLayout {
  static constexpr int kRows = kSlotsPerPage;
  static constexpr int kPages = kSlotPages;
  static constexpr SRect Row(int r) { return SRect{259, 99 + 51 * r, 572, 143 + 51 * r}; }
  static constexpr SRect Label(int r) { return SRect{272, 107 + 51 * r, 551, 139 + 51 * r}; }
  static constexpr int HighlightX = 249;
  static constexpr int HighlightY(int r) { return 99 + 51 * r; }
  static constexpr SRect kPrevPageRect{218, 443, 239, 465};
  static constexpr SRect kNextPageRect{321, 443, 342, 465};
  static constexpr SRect kBackRect{450, 448, 528, 466};
  static constexpr SRect kSelectRect{529, 448, 607, 466};
};

// Back and Select under the list, in the order of their rollovers in a screen's sprite set.
inline constexpr SButton kSlotButtons[2] = {
    {SSlotListLayout::kBackRect, "back button roll", 445, 445, kSfxSwitch},
    {SSlotListLayout::kSelectRect, "select button roll", 521, 445, kSfxSwitch},
};

struct SSlotList {
  SSlotLabel labels[kSlotsPerPage];

  // Reads the six labels of the page from the saved-games folder.
  void Read(int page) { ReadSlotLabels(page, labels); }
  // The text a row shows.
  const char* Shown(int row) const;
  // Draws every row's text, except skipRow (-1 for none).
  void Draw(int skipRow = -1) const;
  // "Page %i of %i" centred in rect.
  static void DrawPageText(int page, const SRect& rect);
};
