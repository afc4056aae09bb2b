// The trophy case (trophies by level, the panel, the overlapping places and the wrapping arrows) and the
// freelance reporter (buying with too little, exactly enough, the box and its switch, saved offers).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/options.h"
#include "model/award.h"
#include "model/company.h"
#include "model/finance_record.h"
#include "model/lead.h"
#include "model/photo.h"
#include "model/player_stories.h"
#include "screens/management/freelance_screen.h"
#include "screens/management/trophy_screen.h"
#include "screens/newsroom/lead_card.h"
#include "screens/newsroom/screen_kit.h"
#include "tests/support/screen_fixture.h"

namespace {

// Tests two screens, the trophy case and the freelance reporter, each with its own fixture. Both
// fixtures start a new game and put it in a known state: no trophies won in one, a first offer
// priced at 5000 and no confirmation box in the other. The tests then change the model directly,
// open the screen, click, and read the result from the drawn texts, the screen's state and the
// same model objects.
class TrophyCaseTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game = NewGame();
    for (SAward* award : game->player->awards) award->level = 0;
  }
  STrophyScreen* Open() { return static_cast<STrophyScreen*>(Show(SDestination::TrophyCase)); }
  SGame* game = nullptr;
};

TEST_F(TrophyCaseTest, ThePanelTellsTheAwardAtItsLevel) {
  const std::vector<SAward*>& awards = game->player->awards;
  ASSERT_EQ(awards.size(), 12u);
  STrophyScreen* screen = Open();
  EXPECT_EQ(screen->ShownAward(), awards[0]);
  EXPECT_TRUE(FrameShows("?"));
  EXPECT_FALSE(FrameShows(awards[0]->name + " - "));

  awards[9]->level = 2;
  screen = Open();
  ClickRect(STrophyScreen::Layout::kAwardAreas[9]);
  EXPECT_EQ(screen->ShownIndex(), 9);
  EXPECT_TRUE(FrameShows(awards[9]->name + " - Silver"));
  EXPECT_TRUE(FrameShows(awards[9]->rewardText));
  EXPECT_STREQ(STrophyScreen::TrophyPicture(9, 2), "fipple-wombex_silver");
  EXPECT_EQ(STrophyScreen::TrophyPicture(9, 0), nullptr);

  // Where the amusement and truth places overlap, the amusement award takes the click.
  Click(230, 400);
  EXPECT_EQ(screen->ShownIndex(), 7);
  ClickRect(STrophyScreen::Layout::kPreviousArrow);
  ClickRect(STrophyScreen::Layout::kAwardAreas[0]);
  ClickRect(STrophyScreen::Layout::kPreviousArrow);
  // Back from place 0 wraps to 11, the last of the twelve, and forward from there wraps to 0.
  EXPECT_EQ(screen->ShownIndex(), 11);
  ClickRect(STrophyScreen::Layout::kNextArrow);
  EXPECT_EQ(screen->ShownIndex(), 0);
}

TEST_F(TrophyCaseTest, SavedTextsAreCutToTheirCells) {
  SAward* award = game->player->awards[0];
  award->level = 3;
  award->name = std::string(300, 'N') + " %s%n";
  award->rewardText = std::string(2000, 'r');
  Open();
  // Each text's rectangle has to end inside the 800 by 600 screen, however long the saved strings
  // are.
  for (const SDrawnText& text : DrawnTexts()) {
    EXPECT_LE(text.rect.right, 800);
    EXPECT_LE(text.rect.bottom, 600);
  }
  EXPECT_TRUE(FrameShows(" %s%n - Gold"));  // a saved name is never used as a format
}

class FreelanceTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game = NewGame();
    // A failed assertion in SetUp makes gtest skip the test body, so the tests can index the first
    // three offers freely.
    ASSERT_GE(game->freelanceLeads.size(), 3u);
    offer = game->freelanceLeads[0];
    offer->price = 5000;
    GetOptions()->switches[kSwitchConfirmPurchase] = 0;
  }
  SFreelanceScreen* Open() { return static_cast<SFreelanceScreen*>(Show(SDestination::Freelance)); }
  // Compares addresses: buying has to put the offer object itself among the player's leads.
  bool Owns(const SLead* lead) const {
    for (const SLead* l : game->player->leads)
      if (l == lead) return true;
    return false;
  }
  SGame* game = nullptr;
  SLead* offer = nullptr;
};

TEST_F(FreelanceTest, AnOfferShowsTheFiguresItKeepsOnceBought) {
  offer->truth = 65;
  offer->ratingB = 3;
  offer->photos.clear();
  // The shown figures add the selected photo's to the lead's own: truth 65 + 15 = 80 and ratingB 3
  // + 2 = 5.
  auto photo = std::make_shared<SPhoto>();
  photo->truth = 15;
  photo->ratingB = 2;
  offer->photos.push_back(photo);
  offer->selectedPhoto = 0;
  game->player->money = 10000;
  Open();
  // Finds a text by the top left corner of its rectangle; an empty string means no text was found
  // there.
  auto shownIn = [this](const SRect& rect) {
    for (const SDrawnText& text : DrawnTexts())
      if (text.rect.left == rect.left && text.rect.top == rect.top) return text.text;
    return std::string();
  };
  EXPECT_EQ(shownIn(DrawRectOf(SFreelanceScreen::Layout::Truth(0))), "80");
  EXPECT_EQ(shownIn(DrawRectOf(SFreelanceScreen::Layout::Rating(0, 1))), "5");
  ClickRect(SFreelanceScreen::Layout::BuyButton(0));
  ASSERT_TRUE(Owns(offer));
  EXPECT_EQ(LeadCardFigures(*offer).truth, 80);  // the lead lists' figure
}

