// The pictures of the paper assembly screen that live as long as it does, in the order of its sprite set.
#pragma once
#include "screens/newsroom/screen_kit.h"

namespace assembly_pictures {

// Status icons by lead state 0..5, then the five difficulty colours; drawn at each row's place.
constexpr int kStatusIcons = 0;
constexpr int kDifficultyIcons = 6;
constexpr int kPlacedMark = 11;
constexpr int kDetailsRoll = 12;
constexpr int kResetRoll = 13;
constexpr int kAutoRoll = 14;
// Highlights of spreads 0..4, buttons of spreads 1..4, page-filled marks of pages 1..10, slot overlays.
constexpr int kSpreadHighlights = 15;
constexpr int kSpreadButtons = 20;
constexpr int kFilledPages = 24;
constexpr int kSlotOverlays = 34;
constexpr int kPriceUpPressed = 38;
constexpr int kPriceDownPressed = 39;
// The place button of a row that holds a lead (an empty row shows none).
constexpr int kPlaceButton = 40;
// The sort column's highlight, the selected row's marker and the selected photo's frame.
constexpr int kSortHighlight = 41;
constexpr int kSelectionMarker = 42;
constexpr int kPhotoFrame = 43;
// The paper's masthead over each page of the spread, made with the paper's identity.
constexpr int kMastheads = 44;
constexpr int kPictureCount = 46;

constexpr SSpriteRow kRows[] = {
    {"examined lead icon", 20, 65},
    {"new lead icon", 20, 65},
    {"new lead blank icon", 20, 65},
    {"limited time lead icon", 20, 65},
    {"limited time lead icon", 20, 65},
    {"dead lead icon", 20, 65},
    {"lead diff green", 314, 65},
    {"lead diff blue", 314, 65},
    {"lead diff purple", 314, 65},
    {"lead diff red", 314, 65},
    {"lead diff black", 314, 65},
    {"unselect lead overlay", 339, 66},
    {"pa details button roll", 286, 484},
    {"pa reset button roll", 696, 484},
    {"pa auto button roll", 620, 484},
    {"pages 1-2 select", 445, 412},
    {"pages 3-4 select", 503, 412},
    {"pages 5-6 select", 561, 412},
    {"pages 7-8 select", 619, 412},
    {"pages 9-10 select", 677, 412},
    {"pages 3-4", 507, 415},
    {"pages 5-6", 565, 415},
    {"pages 7-8", 623, 415},
    {"pages 9-10", 681, 415},
    {"page 1 filled", 452, 415},
    {"page 2 filled", 472, 421},
    {"page 3 filled", 510, 415},
    {"page 4 filled", 530, 421},
    {"page 5 filled", 568, 415},
    {"page 6 filled", 588, 421},
    {"page 7 filled", 626, 415},
    {"page 8 filled", 646, 421},
    {"page 9 filled", 684, 415},
    {"page 10 filled", 704, 421},
    {"lead 1 overlay", 422, 246},
    {"lead 2 overlay", 422, 311},
    {"lead 1 overlay", 600, 246},
    {"lead 2 overlay", 600, 311},
    {"subscription price up dep", 568, 96},
    {"subscription price down dep", 593, 96},
    {"place story button", 342, 67},
    {"sort - paper assembly lead name", 46, 39},
    {"assembly selected lead overlay", 20, 65},
    {"selected photo frame", 0, 0},
    {nullptr, 437, 211},
    {nullptr, 615, 211},
};
static_assert(sizeof(kRows) / sizeof(kRows[0]) == kPictureCount, "the indices above name every row");

}  // namespace assembly_pictures
