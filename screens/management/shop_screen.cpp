// The shop: the room of items, the selected item's panel, the equipment bonuses and the purchase box. Every
// purchase is the model's BuyItem.
#include "screens/management/shop_screen.h"

#include <cstdio>

#include "engine/input.h"
#include "engine/options.h"
#include "engine/sound.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/company.h"
#include "model/game.h"
#include "model/purchases.h"
#include "model/shop_item.h"
#include "model/tutorial.h"
#include "screens/management/texts.h"

// Lets the player look through fifteen items and buy them. Start fills the sprite slots; each
// frame Run draws the room, lets RunClicks act on at most one click and then draws the panels, so
// a new selection shows at once. selectedIndex_ ties the parts together: it is the index into the
// player's items, this table, the room's table and the item rectangles, so all of them must keep
// the same order. A purchase goes through BuyItem, either directly or after a Yes in the purchase
// box.
const char* const gShopLockedPictures[15] = {
    RV_BITMAP("SUV-BLK"),     RV_BITMAP("POLY-BLK"),     RV_BITMAP("COPTER-BLK"), RV_BITMAP("JET-BLK"),
    RV_BITMAP("DISGUISE-BLK"), RV_BITMAP("MIC-BLK"),     RV_BITMAP("TRACKER-BLK"), RV_BITMAP("CIGS-BLK"),
    RV_BITMAP("CAMERA-BLK"),  RV_BITMAP("SECURITY-BLK"), RV_BITMAP("BIKE-BLK"),    RV_BITMAP("CAR-BLK"),
    RV_BITMAP("VAN-BLK"),     RV_BITMAP("PADD-BLK"),     RV_BITMAP("GOOGLES-BLK")};

namespace {

// The row number is the item's index. DrawPanels draws the picture for a bought item, and the
// overlay for one that is not bought but whose required size is reached.
struct SRoomItem {
  const char* picture;
  const char* overlay;
  const char* sound;
};
// The room's pictures at the item rectangles' corners, and the sound of each item when picked.
constexpr SRoomItem kRoom[15] = {
    {RV_BITMAP("suv"), RV_BITMAP("suv-trans"), "media\\sfx\\rev.wav"},
    {RV_BITMAP("polygraph"), RV_BITMAP("polygraph-trans"), "media\\sfx\\beeps.wav"},
    {RV_BITMAP("copter"), RV_BITMAP("copter-trans"), "media\\sfx\\copter.wav"},
    {RV_BITMAP("jet"), RV_BITMAP("jet-trans"), "media\\sfx\\airplane.wav"},
    {RV_BITMAP("disguise"), RV_BITMAP("disguise-trans"), "media\\sfx\\zipper.wav"},
    {RV_BITMAP("mirco"), RV_BITMAP("mic-trans"), "media\\sfx\\micfeed.wav"},
    {RV_BITMAP("tacker"), RV_BITMAP("tracker-trans"), "media\\sfx\\beeps.wav"},
    {RV_BITMAP("cigs"), RV_BITMAP("cig-trans"), "media\\sfx\\camera.wav"},
    {RV_BITMAP("camera"), RV_BITMAP("camera-trans"), "media\\sfx\\camera.wav"},
    {RV_BITMAP("security-system_37"), RV_BITMAP("security-trans"), "media\\sfx\\security.wav"},
    {RV_BITMAP("bike_58"), RV_BITMAP("bike-trans"), "media\\sfx\\motorcy.wav"},
    {RV_BITMAP("car_55"), RV_BITMAP("car-trans"), "media\\sfx\\rev.wav"},
    {RV_BITMAP("van_51"), RV_BITMAP("truck-trans"), "media\\sfx\\icecream.wav"},
    {RV_BITMAP("padd_52"), RV_BITMAP("padd-trans"), "media\\sfx\\computer.wav"},
    {RV_BITMAP("googles"), RV_BITMAP("goggle-trans"), "media\\sfx\\hum.wav"},
};

// The screen's pictures before the large picture's slot, in the order of SShopScreen::SPicture.
constexpr SSpriteRow kPictures[] = {
    {"Shopping", 0, 0},
    {"grey buy button", 144, 177},
};
constexpr SButton kBuyButton{SShopScreen::Layout::kBuyButton, "shop buy button roll", 142, 175, nullptr};

// The click table, tested in this order: next, previous, buy, then the items.
enum { kClickNext = 0, kClickPrevious = 1, kClickBuy = 2, kClickFirstItem = 3 };

// Fetched anew at each call; the result can be null, and the callers here test it.
SCompany* Player() { return GetGame()->player; }

}  // namespace

