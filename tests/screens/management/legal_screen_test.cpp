// The legal defense screen and its negotiation: each lawsuit action by status, the confirmation boxes with
// their switches, paging, the motions and counter offers, and the accepted offer paid once.
#include "screens/management/legal_screen.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/options.h"
#include "engine/text_entry.h"
#include "model/company.h"
#include "model/finance_record.h"
#include "model/lawsuit.h"
#include "tests/support/screen_fixture.h"

namespace {
using Layout = SLegalScreen::Layout;

class LegalScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game = NewGame();
    player = game->player;
    for (SLawsuit* lawsuit : player->openLawsuits) delete lawsuit;
    player->openLawsuits.clear();
    player->money = 50000;
    player->perception = 0;
    GetOptions()->switches[kSwitchConfirmApology] = 0;
    GetOptions()->switches[kSwitchConfirmSettle] = 0;
    GetOptions()->switches[kSwitchEndTurn] = 0;
  }

  // An open case: initial demand base, asked demand base, mood 6, five motions, every motion certain to work
  // (chance 100) or certain to fail (chance 0).
  SLawsuit* AddCase(int base = 10000, bool motionsWork = true, const char* headline = "Mayor Eats Own Hat") {
    auto* lawsuit = new SLawsuit;
    lawsuit->company = player;
    lawsuit->headline = headline;
    lawsuit->status = kLawsuitOpen;
    lawsuit->demand = base * 2;
    lawsuit->baseSettlement = base;
    lawsuit->askedSettlement = base;
    lawsuit->winChance = 40;
    lawsuit->daysToCourt = 5;
    lawsuit->negotiation = std::make_unique<SNegotiation>();
    SNegotiation& talks = *lawsuit->negotiation;
    talks.motionsLeft = 5;
    talks.mood = 6;
    talks.lawyer = 1;
    const int chance = motionsWork ? 100 : 0;
    talks.threatenChance = talks.sootheChance = talks.complimentChance = chance;
    talks.threatenSuccessStep = talks.sootheSuccessStep = talks.complimentSuccessStep = 1;
    talks.threatenFailStep = talks.sootheFailStep = talks.complimentFailStep = -2;
    player->openLawsuits.push_back(lawsuit);
    return lawsuit;
  }

  SLegalScreen* ShowLegal() { return static_cast<SLegalScreen*>(Show(SDestination::Legal)); }
  float LegalCosts() const { return game->currentFinance ? game->currentFinance->legalCosts : 0; }
  bool Has(const SLawsuit* lawsuit) const {
    return std::find(player->openLawsuits.begin(), player->openLawsuits.end(), lawsuit) != player->openLawsuits.end();
  }

  SGame* game = nullptr;
  SCompany* player = nullptr;
};

TEST_F(LegalScreenTest, RowActionsByStatus) {
  SLawsuit* apologised = AddCase(10000);
  SLawsuit* settled = AddCase(3000);
  SLawsuit* courted = AddCase(5000);
  SLegalScreen* screen = ShowLegal();
  ASSERT_EQ(screen->CasesToSettle().size(), 3u);

  ClickRect(Layout::Row(Layout::kSettleApology, 0));
  EXPECT_FALSE(Has(apologised));
  EXPECT_EQ(player->perception, -5);
  EXPECT_EQ(player->money, 50000);

  const float costs = LegalCosts();
  ClickRect(Layout::Row(Layout::kSettleSettle, 0));  // the settle case moved up to row 0
  EXPECT_FALSE(Has(settled));
  EXPECT_EQ(player->money, 47000);
  EXPECT_FLOAT_EQ(LegalCosts(), costs + 3000);

  ClickRect(Layout::Row(Layout::kSettleCourt, 0));
  ASSERT_TRUE(Has(courted));
  EXPECT_TRUE(courted->negotiation->closed);
  Frame();
  EXPECT_TRUE(screen->CasesToSettle().empty());
  ASSERT_EQ(screen->Lawsuits().size(), 1u);
  // In court it can only be apologised for; once the verdict is in, not even that.
  courted->status = kLawsuitLost;
  ClickRect(Layout::Row(Layout::kSuitApology, 0));
  EXPECT_TRUE(Has(courted));
  EXPECT_EQ(player->perception, -5);
  courted->status = kLawsuitOpen;
  ClickRect(Layout::Row(Layout::kSuitApology, 0));
  EXPECT_FALSE(Has(courted));
  EXPECT_EQ(player->perception, -10);
}

