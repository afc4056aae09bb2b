// The house palette every picture kind draws with: newsprint and ink, tabloid red, scandal yellow and the
// desk blue-grey of the office furniture and the HUD, the button blue, and the shared materials and theme
// grounds the kinds build their rooms, boxes and trophies from. A kind names a colour from here rather than
// keeping a copy of its own; only the seeded variety tables of portraits and photo layers (skins, hair,
// clothes, props) stay beside the drawing that picks from them.
#pragma once
#include "media/pictures/generator/draw_kit.h"

namespace house_palette {
// Newsprint and ink.
inline const SColour kCream = ParseColour("#F2EBDD", {});
inline const SColour kCreamShade = ParseColour("#D9CFBD", {});
inline const SColour kNewsprint = ParseColour("#F4ECD8", {});  // the mastheads' and splash's paper
inline const SColour kPaperWhite = ParseColour("#FBF7EE", {});
inline const SColour kWhite = ParseColour("#FFFFFF", {});
inline const SColour kLightGrey = ParseColour("#F2F2F2", {});
inline const SColour kInk = ParseColour("#1E1E24", {});
inline const SColour kNight = ParseColour("#0B0F15", {});  // the ink of dark pictures
inline const SColour kPhotoBlack{0.08, 0.08, 0.1, 1};   // the black of the photo layers
// Tabloid red and scandal yellow.
inline const SColour kRed = ParseColour("#C8102E", {});
inline const SColour kRedDark = ParseColour("#8E0B20", {});
inline const SColour kYellow = ParseColour("#F4C430", {});
// The office furniture, the HUD and the buttons.
inline const SColour kDesk = ParseColour("#3A4A5C", {});
inline const SColour kSlate = ParseColour("#26303F", {});
inline const SColour kSlateBlue = ParseColour("#33475C", {});
inline const SColour kNavy = ParseColour("#2E4A6E", {});
inline const SColour kButton = ParseColour("#3A5F8F", {});
inline const SColour kGaugeGreen = ParseColour("#3C8D4E", {});
inline const SColour kGreen{0.20, 0.55, 0.28, 1};  // go: the pictograms' ticks and arrows
inline const SColour kSkin{0.93, 0.76, 0.62, 1};  // the pictograms', office's and photo people's default skin
inline const SColour kGo = ParseColour("#2F8A45", {});  // green buttons: assign, commit, hire
// Wood.
inline const SColour kWood = ParseColour("#8A5A34", {});
inline const SColour kWoodDark = ParseColour("#5C3A20", {});
inline const SColour kWalnut = ParseColour("#3B2414", {});

// The grounds of the screen kind's themes: top and bottom of the gradient, the panels, the text and the
// title band.
struct STheme {
  SColour top, bottom, panel, ink, band;
  bool grain;
};
inline const STheme kPaperTheme{ParseColour("#F3EBD9", {}), ParseColour("#E2D6BC", {}), kPaperWhite, kInk,
                                ParseColour("#7A1F1F", {}), true};
inline const STheme kWoodTheme{kWood, kWoodDark, ParseColour("#EFE4CC", {}), kInk, kWalnut, true};
inline const STheme kDarkTheme{kSlate, ParseColour("#121821", {}), ParseColour("#344256", {}), kLightGrey, kNight,
                               false};
inline const STheme kDialogTheme{ParseColour("#F6F0E0", {}), ParseColour("#E4D9BF", {}), kWhite, kInk, kNavy, false};
inline const STheme kOfficeTheme{ParseColour("#5D7893", {}), kSlateBlue, ParseColour("#EDE6D6", {}), kInk,
                                 ParseColour("#1C2A3A", {}), true};

// Trophy metals: the shelves' trophies (one tone each) and the award box's cup (a base and its light).
inline const SColour kShelfGold = ParseColour("#E2B33C", {});
inline const SColour kShelfSilver = ParseColour("#C4CBD3", {});
inline const SColour kShelfBronze = ParseColour("#B87333", {});
inline const SColour kAwardGold = ParseColour("#D4A017", {});
inline const SColour kAwardGoldLight = ParseColour("#FFE38A", {});
inline const SColour kAwardSilver = ParseColour("#A8ADB4", {});
inline const SColour kAwardSilverLight = ParseColour("#F2F4F7", {});
inline const SColour kAwardBronze = ParseColour("#A0622D", {});
inline const SColour kAwardBronzeLight = ParseColour("#E3A46A", {});
}  // namespace house_palette