SShopScreen::SShopScreen() {
  screenId = kScreenShop;
  selectedIndex_ = 0;
  itemDescribed_ = false;
}

// Gives null without a player or when the index is outside the list. The negative test comes
// before the cast to size_t, where a negative index would turn into a large one.
SShopItem* SShopScreen::SelectedItem() const {
  const SCompany* player = Player();
  if (!player || selectedIndex_ < 0 || size_t(selectedIndex_) >= player->shopItems.size()) return nullptr;
  return player->shopItems[size_t(selectedIndex_)];
}

// The result may point into the item's own string, so use it at once and don't keep it.
const char* SShopScreen::Description() const {
  const SShopItem* item = SelectedItem();
  return itemDescribed_ && item ? item->description.c_str() : shop_texts::kClickForDescription;
}

// The leading :: picks the model's function; without it the name would find this member. BuyItem
// below does the same.
bool SShopScreen::CanBuyItem() const { return Succeeded(::CanBuyItem(*GetGame(), selectedIndex_)); }

// Picks the locked or the normal picture for the selected item. Size always counts, money only if
// considerMoney is set: Start passes true and Select false. So an item for size 3 looks locked at
// level 2 either way, but one that is merely too dear looks locked only on opening. A bought item
// is never locked.
void SShopScreen::ReplaceLargePicture(bool considerMoney) {
  const SShopItem* item = SelectedItem();
  const SCompany* player = Player();
  largeName_.clear();
  if (item && player) {
    const bool tooSmall = int64_t(player->sizeLevel) < int64_t(item->requiredSize);
    const bool tooDear = considerMoney && float(item->price) > player->money;
    const bool locked = !item->bought && (tooSmall || tooDear);
    largeName_ = locked ? gShopLockedPictures[selectedIndex_] : item->picture;
  }
  // Without a name the slot keeps its last picture, which is no longer drawn.
  if (!largeName_.empty()) sprites.Replace(kLarge, largeName_.c_str(), Layout::kLargeX, Layout::kLargeY);
}

void SShopScreen::Start() {
  SScreen::Start();
  sprites.Add(kPictures);
  // An empty slot that holds the place of the large picture, so that ReplaceLargePicture can fill
  // it and the slots after it keep their numbers.
  sprites.Add(nullptr, Layout::kLargeX, Layout::kLargeY);
  // Two loops, not one: the fifteen pictures must lie together from kFirstItem on and the overlays
  // from kFirstOverlay on, since both are drawn as first slot plus item index.
  for (int i = 0; i < kItems; ++i) sprites.Add(kRoom[i].picture, Layout::kItemAreas[i].left, Layout::kItemAreas[i].top);
  for (int i = 0; i < kItems; ++i) sprites.Add(kRoom[i].overlay, Layout::kItemAreas[i].left, Layout::kItemAreas[i].top);
  AddButtonRollovers(sprites, &kBuyButton, 1);
  // Must follow the adding of the large slot, which it replaces.
  ReplaceLargePicture(true);
}

// The index isn't checked here; RunClicks passes values from 0 to kItems - 1.
void SShopScreen::Select(int index) {
  selectedIndex_ = index;
  itemDescribed_ = true;
  ReplaceLargePicture(false);
}

void SShopScreen::BuyItem() {
  // When the model refuses the purchase, nothing changes here and the register sound stays silent.
  if (!Succeeded(::BuyItem(*GetGame(), selectedIndex_))) return;
  PlaySoundEffect(kSfxRegister);
}

void SShopScreen::Run(double dt) {
  SScreen::Run(dt);
  if (leaving || HasEnded()) return;
  sprites.Draw(kBackground);
  DrawTextInRect(Description(), DrawRectOf(Layout::kDescription), DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX, 1, 0,
                 kTransparentBackground);
  if (!CanBuyItem()) sprites.Draw(kGreyBuy);
  RunClicks();
  DrawPanels();
  // CanBuyItem is asked again because the clicks handled above may have changed the selection or
  // bought the item.
  DrawButtonRollover(kBuyButton, CanBuyItem() ? sprites.At(kBuyRoll) : nullptr);

  if (WasRectClicked(0, &closeRect, false, kSfxSwitch)) {
    GoTo(SDestination::Office);
    End();
    return;
  }
  DrawHudRollovers();
  DrawHudStatus();
  if (box.IsOpen(kPurchaseBox)) HandleConfirmPurchaseDialog();
  RunHudBoxes();
  HandleHudInput();
  if (leaving && !HasEnded()) End();
}

