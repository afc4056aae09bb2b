// The expansion screen: each size and page step at its price, what it does to the competitors, the last
// steps greyed with their "N/A" texts, cash exactly enough, and the box that asks first.
#include "screens/management/expansion_screen.h"

#include <gtest/gtest.h>

#include "engine/options.h"
#include "model/company.h"
#include "model/competitor.h"
#include "model/finance_record.h"
#include "model/shop_item.h"
#include "model/staff_member.h"
#include "tests/support/screen_fixture.h"

namespace {
using Layout = SExpansionScreen::Layout;

// Each test starts from a new game with purchase confirmation switched off, so one click on a
// price button buys at once. The test of the confirm box turns the switch on again before it opens
// the screen.
class ExpansionScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game = NewGame();
    player = game->player;
    GetOptions()->switches[kSwitchConfirmPurchase] = 0;
  }
  // The cast is unchecked and relies on the Expansion destination building this very type. Tests
  // set the company's state first and then call Open, as a player entering the screen would find
  // it.
  SExpansionScreen* Open() { return static_cast<SExpansionScreen*>(Show(SDestination::Expansion)); }
  SGame* game = nullptr;
  SCompany* player = nullptr;
};

TEST_F(ExpansionScreenTest, SizeStepsAtTheirPricesGrowEveryCompetitorToTheSameLevel) {
  struct Case {
    uint32_t level;
    uint8_t pages;
    int32_t fame;
    int32_t price;
    const char* nextName;
  };
  // Each row prepares one step with the pages and fame that go with it. The money is set to
  // exactly the price, so the purchase must be allowed when cash equals cost and must leave 0.
  const Case cases[] = {{1, 2, 10, 10000, "Medium"},
                        {2, 4, 25, 25000, "Large"},
                        {3, 6, 45, 100000, "Huge"},
                        {4, 8, 70, 500000, "Massive"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    player->sizeLevel = c.level;
    player->pages = c.pages;
    player->fame = c.fame;
    player->money = float(c.price);
    game->competitors[0]->sizeLevel = 5;  // even a larger rival takes the player's new level
    float rivalMoney[4];
    // The rivals start each pass with no money, so the same charge takes them below zero: after
    // the first step each stands at -10000.
    for (int i = 0; i < 4; ++i) rivalMoney[i] = game->competitors[i]->money = 0;
    // The finance record is shared by all four passes and keeps adding up, to 10000, 35000, 135000
    // and 635000 above its starting value. Each pass therefore compares with the amount booked
    // just before its click.
    const float booked = game->currentFinance->expansionPurchases;
    SExpansionScreen* screen = Open();
    EXPECT_EQ(screen->SizePrice(), c.price);
    ClickRect(Layout::kSizeButton);
    EXPECT_EQ(player->sizeLevel, c.level + 1);
    EXPECT_FLOAT_EQ(player->money, 0.0f);
    EXPECT_FLOAT_EQ(game->currentFinance->expansionPurchases, booked + float(c.price));
    // The same screen object names the new size straight after the purchase, without being opened
    // again.
    EXPECT_STREQ(screen->SizeName(), c.nextName);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(game->competitors[i]->sizeLevel, c.level + 1);
      EXPECT_FLOAT_EQ(game->competitors[i]->money, rivalMoney[i] - float(c.price));  // below zero is allowed
    }
  }
  // At the largest size the price is 0, the texts say "N/A" and nothing more can be bought.
  player->money = 1e9f;
  // The last pass left the player at level 5. With a billion in cash, a refusal can only come from
  // the size limit and not from the price.
  SExpansionScreen* screen = Open();
  EXPECT_EQ(screen->SizePrice(), 0);
  EXPECT_FALSE(screen->CanBuyCompanySize());
  EXPECT_TRUE(FrameShows("N/A"));
}