TEST_F(LegalScreenTest, ConfirmationBoxesFollowTheirSwitches) {
  SLawsuit* lawsuit = AddCase(2000);
  GetOptions()->switches[kSwitchConfirmSettle] = 1;
  GetOptions()->switches[kSwitchConfirmApology] = 1;
  SLegalScreen* screen = ShowLegal();
  ClickRect(Layout::Row(Layout::kSettleApology, 0));
  ASSERT_TRUE(screen->ApologyBoxOpen());
  ClickRect(Layout::Row(Layout::kSettleSettle, 0));  // under the box: no effect
  EXPECT_TRUE(Has(lawsuit));
  ClickRect(screen->box.noRect);
  EXPECT_FALSE(screen->ApologyBoxOpen());
  EXPECT_TRUE(Has(lawsuit));

  ClickRect(Layout::Row(Layout::kSettleSettle, 0));
  ASSERT_TRUE(screen->SettleBoxOpen());
  const std::string path = GetOptions()->optionsPath;
  ClickRect(screen->box.dontAskRect);
  EXPECT_EQ(GetOptions()->switches[kSwitchConfirmSettle], 0);
  EXPECT_TRUE(std::ifstream(path).good());
  ClickRect(screen->box.yesRect);
  EXPECT_FALSE(Has(lawsuit));
  EXPECT_EQ(player->money, 48000);
  EXPECT_EQ(gModalCapture, 0);
}

TEST_F(LegalScreenTest, SevenCasesPageAsSixAndOne) {
  for (int i = 0; i < 7; ++i) AddCase(1000 + i);
  SLegalScreen* screen = ShowLegal();
  EXPECT_TRUE(FrameShows("Page 1 of 2"));
  ClickRect(Layout::kSettlePrevious);
  EXPECT_EQ(screen->settlePage, 0);
  ClickRect(Layout::kSettleNext);
  EXPECT_EQ(screen->settlePage, 1);
  ClickRect(Layout::kSettleNext);
  EXPECT_EQ(screen->settlePage, 1);
  EXPECT_TRUE(FrameShows("1,006"));
  // Settling the only case of the last page leaves the page empty until the player pages back.
  ClickRect(Layout::Row(Layout::kSettleSettle, 0));
  EXPECT_EQ(player->openLawsuits.size(), 6u);
  EXPECT_EQ(screen->settlePage, 1);
  EXPECT_TRUE(FrameShows("Page 2 of 1"));
}

TEST_F(LegalScreenTest, MotionsMoveTheDemandUntilTheyRunOut) {
  struct Case {
    bool works;
    int demandAfterOne;
    int moodAfterOne;
    const char* message;
  };
  const Case cases[] = {{true, 9000, 7, "The threat appeared to work.  Motions left: 4."},
                        {false, 11000, 4, "The threat did not appear to work.  Motions left: 4."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.works);
    for (SLawsuit* lawsuit : player->openLawsuits) delete lawsuit;
    player->openLawsuits.clear();
    SLawsuit* lawsuit = AddCase(10000, c.works);
    SLegalScreen* screen = ShowLegal();
    ClickRect(Layout::Row(Layout::kSettleNegotiate, 0));
    ASSERT_TRUE(screen->NegotiationOpen());
    EXPECT_EQ(screen->screenId, SLegalScreen::kNegotiationScreenId);
    EXPECT_EQ(screen->Message(), "Motions left: 5.");
    ClickRect(Layout::kThreaten);
    EXPECT_EQ(lawsuit->askedSettlement, c.demandAfterOne);
    EXPECT_EQ(lawsuit->negotiation->mood, c.moodAfterOne);
    EXPECT_EQ(screen->Message(), c.message);
    if (c.works) {
      for (int i = 0; i < 4; ++i) ClickRect(Layout::kSoothe);
      EXPECT_EQ(lawsuit->negotiation->motionsLeft, 0);
      Frame();
      EXPECT_EQ(screen->OfferBox(), nullptr);
      ClickRect(Layout::kThreaten);  // exhausted: nothing moves
      EXPECT_EQ(lawsuit->askedSettlement, 5000);
      ClickRect(Layout::kNegSettle);  // settle still works
      EXPECT_FALSE(Has(lawsuit));
      EXPECT_FALSE(screen->NegotiationOpen());
    } else {
      // Mood 4 after one failure; the next one closes the talks (mood 2, then 0).
      ClickRect(Layout::kThreaten);
      ClickRect(Layout::kThreaten);
      EXPECT_TRUE(lawsuit->negotiation->closed);
      EXPECT_EQ(screen->Message(), "The negotiations are now closed and the plantiff will not settle.");
      ClickRect(Layout::kNegSettle);
      EXPECT_TRUE(Has(lawsuit));
      EXPECT_EQ(screen->Lawsuits().size(), 1u);
    }
  }
}

