// The house palette every picture kind draws with: newsprint and ink, tabloid red, scandal yellow and the
// desk blue-grey of the office furniture and the HUD, the button blue and the go-ahead green, and the
// materials, rooms, scenes and theme grounds the kinds build their pictures from. A kind names a colour from
// here rather than keeping a copy of its own. What stays beside its drawing: the seeded variety tables that
// a portrait or a plaintiff's lawyer picks from (skins, hair, clothes), the props' own colours in the photo
// layers and risk pictograms, and the colour words a manifest may write (draw_kit's ParseColour).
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

// The office: its wall, floor and window, its furniture, and its people's hair and clothes.
inline const SColour kOfficeWallTop = ParseColour("#6F8AA6", {});
inline const SColour kOfficeWallBottom = ParseColour("#4A6078", {});
inline const SColour kOfficeFloorTop = ParseColour("#9B7350", {});
inline const SColour kOfficeFloorBottom = ParseColour("#6E4E33", {});
inline const SColour kOfficeFloorLine = ParseColour("#5C4029", {});
inline const SColour kOfficeWindow = ParseColour("#BFD8EA", {});
inline const SColour kOfficeTown = ParseColour("#7D8FA3", {});
inline const SColour kCaseGlass = ParseColour("#CFE3EE", {});
inline const SColour kCaseWood = ParseColour("#7A5A20", {});
inline const SColour kArchiveGlass = ParseColour("#9FC3D6", {});
inline const SColour kArchiveFrame = ParseColour("#55606E", {});
inline const SColour kBlueprint = ParseColour("#2B5C9E", {});
inline const SColour kDeskOak = ParseColour("#6B4A2E", {});
inline const SColour kDeskWalnut = ParseColour("#7A5A3A", {});
inline const SColour kHairBlack = ParseColour("#2A1C12", {});
inline const SColour kHairBrown = ParseColour("#4A3222", {});
inline const SColour kHairAuburn = ParseColour("#8C3A1E", {});
inline const SColour kHairSandy = ParseColour("#A0703A", {});
inline const SColour kHairGrey = ParseColour("#8C8C8C", {});
inline const SColour kSuit = ParseColour("#2A2A36", {});
inline const SColour kShirtOlive = ParseColour("#6E7F5A", {});
inline const SColour kBlousePurple = ParseColour("#7A4A8C", {});
inline const SColour kBlousePink = ParseColour("#D9546A", {});
inline const SColour kBrightBlue = ParseColour("#2E6FC0", {});
inline const SColour kOrange = ParseColour("#E07A1F", {});

// The management scenes: the expansion building, the trophy shelves, the shop room, the graph frame and the
// shop's items.
inline const SColour kSkyTop = ParseColour("#9EC3E0", {});
inline const SColour kSkyBottom = ParseColour("#DCE8F0", {});
inline const SColour kStreet = ParseColour("#55585E", {});
inline const SColour kConcrete = ParseColour("#7F8C99", {});
inline const SColour kBrick = ParseColour("#B5835A", {});
inline const SColour kLitWindow = ParseColour("#F4E7A8", {});
inline const SColour kDarkWindow = ParseColour("#32485E", {});
inline const SColour kItemGlass = ParseColour("#BFD6E8", {});
inline const SColour kShelfWood = ParseColour("#6B4226", {});
inline const SColour kShelfEdge = ParseColour("#9A6A42", {});
inline const SColour kShopWallTop = ParseColour("#6E5A48", {});
inline const SColour kShopWallBottom = ParseColour("#4A3B2E", {});
inline const SColour kShopFloor = ParseColour("#8C7A64", {});
inline const SColour kGridLine = ParseColour("#D6D0C4", {});
inline const SColour kGridLineLight = ParseColour("#E4DFD5", {});
inline const SColour kLockedGrey = ParseColour("#4A4A52", {});
inline const SColour kSignalGreen = ParseColour("#4FD06A", {});

// The splash screens.
inline const SColour kSplashGreen = ParseColour("#12372A", {});
inline const SColour kSplashLeaf = ParseColour("#8FD18B", {});
inline const SColour kSplashSand = ParseColour("#C9B98F", {});
inline const SColour kSplashSandDark = ParseColour("#A08F66", {});
inline const SColour kSplashMint = ParseColour("#B9D8B0", {});
inline const SColour kSplashNightTop = ParseColour("#10131C", {});
inline const SColour kSplashNightBottom = ParseColour("#23283A", {});
inline const SColour kSplashPaper = ParseColour("#F6F1E4", {});
inline const SColour kSplashAmber = ParseColour("#F0A23A", {});

// The public relations acts' night scenes, the newsstand, the disposal box's trash can and the game over door.
inline const SColour kNightSkyTop = ParseColour("#14213A", {});
inline const SColour kNightSkyBottom = ParseColour("#2E3E5C", {});
inline const SColour kNightWall = ParseColour("#222A38", {});
inline const SColour kDuskTop = ParseColour("#2A1E2E", {});
inline const SColour kDuskBottom = ParseColour("#4A2E2A", {});
inline const SColour kPressHall = ParseColour("#3A3036", {});
inline const SColour kPressRoof = ParseColour("#2A2226", {});
inline const SColour kKioskShade = ParseColour("#25313E", {});
inline const SColour kTrashLight = ParseColour("#C9CDD3", {});
inline const SColour kTrashDark = ParseColour("#6B7380", {});
inline const SColour kPlank = ParseColour("#A8804F", {});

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
