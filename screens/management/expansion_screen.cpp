// The building expansion screen: prices and requirements by the player's size and pages, the two upgrade
// buttons and their confirmation boxes. The purchases and what they do to the competitors are the model's.
#include "screens/management/expansion_screen.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/options.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/company.h"
#include "model/game.h"
#include "model/purchases.h"
#include "model/shop_item.h"
#include "screens/management/texts.h"

namespace {

// Position in the player's shopItems list, so it holds only while that list keeps its order.
constexpr int kHelicopterItem = 2;

// By size level 1..5.
constexpr const char* kBuildings[5] = {RV_BITMAP("Building Overview level 0"), RV_BITMAP("Building Overview level 1"),
                                       RV_BITMAP("Building Overview level 2"), RV_BITMAP("Building Overview level 3"),
                                       RV_BITMAP("Building Overview level 4")};
// A null entry means the size has no helicopter picture, and UpdatePrices falls back to the plain
// one in kBuildings.
constexpr const char* kCopterBuildings[5] = {nullptr, nullptr, nullptr, RV_BITMAP("Building Overview level 3 copter"),
                                             RV_BITMAP("Building Overview level 4 copter")};
// What the next size needs, by size level 1..5.
constexpr const char* kPagesNeededTexts[5] = {"2", "4", "6", "8", expansion_texts::kNotApplicable};
// Display text only: whether a purchase is allowed is asked of the model, so a change here alters
// no rule.
constexpr const char* kFameNeededTexts[5] = {"10", "25", "45", "70", expansion_texts::kNotApplicable};

using L = SExpansionScreen::Layout;

// The screen's pictures after the building's slot, in the order of SExpansionScreen::SPicture.
constexpr SSpriteRow kPictures[] = {
    {"upgrade button grey", 137, 312},   {"upgrade button grey", 137, 163},   {"pages icon 1", L::PageIconX(1), L::kPageIconY},           {"pages icon 2", L::PageIconX(2), L::kPageIconY},
    {"pages icon 3", L::PageIconX(3), L::kPageIconY},           {"pages icon 4", L::PageIconX(4), L::kPageIconY},          {"pages icon 5", L::PageIconX(5), L::kPageIconY},
};
// The two upgrade buttons: more pages, the next company size.
constexpr SButton kButtons[] = {
    {SExpansionScreen::Layout::kPageButton, "upgrade button roll", 135, 310, kSfxSwitch},
    {SExpansionScreen::Layout::kSizeButton, "upgrade button roll", 135, 161, kSfxSwitch},
};

SCompany* Player() { return GetGame()->player; }

// The length and the pointer are tested before the item is read, so a short list or an empty slot
// counts as not owned.
bool OwnsHelicopter(const SCompany& player) {
  return player.shopItems.size() > size_t(kHelicopterItem) && player.shopItems[kHelicopterItem] &&
         player.shopItems[kHelicopterItem]->bought;
}

}  // namespace

// Prices are worked out here already, so the getters answer before Start has made any picture.
SExpansionScreen::SExpansionScreen() {
  screenId = kScreenExpansion;
  UpdatePrices();
}

// Values whose size or page count fits no row keep what they held before: 0 or null on a new
// screen. Run therefore tests the texts for null before drawing them.
void SExpansionScreen::UpdatePrices() {
  const SCompany* player = Player();
  if (!player) return;
  const uint32_t level = player->sizeLevel;
  // Levels count from 1 and the tables from 0: level 4 reads index 3, giving "8" pages, "70" fame
  // and, with the helicopter bought, "Building Overview level 3 copter".
  if (level >= 1 && level <= kLargestCompanySize) {
    sizePrice_ = CompanySizePrice(level);
    pagesNeeded_ = kPagesNeededTexts[level - 1];
    fameNeeded_ = kFameNeededTexts[level - 1];
    sizeName_ = expansion_texts::kSizeNames[level - 1];
    const char* copter = kCopterBuildings[level - 1];
    buildingPicture_ = copter && OwnsHelicopter(*player) ? copter : kBuildings[level - 1];
  }
  const uint32_t pages = player->pages;
  // Pages are sold in pairs, so an odd count has no price and leaves the old one standing.
  if (pages >= 2 && pages <= kMostPages && pages % 2 == 0) {
    pagePrice_ = PagesPrice(pages);
    const uint32_t needed = PagesSizeNeeded(pages);
    pagesSizeNeeded_ = needed >= 1 && needed <= 4 ? expansion_texts::kSizeNames[needed - 1] : expansion_texts::kNotApplicable;
  }
  // A size from a damaged save that no row describes still shows a building.
  if (!buildingPicture_) buildingPicture_ = kBuildings[0];
}

void SExpansionScreen::ShowBuilding() { sprites.Replace(kBuilding, buildingPicture_, 0, 0); }

bool SExpansionScreen::CanBuyCompanySize() const { return Succeeded(::CanBuyCompanySize(*GetGame())); }
bool SExpansionScreen::CanBuyPages() const { return Succeeded(::CanBuyPages(*GetGame())); }