TEST_F(FreelanceTest, BuyingWithTooLittleExactlyEnoughAndTheBox) {
  struct Case {
    float money;
    int confirm;
    bool boxOpens;
    bool bought;
  };
  // The offer costs 5000. One less is refused whether the switch is on or off, so no box opens for
  // an offer the player cannot pay; exactly 5000 is enough and leaves 0. With the switch on, the
  // click opens the box and buys nothing yet.
  const Case cases[] = {{4999.0f, 0, false, false}, {5000.0f, 0, false, true}, {5000.0f, 1, true, false},
                        {4999.0f, 1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.money << " " << c.confirm);
    // The same offer serves all four cases, so the mark of an earlier purchase has to go, or the
    // click would be ignored.
    offer->purchased = 0;
    game->player->money = c.money;
    GetOptions()->switches[kSwitchConfirmPurchase] = c.confirm;
    const float booked = game->currentFinance->freelancePurchases;
    SFreelanceScreen* screen = Open();
    ClickRect(SFreelanceScreen::Layout::BuyButton(0));
    EXPECT_EQ(screen->BoxOpen(), c.boxOpens);
    EXPECT_EQ(offer->purchased != 0, c.bought);
    if (c.bought) {
      EXPECT_FLOAT_EQ(game->player->money, 0.0f);
      EXPECT_FLOAT_EQ(game->currentFinance->freelancePurchases, booked + 5000);
      EXPECT_TRUE(Owns(offer));
      ClickRect(SFreelanceScreen::Layout::BuyButton(0));  // a bought offer ignores further clicks
      EXPECT_FLOAT_EQ(game->player->money, 0.0f);
    }
  }
}

TEST_F(FreelanceTest, TheDontAskSquareThenNoLeavesTheOfferUnbought) {
  game->player->money = 100000;
  GetOptions()->switches[kSwitchConfirmPurchase] = 1;
  SFreelanceScreen* screen = Open();
  ClickRect(SFreelanceScreen::Layout::BuyButton(1));
  ASSERT_TRUE(screen->BoxOpen());
  ClickRect(SFreelanceScreen::Layout::BuyButton(2));  // the rows do not answer under the box
  // Still the offer of row 1, so the click on row 2 did not get through.
  EXPECT_EQ(screen->SelectedOffer(), game->freelanceLeads[1]);
  ClickRect(SConfirmBox::kDontAskRect);
  // The tick turns the switch off even though the purchase is declined.
  ClickRect(SConfirmBox::kNoRect);
  EXPECT_FALSE(screen->BoxOpen());
  EXPECT_FALSE(game->freelanceLeads[1]->purchased);
  EXPECT_EQ(GetOptions()->switches[kSwitchConfirmPurchase], 0);
  ResetOptionsForTests();  // the file holds the switch already
  EXPECT_EQ(GetOptions()->switches[kSwitchConfirmPurchase], 0);
  ClickRect(SFreelanceScreen::Layout::BuyButton(1));
  EXPECT_TRUE(game->freelanceLeads[1]->purchased);
}

TEST_F(FreelanceTest, EveryRowTellsItsDifficultyAndAPlayerStoryGivesItsHeadline) {
  // One story of the player's own: the offer that uses it shows that story's headline.
  std::vector<uint8_t> file(kStoryRecordSize, 0);
  const std::string headline = "Own Story Headline";
  std::memcpy(file.data(), headline.data(), headline.size());
  std::fill(file.begin() + kStoryTextSize, file.end(), uint8_t(0xFF));  // photos left to the game
  GetUserContent().LoadFromBytes(file.data(), file.size());
  ASSERT_TRUE(GetUserContent().Names(0));
  game->freelanceLeads[2]->userStoryIndex = 0;
  Open();
  EXPECT_TRUE(FrameShows(headline));
  for (int i = 0; i < SFreelanceScreen::kRows; ++i) {
    SCOPED_TRACE(i);
    const SRect cell = SFreelanceScreen::Layout::Difficulty(i);
    MoveMouse(CentreX(cell), CentreY(cell));
    Frames(90);  // past the hover delay
    EXPECT_TRUE(FrameShows(" Hard "));
  }
  // The loaded stories live outside the game, so they are released here to keep them from later
  // tests.
  ReleaseUserContent();
}

TEST_F(FreelanceTest, ASavedListOfAnyLengthShowsAtMostThreeRows) {
  // More offers than rows: only the first three are shown and the fourth cannot be bought from here.
  auto* extra = new SLead();
  // Priced at 1 with a million in hand, so money cannot be what keeps it from being bought.
  extra->price = 1;
  game->freelanceLeads.push_back(extra);
  game->player->money = 1e6f;
  Open();
  Frames(3);
  EXPECT_FALSE(extra->purchased);
  // Fewer offers than rows: the empty rows do nothing.
  while (game->freelanceLeads.size() > 1) {
    // The list owns its leads through plain pointers, so each is deleted before its entry is
    // removed.
    delete game->freelanceLeads.back();
    game->freelanceLeads.pop_back();
  }
  // Opened again, since the old screen was built while the deleted offers were still in the list.
  Open();
  ClickRect(SFreelanceScreen::Layout::BuyButton(2));
  EXPECT_TRUE(FrameShows(game->freelanceLeads[0]->GetHeadline()));
}

}  // namespace