TEST_F(LegalScreenTest, AcceptedOfferIsPaidOnceAndTheTalksCloseThemselves) {
  SLawsuit* lawsuit = AddCase(10000);
  GetOptions()->switches[kSwitchConfirmSettle] = 1;
  SLegalScreen* screen = ShowLegal();
  ClickRect(Layout::Row(Layout::kSettleNegotiate, 0));
  ASSERT_NE(screen->OfferBox(), nullptr);
  // The box takes digits only: at mood 6 an offer of 70% of the demand is accepted.
  Type("7a000");
  EXPECT_STREQ(screen->OfferBox()->text, "7000");
  ClickRect(Layout::kOffer);
  EXPECT_EQ(screen->Message(), "The plantiff has accepted your offer.");
  EXPECT_FALSE(Has(lawsuit));
  EXPECT_EQ(player->money, 43000);
  // Whatever is clicked now, nothing more is paid.
  ClickRect(Layout::kNegSettle);
  EXPECT_FALSE(screen->SettleBoxOpen());
  ClickRect(Layout::kOffer);
  ClickRect(Layout::kThreaten);
  EXPECT_EQ(player->money, 43000);
  // The close comes about 1.33 s after the acceptance even while tooltips keep resetting the screen clock.
  for (int i = 0; i < 30; ++i) {
    MoveMouse(CentreX(SHudLayout::kButtons[i % 2 ? kHudShopping : kHudLegal].rect), 560);
    Frame();
  }
  EXPECT_TRUE(screen->NegotiationOpen());
  Frames(60);
  EXPECT_FALSE(screen->NegotiationOpen());
  EXPECT_EQ(screen->screenId, SLegalScreen::kListScreenId);
}

TEST_F(LegalScreenTest, LowOffersAreCounteredOrIgnored) {
  SLawsuit* lawsuit = AddCase(10000);
  SLegalScreen* screen = ShowLegal();
  ClickRect(Layout::Row(Layout::kSettleNegotiate, 0));
  Type("5000");  // first band at mood 6: 74% - 24% = 50% of the demand
  ClickRect(Layout::kOffer);
  EXPECT_EQ(screen->Message(), "The plantiff has countered your offer.  Motions left: 4.");
  // The demand falls by 1% of the first demand per mood point, to the dollar: 600 comes off.
  EXPECT_EQ(lawsuit->askedSettlement, 9400);
  EXPECT_STREQ(screen->OfferBox()->text, "");
  Type("99999999999999999999");  // held at the 32-bit bound: accepted, and paid as that bound would be
  EXPECT_EQ(std::string(screen->OfferBox()->text).size(), 20u);
  ClickRect(Layout::kOffer);  // (2^31-1 is far above the demand: the plaintiff accepts)
  EXPECT_FALSE(Has(lawsuit));
}

TEST_F(LegalScreenTest, EndingAnyWayKeepsThePapersLawsuits) {
  AddCase(1000);
  AddCase(2000)->negotiation->closed = 1;
  SLegalScreen* screen = ShowLegal();
  ClickRect(Layout::Row(Layout::kSettleNegotiate, 0));
  screen->flags |= EndRequested;
  Frames(2);
  EXPECT_EQ(player->openLawsuits.size(), 2u);
  EXPECT_EQ(gDigitsOnlyInput, 0);
}

TEST_F(LegalScreenTest, PortraitFollowsLawyerAndMood) {
  struct Case {
    int lawyer, mood;
    const char* name;
  };
  const Case cases[] = {{1, 10, "lawyer 1"}, {1, 9, "lawyer 1"}, {2, 8, "lawyer 2a"}, {2, 5, "lawyer 2b"},
                        {3, 3, "lawyer 3c"}, {3, 0, "lawyer 3d"}, {3, -40, "lawyer 3d"}, {1, 500, "lawyer 1"}};
  for (const Case& c : cases) EXPECT_STREQ(SLegalScreen::PortraitName(c.lawyer, c.mood), c.name);
  EXPECT_EQ(SLegalScreen::PortraitName(0, 5), nullptr);
  EXPECT_EQ(SLegalScreen::PortraitName(4, 5), nullptr);
}

}  // namespace
