// The shop: every item bought once with its bonus in the model, the locked and grey forms, money exactly
// enough, the arrows wrapping round, and the purchase box with its don't-ask square.
#include "screens/management/shop_screen.h"

#include <gtest/gtest.h>

#include "engine/options.h"
#include "model/company.h"
#include "model/finance_record.h"
#include "model/shop_item.h"
#include "tests/support/screen_fixture.h"

namespace {
using Layout = SShopScreen::Layout;

class ShopScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game = NewGame();
    player = game->player;
    GetOptions()->switches[kSwitchConfirmPurchase] = 0;
  }
  SShopScreen* Open() { return static_cast<SShopScreen*>(Show(SDestination::Shop)); }
  SGame* game = nullptr;
  SCompany* player = nullptr;
};

TEST_F(ShopScreenTest, EachItemIsBoughtOnceWithItsBonusAndBit) {
  struct Case {
    int index;
    int32_t SCompanyCounters::*stat;  // null: a vehicle
    int gain;
    uint32_t bit;
  };
  const Case cases[] = {
      {0, nullptr, 0, 1},
      {1, &SCompanyCounters::truthBonus, 10, 0},
      {2, nullptr, 0, 2},
      {3, nullptr, 0, 4},
      {4, &SCompanyCounters::leadBonusD, 1, 0},
      {5, &SCompanyCounters::truthfulWritingBonus, 1, 0},
      {6, &SCompanyCounters::leadBonusB, 1, 0},
      {7, &SCompanyCounters::photoQualityBonus, 1, 0},
      {8, &SCompanyCounters::photographySkillBonus, 1, 0},
      {9, &SCompanyCounters::subversionBonus, 20, 0},
      {10, nullptr, 0, 8},
      {11, nullptr, 0, 16},
      {12, &SCompanyCounters::leadBonusC, 1, 0},
      {13, &SCompanyCounters::reportingSkillBonus, 1, 0},
      {14, &SCompanyCounters::leadBonusA, 1, 0},
  };
  player->sizeLevel = 5;
  player->money = 5000000;
  SShopScreen* shop = Open();
  EXPECT_STREQ(shop->Description(), "Click on any item for its description.");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    ClickRect(Layout::kItemAreas[c.index]);
    ASSERT_EQ(shop->SelectedIndex(), c.index);
    EXPECT_EQ(shop->Description(), player->shopItems[size_t(c.index)]->description);
    const int before = c.stat ? player->*c.stat : 0;
    const float money = player->money;
    const float booked = game->currentFinance->shopPurchases;
    const uint32_t mask = player->equipmentMask;
    const int price = player->shopItems[size_t(c.index)]->price;
    ClickRect(Layout::kBuyButton);
    ClickRect(Layout::kBuyButton);  // a second click buys nothing
    EXPECT_TRUE(player->shopItems[size_t(c.index)]->bought);
    EXPECT_FLOAT_EQ(player->money, money - float(price));
    EXPECT_FLOAT_EQ(game->currentFinance->shopPurchases, booked + float(price));
    EXPECT_EQ(player->equipmentMask, mask | c.bit);
    if (c.stat) EXPECT_EQ(player->*c.stat, before + c.gain);
    EXPECT_TRUE(FrameShows("PURCHASED"));
  }
}

TEST_F(ShopScreenTest, MoneyAndSizeDecideTheBuyAndTheLockedPicture) {
  struct Case {
    uint32_t size;
    float money;
    bool bought;
    bool locked;
  };
  // The SUV: size 3, 150,000.
  const Case cases[] = {{3, 150000.0f, true, false}, {3, 149999.0f, false, true}, {2, 1e7f, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " " << c.money);
    player->shopItems[0]->bought = 0;
    player->sizeLevel = c.size;
    player->money = c.money;
    SShopScreen* shop = Open();
    EXPECT_EQ(shop->LargePictureName(), c.locked ? "SUV-BLK" : "SUV_14");
    EXPECT_EQ(shop->CanBuyItem(), c.bought);
    ClickRect(Layout::kBuyButton);
    EXPECT_EQ(player->shopItems[0]->bought != 0, c.bought);
    if (c.bought) EXPECT_FLOAT_EQ(player->money, 0.0f);
  }
}

TEST_F(ShopScreenTest, ArrowsWrapRoundAndPickingAgainIgnoresTheCash) {
  player->money = 0;
  player->sizeLevel = 5;
  SShopScreen* shop = Open();
  ClickRect(Layout::kPreviousArrow);
  EXPECT_EQ(shop->SelectedIndex(), 14);
  ClickRect(Layout::kNextArrow);
  EXPECT_EQ(shop->SelectedIndex(), 0);
  // Once the selection changes the cash is no longer consulted for the picture.
  EXPECT_EQ(shop->LargePictureName(), "SUV_14");
  // The size still is: an item too large for the paper shows its locked picture and its required size.
  player->money = 1e7f;
  player->sizeLevel = 4;
  ClickRect(Layout::kItemAreas[3]);  // the jet needs size 5
  EXPECT_EQ(shop->LargePictureName(), "JET-BLK");
  EXPECT_FALSE(shop->CanBuyItem());
  EXPECT_TRUE(FrameShows("Required company size to buy this item: 5."));
  ClickRect(Layout::kBuyButton);
  EXPECT_FALSE(player->shopItems[3]->bought);
}

TEST_F(ShopScreenTest, ThePurchaseBoxAsksAndItsTickTurnsItOff) {
  player->sizeLevel = 5;
  player->money = 1e7f;
  GetOptions()->switches[kSwitchConfirmPurchase] = 1;
  SShopScreen* shop = Open();
  ClickRect(Layout::kBuyButton);
  EXPECT_TRUE(shop->PurchaseBoxOpen());
  ClickRect(Layout::kNextArrow);  // the room does not answer under the box
  EXPECT_EQ(shop->SelectedIndex(), 0);
  ClickRect(SConfirmBox::kNoRect);
  EXPECT_FALSE(player->shopItems[0]->bought);
  ClickRect(Layout::kBuyButton);
  ClickRect(SConfirmBox::kDontAskRect);
  ClickRect(SConfirmBox::kYesRect);
  EXPECT_TRUE(player->shopItems[0]->bought);
  EXPECT_EQ(GetOptions()->switches[kSwitchConfirmPurchase], 0);
  // The file already holds it: options read afresh say the same.
  ResetOptionsForTests();
  EXPECT_EQ(GetOptions()->switches[kSwitchConfirmPurchase], 0);
  ClickRect(Layout::kNextArrow);
  ClickRect(Layout::kBuyButton);
  EXPECT_FALSE(shop->PurchaseBoxOpen());
  EXPECT_TRUE(player->shopItems[1]->bought);
}

}  // namespace
