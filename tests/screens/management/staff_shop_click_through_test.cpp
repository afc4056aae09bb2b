// From the office through each room of the staff, shop, expansion, trophy, reports and freelance screens,
// doing one thing on each and closing back to the office.
#include <gtest/gtest.h>

#include "engine/options.h"
#include "model/company.h"
#include "model/lead.h"
#include "model/shop_item.h"
#include "model/staff_member.h"
#include "screens/management/expansion_screen.h"
#include "screens/management/freelance_screen.h"
#include "screens/management/reports_screen.h"
#include "screens/management/shop_screen.h"
#include "screens/management/staff_screen.h"
#include "screens/management/trophy_screen.h"
#include "screens/newsroom/office_screen.h"
#include "tests/support/screen_fixture.h"

namespace {

// Plays one path through the management rooms in a single game. Enter clicks a room of the office
// and returns the new head screen as the expected type, or null when another screen is there;
// Close goes back to the office. Each visit therefore starts from the office, and what one visit
// changes, such as the money spent, carries over into the next.
class ClickThroughTest : public ScreenTest {
 protected:
  // Clicks an office room and answers for the screen it opens.
  template <class T>
  T* Enter(OfficeRoom room) {
    // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value. It
    // also checks the previous Close.
    EXPECT_NE(HeadAs<SOfficeScreen>(), nullptr);
    // Notices left by the played weeks are closed first; the bound of three keeps a notice that
    // will not close from looping for ever.
    for (int i = 0; i < 3 && GetGame()->eventPending; ++i) ClickRect(SOfficeScreen::Layout::kEventOkRect);
    MoveMouse(CentreX(SOfficeScreen::Layout::kRoomRects[room]), CentreY(SOfficeScreen::Layout::kRoomRects[room]));
    Frames(2);
    ClickRect(SOfficeScreen::Layout::kRoomRects[room]);
    Frame();
    return HeadAs<T>();
  }
  void Close() {
    ClickRect(SScreen::kCloseRect);
    Frame();
  }
};

TEST_F(ClickThroughTest, EveryManagementRoomFromTheOfficeAndBack) {
  SGame* game = NewGame(0, 0, 2, 7);
  PlayWeeks(2);
  SCompany* player = game->player;
  player->money = 1000000;
  player->sizeLevel = 1;
  player->pages = 2;
  player->fame = 0;
  GetOptions()->switches[kSwitchConfirmPurchase] = 0;
  Show(SDestination::Office);

  auto* staff = Enter<SStaffScreen>(kRoomStaff);
  ASSERT_NE(staff, nullptr);
  const size_t applicants = game->applicants.size();
  ASSERT_GT(applicants, 0u);
  // The vehicle rule could otherwise refuse this applicant. The role is not known here, so both
  // staff lists are counted together.
  game->applicants.front()->requiredItems = 0;
  const int hired = int(player->reporters.size() + player->photographers.size());
  ClickRect(SStaffScreen::Layout::kHireFire);
  EXPECT_EQ(int(player->reporters.size() + player->photographers.size()), hired + 1);
  Close();

  auto* shop = Enter<SShopScreen>(kRoomShop);
  ASSERT_NE(shop, nullptr);
  ClickRect(SShopScreen::Layout::kItemAreas[5]);
  ClickRect(SShopScreen::Layout::kBuyButton);
  EXPECT_TRUE(player->shopItems[5]->bought);
  Close();

  auto* expansion = Enter<SExpansionScreen>(kRoomExpansion);
  ASSERT_NE(expansion, nullptr);
  ClickRect(SExpansionScreen::Layout::kPageButton);
  EXPECT_EQ(player->pages, 4);
  Close();

  auto* freelance = Enter<SFreelanceScreen>(kRoomFreelance);
  ASSERT_NE(freelance, nullptr);
  ASSERT_FALSE(game->freelanceLeads.empty());
  SLead* offer = game->freelanceLeads.front();
  ClickRect(SFreelanceScreen::Layout::BuyButton(0));
  EXPECT_TRUE(offer->purchased);
  Close();

  auto* trophies = Enter<STrophyScreen>(kRoomTrophies);
  ASSERT_NE(trophies, nullptr);
  ClickRect(STrophyScreen::Layout::kNextArrow);
  EXPECT_EQ(trophies->ShownIndex(), 1);
  Close();

  auto* reports = Enter<SReportsScreen>(kRoomReports);
  ASSERT_NE(reports, nullptr);
  ClickRect(SReportsScreen::Layout::kGraphsTab);
  EXPECT_EQ(reports->PageShown(), 1);
  Close();
  // The other returns are checked by the next Enter; the last one has none after it.
  EXPECT_NE(HeadAs<SOfficeScreen>(), nullptr);
}

}  // namespace
