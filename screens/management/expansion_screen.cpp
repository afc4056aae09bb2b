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

constexpr int kHelicopterItem = 2;

// By size level 1..5.
constexpr const char* kBuildings[5] = {RV_BITMAP("Building Overview level 0"), RV_BITMAP("Building Overview level 1"),
                                       RV_BITMAP("Building Overview level 2"), RV_BITMAP("Building Overview level 3"),
                                       RV_BITMAP("Building Overview level 4")};
constexpr const char* kCopterBuildings[5] = {nullptr, nullptr, nullptr, RV_BITMAP("Building Overview level 3 copter"),
                                             RV_BITMAP("Building Overview level 4 copter")};
// What the next size needs, by size level 1..5.
constexpr const char* kPagesNeededTexts[5] = {"2", "4", "6", "8", expansion_texts::kNotApplicable};
constexpr const char* kFameNeededTexts[5] = {"10", "25", "45", "70", expansion_texts::kNotApplicable};
constexpr const char* kPageIconNames[5] = {RV_BITMAP("pages icon 1"), RV_BITMAP("pages icon 2"),
                                           RV_BITMAP("pages icon 3"), RV_BITMAP("pages icon 4"),
                                           RV_BITMAP("pages icon 5")};

SCompany* Player() { return GetGame()->player; }

bool OwnsHelicopter(const SCompany& player) {
  return player.shopItems.size() > size_t(kHelicopterItem) && player.shopItems[kHelicopterItem] &&
         player.shopItems[kHelicopterItem]->bought;
}

}  // namespace

SExpansionScreen::SExpansionScreen() {
  screenId = 20;
  UpdatePrices();
}

void SExpansionScreen::UpdatePrices() {
  const SCompany* player = Player();
  if (!player) return;
  const uint32_t level = player->sizeLevel;
  if (level >= 1 && level <= kLargestCompanySize) {
    sizePrice_ = CompanySizePrice(level);
    pagesNeeded_ = kPagesNeededTexts[level - 1];
    fameNeeded_ = kFameNeededTexts[level - 1];
    sizeName_ = expansion_texts::kSizeNames[level - 1];
    const char* copter = kCopterBuildings[level - 1];
    buildingPicture_ = copter && OwnsHelicopter(*player) ? copter : kBuildings[level - 1];
  }
  const uint32_t pages = player->pages;
  if (pages >= 2 && pages <= kMostPages && pages % 2 == 0) {
    pagePrice_ = PagesPrice(pages);
    const uint32_t needed = PagesSizeNeeded(pages);
    pagesSizeNeeded_ = needed >= 1 && needed <= 4 ? expansion_texts::kSizeNames[needed - 1] : expansion_texts::kNotApplicable;
  }
  // A size from a damaged save that no row describes still shows a building.
  if (!buildingPicture_) buildingPicture_ = kBuildings[0];
}

void SExpansionScreen::ShowBuilding() { background = ReplaceSprite(background, buildingPicture_, 0, 0); }

bool SExpansionScreen::CanBuyCompanySize() const { return Succeeded(::CanBuyCompanySize(*GetGame())); }
bool SExpansionScreen::CanBuyPages() const { return Succeeded(::CanBuyPages(*GetGame())); }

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
  ShowBuilding();
  box.boxSprite = ReplaceSprite(box.boxSprite, "db confirm purchase", 246, 196);
  box.checkSprite = ReplaceSprite(box.checkSprite, "db check", 269, 267);
  pageRoll_ = ReplaceSprite(pageRoll_, "upgrade button roll", 135, 310);
  sizeRoll_ = ReplaceSprite(sizeRoll_, "upgrade button roll", 135, 161);
  pageGrey_ = ReplaceSprite(pageGrey_, "upgrade button grey", 137, 312);
  sizeGrey_ = ReplaceSprite(sizeGrey_, "upgrade button grey", 137, 163);
  yesRoll_ = ReplaceSprite(yesRoll_, "db yes button roll", 391, 267);
  noRoll_ = ReplaceSprite(noRoll_, "db no button roll", 464, 267);
  for (int i = 1; i <= Layout::kPageIcons; ++i)
    pageIcons_[i - 1] = ReplaceSprite(pageIcons_[i - 1], kPageIconNames[i - 1], Layout::PageIconX(i), Layout::kPageIconY);
}

