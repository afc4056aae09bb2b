// The shop: the fifteen items of the player's paper in a room, the selected item's large picture, price,
// required size and description, the paper's equipment bonuses, and the buy button with its confirmation.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "screens/newsroom/screen.h"

class SShopItem;

// The large picture shown for item i while the paper is too small for it.
extern const char* const gShopLockedPictures[15];

class SShopScreen : public SHudScreen {
 public:
  static constexpr int kItems = 15;

  struct Layout {
    static constexpr SRect kNextArrow{403, 173, 425, 194};
    static constexpr SRect kPreviousArrow{235, 173, 257, 194};
    static constexpr SRect kBuyButton{144, 177, 224, 195};
    static constexpr SRect kPurchasedLabel{236, 108, 425, 150};
    static constexpr SRect kItemName{21, 37, 162, 53};
    static constexpr SRect kPrice{70, 175, 139, 191};
    static constexpr SRect kRequiredSize{34, 87, 217, 160};
    static constexpr SRect kDescription{520, 218, 680, 295};
    static constexpr SRect kItemAreas[kItems] = {
        {85, 258, 162, 318},  {163, 258, 258, 318}, {259, 233, 355, 306}, {356, 233, 485, 296},
        {85, 328, 156, 417},  {157, 328, 228, 417}, {229, 328, 292, 404}, {293, 319, 342, 393},
        {343, 319, 398, 385}, {399, 313, 477, 371}, {92, 461, 182, 523},  {183, 453, 263, 505},
        {264, 405, 328, 490}, {329, 405, 403, 471}, {404, 394, 477, 452}};
    // Starting truth, amusement, believability, credibility, drama, reporting, photography, security,
    // reporter truth, photographer photo bonus.
    static constexpr SRect kStats[10] = {{578, 85, 622, 99},   {578, 99, 622, 113},  {578, 113, 622, 127},
                                         {578, 127, 622, 141}, {578, 141, 622, 155}, {736, 85, 780, 99},
                                         {736, 99, 780, 113},  {736, 141, 780, 155}, {578, 170, 622, 184},
                                         {736, 170, 780, 184}};
    static constexpr int kLargeX = 244, kLargeY = 61;
  };

  SShopScreen();
  void Start() override;
  void Run(double dt) override;
  void End() override;

  // Whether the selected item can be bought now (the model's rule).
  bool CanBuyItem() const;
  void BuyItem();
  void HandleConfirmPurchaseDialog();

  int SelectedIndex() const { return selectedIndex_; }
  // The selected item (the player's, by index), or null.
  SShopItem* SelectedItem() const;
  // The general text until an item is picked, then the picked item's description.
  const char* Description() const;
  bool PurchaseBoxOpen() const { return box.IsOpen(kPurchaseBox); }
  // The picture name shown large for the selected item.
  const std::string& LargePictureName() const { return largeName_; }

 private:
  // The slots of the screen's sprite set, in the order they are added in Start.
  enum SPicture : size_t {
    kBackground,
    kGreyBuy,
    kLarge,
    kFirstItem,
    kFirstOverlay = kFirstItem + kItems,
    kBuyRoll = kFirstOverlay + kItems,
  };

  static constexpr int kPurchaseBox = 0;

  void Select(int index);
  void ReplaceLargePicture(bool considerMoney);
  // The next, previous, buy and item clicks, in that order; the first that answers is taken.
  void RunClicks();
  // The selected item's panel, the equipment bonuses and the room's pictures.
  void DrawPanels();

  int selectedIndex_ = 0;
  bool itemDescribed_ = false;
  std::string largeName_;
};