TEST_F(ExpansionScreenTest, PageStepsBringLeadsAndStaffAndStopAtTenPages) {
  struct Case {
    uint8_t pages;
    uint32_t size;
    int32_t price;
  };
  // The size in each row is half the page count, the pairing the size steps use too. Pages grow by
  // two per step, so the last row goes from 8 to 10.
  const Case cases[] = {{2, 1, 10000}, {4, 2, 25000}, {6, 3, 100000}, {8, 4, 500000}};
  // The difficulty has to be set before the clicks, because the skill check at the end of the loop
  // expects staff hired on hard.
  gDifficulty = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.pages));
    player->pages = c.pages;
    player->sizeLevel = c.size;
    player->money = float(c.price);
    game->competitors[1]->pages = 10;  // a rival already at the most pages stays there
    // The counts are taken before the click because leads, applicants and staff pile up over the
    // passes. Rival 0 is the one counted, as rival 1 is held at the page limit.
    const size_t leads = player->leads.size();
    const size_t rivalLeads = game->competitors[0]->leads.size();
    const size_t applicants = game->applicants.size();
    // Reporters and photographers are counted together: the step must bring four hires, while
    // their split between the two lists is left open.
    const size_t rivalStaff = game->competitors[0]->reporters.size() + game->competitors[0]->photographers.size();
    SExpansionScreen* screen = Open();
    EXPECT_EQ(screen->PagePrice(), c.price);
    ClickRect(Layout::kPageButton);
    EXPECT_EQ(player->pages, c.pages + 2);
    EXPECT_FLOAT_EQ(player->money, 0.0f);
    EXPECT_EQ(game->competitors[1]->pages, 10);
    EXPECT_EQ(player->leads.size(), leads + 4);
    EXPECT_EQ(game->competitors[0]->leads.size(), rivalLeads + 4);
    EXPECT_EQ(game->applicants.size(), applicants + 4);
    EXPECT_EQ(game->competitors[0]->reporters.size() + game->competitors[0]->photographers.size(), rivalStaff + 4);
    // On hard the rivals' new hires work at full skill.
    EXPECT_EQ(game->competitors[0]->reporters.back()->skillA, 10);
  }
  SExpansionScreen* screen = Open();
  EXPECT_EQ(screen->PagePrice(), 0);
  EXPECT_FALSE(screen->CanBuyPages());
  EXPECT_TRUE(FrameShows("N/A"));  // from the page row: at size 4 the size row still shows its needs
}

TEST_F(ExpansionScreenTest, OneStepAffordableAtATimeAndTheBoxAsksFirst) {
  player->sizeLevel = 1;
  player->pages = 2;
  player->fame = 10;
  // The cash covers either step, since both cost 10000, but not both. The two buttons are
  // therefore open now, and buying one has to close the other.
  player->money = 10000;
  GetOptions()->switches[kSwitchConfirmPurchase] = 1;
  SExpansionScreen* screen = Open();
  EXPECT_TRUE(screen->CanBuyCompanySize());
  EXPECT_TRUE(screen->CanBuyPages());
  ClickRect(Layout::kPageButton);
  EXPECT_TRUE(screen->PagesBoxOpen());
  ClickRect(SConfirmBox::kNoRect);
  EXPECT_EQ(player->pages, 2);
  // Answering No has to close the box and leave the button usable, or this second click could not
  // bring the question back.
  ClickRect(Layout::kPageButton);
  ClickRect(SConfirmBox::kYesRect);
  EXPECT_EQ(player->pages, 4);
  // The pages took all the cash, 10000 - 10000 = 0, so the size step is out of reach although it
  // was open before.
  EXPECT_FALSE(screen->CanBuyCompanySize());
  // Confirmation is still on, so an allowed click would open the size box. Both the closed box and
  // the unchanged level show that the click was ignored.
  ClickRect(Layout::kSizeButton);
  EXPECT_FALSE(screen->SizeBoxOpen());
  EXPECT_EQ(player->sizeLevel, 1u);
}

TEST_F(ExpansionScreenTest, TheBuildingShowsTheHelicopterAtTheTopSizes) {
  struct Case {
    uint32_t level;
    bool copter;
    const char* picture;
  };
  // The number in the picture's name is the size level less one, so level 5 shows level 4. The
  // first row owns the helicopter at level 1 and still gets the plain picture, while level 4 shows
  // it only when bought.
  const Case cases[] = {{1, true, "Building Overview level 0"},
                        {4, false, "Building Overview level 3"},
                        {4, true, "Building Overview level 3 copter"},
                        {5, true, "Building Overview level 4 copter"}};
  for (const Case& c : cases) {
    player->sizeLevel = c.level;
    player->shopItems[2]->bought = c.copter ? 1 : 0;
    EXPECT_STREQ(Open()->BuildingPicture(), c.picture);
  }
}

}  // namespace