// Walks the click table and stops at the first rectangle hit, so where areas overlap the earlier
// entry wins. Entry 3 is item 0 and entry 17 is item 14.
void SShopScreen::RunClicks() {
  for (int k = 0; k < kClickFirstItem + kItems; ++k) {
    const SRect& rect = k == kClickNext       ? Layout::kNextArrow
                        : k == kClickPrevious ? Layout::kPreviousArrow
                        : k == kClickBuy      ? kBuyButton.rect
                                              : Layout::kItemAreas[k - kClickFirstItem];
    // No sound is passed, because each branch plays its own.
    if (!WasRectClicked(0, &rect, false, nullptr)) continue;
    if (k == kClickNext) {
      PlaySoundEffect(kSfxTurnPage);
      // Wraps around: after item 14 comes item 0, and the previous arrow goes from 0 back to 14.
      Select(selectedIndex_ + 1 >= kItems ? 0 : selectedIndex_ + 1);
    } else if (k == kClickPrevious) {
      PlaySoundEffect(kSfxTurnPage);
      Select(selectedIndex_ <= 0 ? kItems - 1 : selectedIndex_ - 1);
    } else if (k == kClickBuy) {
      if (CanBuyItem()) {
        // With the switch on, this click only opens the question; the purchase waits for
        // HandleConfirmPurchaseDialog in a later step of Run.
        if (GetOptions()->switches[kSwitchConfirmPurchase] == 1) {
          box.OpenQuestion(kPurchaseBox, RV_BITMAP("db confirm purchase"), kSwitchConfirmPurchase);
        } else {
          BuyItem();
        }
      }
    } else {
      const int index = k - kClickFirstItem;
      PlaySoundEffect(kRoom[index].sound);
      Select(index);
      // Reported only for a click on the item in the room; reaching item 5 with the arrows reports
      // nothing.
      if (index == 5) ReportTutorialAction(tutorial_actions::kSelectRecorder);
    }
    return;
  }
}

void SShopScreen::DrawPanels() {
  const SCompany* player = Player();
  const SShopItem* item = SelectedItem();
  if (item) {
    char text[96];
    DrawIntInRect(item->price, DrawRectOf(Layout::kPrice), DT_WORDBREAK, 0, 1, kTextWhite, kTransparentBackground);
    std::snprintf(text, sizeof text, shop_texts::kRequiredSizeFormat, item->requiredSize);
    DrawTextInRect(text, DrawRectOf(Layout::kRequiredSize), DT_WORDBREAK, 1, 0, kTransparentBackground);
    // The longest names fit the one line only in the smaller face.
    DrawTextFitted(item->name.c_str(), DrawRectOf(Layout::kItemName),
                   DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX, 1, 2, 0, kTransparentBackground);
  }
  if (player) {
    // The order must match the rectangles in kStats, as value s is drawn in cell s.
    const int32_t stats[10] = {player->truthBonus,          player->leadBonusA,
                               player->leadBonusB,          player->leadBonusC,
                               player->leadBonusD,          player->reportingSkillBonus,
                               player->photographySkillBonus, player->subversionBonus,
                               player->truthfulWritingBonus, player->photoQualityBonus};
    for (int s = 0; s < 10; ++s)
      DrawIntInRect(stats[s], DrawRectOf(Layout::kStats[s]), DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0, 1, 0,
                    kTransparentBackground);
    // Bounded by both counts, so a shorter item list is not overrun and a longer one does not run
    // past the sprite slots.
    for (int i = 0; i < kItems && size_t(i) < player->shopItems.size(); ++i) {
      const SShopItem* each = player->shopItems[size_t(i)];
      if (!each) continue;
      // Price plays no part here: an item whose size is not reached and that is not bought gets
      // neither sprite.
      if (int64_t(player->sizeLevel) >= int64_t(each->requiredSize) && !each->bought) sprites.Draw(kFirstOverlay + i);
      if (each->bought) sprites.Draw(kFirstItem + i);
    }
  }
  if (!largeName_.empty()) sprites.Draw(kLarge);
  // Drawn after the large picture so that the label isn't covered by it.
  if (item && item->bought)
    DrawTextInRect(shop_texts::kPurchased, DrawRectOf(Layout::kPurchasedLabel), DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                   0, kTextWhite, kTransparentBackground);
}

void SShopScreen::HandleConfirmPurchaseDialog() {
  box.Draw();
  const SBoxAnswer answer = box.AnswerThenHide();
  // None means that no answer has come yet, and the box stays open. Yes buys and then closes; any
  // other answer just closes.
  if (answer == SBoxAnswer::Yes) BuyItem();
  if (answer != SBoxAnswer::None) box.Close();
}

// The sprites are released before the base class ends the screen; Run stops early once it has
// ended, so they are not drawn again.
void SShopScreen::End() {
  sprites.ReleaseAll();
  SScreen::End();
}