// The leading :: reaches the model's function; without it the name would find this method again.
// After a refusal nothing on the screen changes.
void SExpansionScreen::BuyCompanySize() {
  if (!Succeeded(::BuyCompanySize(*GetGame()))) return;
  UpdatePrices();
  ShowBuilding();
}

void SExpansionScreen::BuyPages() {
  if (!Succeeded(::BuyPages(*GetGame()))) return;
  UpdatePrices();
  ShowBuilding();
}

void SExpansionScreen::Start() {
  SScreen::Start();
  UpdatePrices();
  // The order of these three calls must match SPicture: the building takes slot 0, the seven rows
  // of kPictures slots 1 to 7, and the rollovers follow from kPageRoll, which is 3 + 5 = 8.
  sprites.Add(buildingPicture_, 0, 0);
  sprites.Add(kPictures);
  AddButtonRollovers(sprites, kButtons);
}

void SExpansionScreen::Run(double dt) {
  SScreen::Run(dt);
  if (leaving || HasEnded()) return;
  sprites.Draw(kBuilding);
  constexpr uint32_t kPrice = DT_RIGHT | DT_WORDBREAK;
  DrawIntInRect(sizePrice_, DrawRectOf(Layout::kSizePrice), kPrice, 0, 1, 0, kTransparentBackground);
  if (pagesNeeded_) DrawTextInRect(pagesNeeded_, DrawRectOf(Layout::kSizePagesNeeded), DT_WORDBREAK, 1, 0, kTransparentBackground);
  if (fameNeeded_) DrawTextInRect(fameNeeded_, DrawRectOf(Layout::kSizeFameNeeded), DT_WORDBREAK, 1, 0, kTransparentBackground);
  DrawIntInRect(pagePrice_, DrawRectOf(Layout::kPagePrice), kPrice, 0, 1, 0, kTransparentBackground);
  if (pagesSizeNeeded_)
    DrawTextInRect(pagesSizeNeeded_, DrawRectOf(Layout::kPagesSizeNeeded), DT_WORDBREAK, 1, 0, kTransparentBackground);
  const SCompany* player = Player();
  // One icon stands for two pages, so 6 pages draw three. The cap of five keeps the loop from
  // running on into the rollover slots.
  const int icons = player ? std::min<int>(player->pages / 2, Layout::kPageIcons) : 0;
  for (int i = 0; i < icons; ++i) sprites.Draw(kFirstPageIcon + i);
  if (sizeName_) DrawTextInRect(sizeName_, DrawRectOf(Layout::kSizeName), DT_LEFT | DT_SINGLELINE, 1, 0, kTransparentBackground);
  DrawHudRollovers();
  DrawHudStatus();

  const bool confirm = GetOptions()->switches[kSwitchConfirmPurchase] == 1;
  // RunButton comes first in the condition, so the button runs even when the purchase is refused,
  // only without a roll picture. The second check then stops the click from buying or asking.
  if (RunButton(kButtons[0], CanBuyPages() ? sprites.At(kPageRoll) : nullptr) && CanBuyPages()) {
    if (confirm) {
      box.OpenQuestion(kPagesBox, RV_BITMAP("db confirm purchase"), kSwitchConfirmPurchase);
    } else {
      BuyPages();
    }
  }
  if (RunButton(kButtons[1], CanBuyCompanySize() ? sprites.At(kSizeRoll) : nullptr) && CanBuyCompanySize()) {
    if (confirm) {
      box.OpenQuestion(kSizeBox, RV_BITMAP("db confirm purchase"), kSwitchConfirmPurchase);
    } else {
      BuyCompanySize();
    }
  }
  // Asked again after the buttons, so a purchase made at once in this frame already shows in the
  // grey pictures.
  if (!CanBuyCompanySize()) sprites.Draw(kSizeGrey);
  if (!CanBuyPages()) sprites.Draw(kPageGrey);

  if (WasRectClicked(0, &closeRect, false, kSfxSwitch)) {
    // End releases the sprites, so the frame must stop here.
    GoTo(SDestination::Office);
    End();
    return;
  }
  HandleHudInput();
  if (box.IsOpen(kSizeBox)) HandleConfirmSizeDialog();
  if (box.IsOpen(kPagesBox)) HandleConfirmPagesDialog();
  RunHudBoxes();
  if (leaving && !HasEnded()) End();
}

void SExpansionScreen::HandleConfirmSizeDialog() { HandleConfirmDialog(true); }
void SExpansionScreen::HandleConfirmPagesDialog() { HandleConfirmDialog(false); }

// Runs each frame while its box is open. No answer leaves the box up for the next frame; Yes buys
// through the same methods as a direct click, so the model decides again at that moment; any
// answer closes the box.
void SExpansionScreen::HandleConfirmDialog(bool size) {
  box.Draw();
  const SBoxAnswer answer = box.AnswerThenHide();
  if (answer == SBoxAnswer::Yes) {
    if (size) BuyCompanySize();
    else BuyPages();
  }
  if (answer != SBoxAnswer::None) box.Close();
}

void SExpansionScreen::End() {
  sprites.ReleaseAll();
  SScreen::End();
}