void SExpansionScreen::Run(double dt) {
  SScreen::Run(dt);
  if (leaving || HasEnded()) return;
  if (background) background->Draw();
  constexpr uint32_t kPrice = DT_RIGHT | DT_WORDBREAK;
  DrawIntInRect(sizePrice_, DrawRectOf(Layout::kSizePrice), kPrice, 0, 1, 0, kTransparentBackground);
  if (pagesNeeded_) DrawTextInRect(pagesNeeded_, DrawRectOf(Layout::kSizePagesNeeded), DT_WORDBREAK, 1, 0, kTransparentBackground);
  if (fameNeeded_) DrawTextInRect(fameNeeded_, DrawRectOf(Layout::kSizeFameNeeded), DT_WORDBREAK, 1, 0, kTransparentBackground);
  DrawIntInRect(pagePrice_, DrawRectOf(Layout::kPagePrice), kPrice, 0, 1, 0, kTransparentBackground);
  if (pagesSizeNeeded_)
    DrawTextInRect(pagesSizeNeeded_, DrawRectOf(Layout::kPagesSizeNeeded), DT_WORDBREAK, 1, 0, kTransparentBackground);
  const SCompany* player = Player();
  const int icons = player ? std::min<int>(player->pages / 2, Layout::kPageIcons) : 0;
  for (int i = 0; i < icons; ++i)
    if (pageIcons_[i]) pageIcons_[i]->Draw();
  if (sizeName_) DrawTextInRect(sizeName_, DrawRectOf(Layout::kSizeName), DT_LEFT | DT_SINGLELINE, 1, 0, kTransparentBackground);
  DrawHudRollovers();
  DrawHudStatus();

  const bool confirm = GetOptions()->switches[kSwitchConfirmPurchase] == 1;
  if (WasRectClicked(0, &Layout::kPageButton, false, kSfxSwitch) && CanBuyPages()) {
    if (confirm) {
      pagesBoxOpen_ = 1;
      gModalCapture = 1;
    } else {
      BuyPages();
    }
  }
  if (gInputActive && !gModalCapture && IsMouseInRect(&Layout::kPageButton, false) && CanBuyPages() && pageRoll_)
    pageRoll_->Draw();
  if (WasRectClicked(0, &Layout::kSizeButton, false, kSfxSwitch) && CanBuyCompanySize()) {
    if (confirm) {
      sizeBoxOpen_ = 1;
      gModalCapture = 1;
    } else {
      BuyCompanySize();
    }
  }
  if (gInputActive && !gModalCapture && IsMouseInRect(&Layout::kSizeButton, false) && CanBuyCompanySize() && sizeRoll_)
    sizeRoll_->Draw();
  if (!CanBuyCompanySize() && sizeGrey_) sizeGrey_->Draw();
  if (!CanBuyPages() && pageGrey_) pageGrey_->Draw();

  if (WasRectClicked(0, &closeRect, false, kSfxSwitch)) {
    GoTo(SDestination::Office);
    End();
    return;
  }
  HandleHudInput();
  if (hud.endTurnBoxOpen) HandleEndTurnDialog();
  if (sizeBoxOpen_) HandleConfirmSizeDialog();
  if (pagesBoxOpen_) HandleConfirmPagesDialog();
  if (hud.unassignedBoxOpen) HandleUnassignedDialog();
  if (leaving && !HasEnded()) End();
}

void SExpansionScreen::HandleConfirmSizeDialog() { HandleConfirmDialog(true); }
void SExpansionScreen::HandleConfirmPagesDialog() { HandleConfirmDialog(false); }

void SExpansionScreen::HandleConfirmDialog(bool size) {
  uint8_t& open = size ? sizeBoxOpen_ : pagesBoxOpen_;
  if (box.boxSprite) box.boxSprite->Draw();
  SOptions* options = GetOptions();
  if (WasRectClicked(0, &box.yesRect, true, nullptr)) {
    if (size) BuyCompanySize();
    else BuyPages();
    gModalCapture = 0;
    open = 0;
  } else if (WasRectClicked(0, &box.noRect, true, nullptr)) {
    gModalCapture = 0;
    open = 0;
  } else if (WasRectClicked(0, &box.dontAskRect, true, nullptr)) {
    options->switches[kSwitchConfirmPurchase] = options->switches[kSwitchConfirmPurchase] ? 0 : 1;
    options->Save();
  }
  if (!open) return;
  if (options->switches[kSwitchConfirmPurchase] == 0 && box.checkSprite) box.checkSprite->Draw();
  if (gInputActive && IsMouseInRect(&box.yesRect, true) && yesRoll_) yesRoll_->Draw();
  if (gInputActive && IsMouseInRect(&box.noRect, true) && noRoll_) noRoll_->Draw();
}

void SExpansionScreen::End() {
  FreeSprite(pageRoll_);
  FreeSprite(sizeRoll_);
  FreeSprite(pageGrey_);
  FreeSprite(sizeGrey_);
  FreeSprite(yesRoll_);
  FreeSprite(noRoll_);
  for (SSprite*& icon : pageIcons_) FreeSprite(icon);
  pagesNeeded_ = fameNeeded_ = pagesSizeNeeded_ = sizeName_ = nullptr;
  sprites.ReleaseAll();
  SScreen::End();
}
