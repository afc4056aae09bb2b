// The management screens share one box with the end-of-turn question: a question asked after the player
// turned the end of the turn down shows its own picture and answers its own buttons, and a screen that
// ends with its question up gives the capture back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bitmap.h"
#include "engine/input.h"
#include "engine/options.h"
#include "engine/sprite.h"
#include "model/company.h"
#include "model/lead.h"
#include "screens/management/expansion_screen.h"
#include "screens/management/freelance_screen.h"
#include "screens/management/staff_screen.h"
#include "tests/support/screen_fixture.h"

namespace {

class QuestionAfterEndTurnTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game = NewGame();
    game->player->money = 1e7f;
    SOptions* options = GetOptions();
    options->switches[kSwitchEndTurn] = 1;
    options->switches[kSwitchConfirmPurchase] = 1;
    options->switches[kSwitchConfirmFire] = 1;
  }
  static std::string PictureOf(const SScreen& screen) {
    const SSprite* sprite = screen.box.boxSprite;
    return sprite && sprite->bitmap ? sprite->bitmap->name : std::string();
  }
  SGame* game = nullptr;
};

TEST_F(QuestionAfterEndTurnTest, TheScreensQuestionShowsItsOwnPictureAndEndsWithItsScreen) {
  struct Case {
    SDestination destination;
    std::vector<SRect> clicks;  // what asks the screen's question
    const char* picture;
  };
  const Case cases[] = {
      {SDestination::Freelance, {SFreelanceScreen::Layout::BuyButton(0)}, "db confirm purchase"},
      {SDestination::Expansion, {SExpansionScreen::Layout::kPageButton}, "db confirm purchase"},
      {SDestination::Staff,
       {SStaffScreen::Layout::kTabs[SStaffScreen::kReportersTab], SStaffScreen::Layout::kHireFire},
       "db confirm fire"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(DestinationName(c.destination));
    for (SLead* offer : game->freelanceLeads) offer->price = 100;
    SScreen* screen = Show(c.destination);
    ASSERT_NE(screen, nullptr);
    ClickRect(SHudLayout::kButtons[kHudNextTurn].rect);
    ASSERT_EQ(gModalCapture, 1) << "the end-of-turn question is up";
    ClickRect(SConfirmBox::kNoRect);
    ASSERT_EQ(gModalCapture, 0);
    for (const SRect& rect : c.clicks) ClickRect(rect);
    ASSERT_EQ(gModalCapture, 1) << "the screen's question is up";
    EXPECT_EQ(PictureOf(*screen), c.picture);
    EXPECT_EQ(Head(), screen) << "No on the end of the turn left the day as it was";
    ClearQueue();
    EXPECT_EQ(gModalCapture, 0) << "the ended screen took its capture with it";
  }
}

}  // namespace
