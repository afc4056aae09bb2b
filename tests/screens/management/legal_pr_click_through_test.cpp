// From the office through the HUD: a lawsuit of a seeded game negotiated to an accepted offer, and a
// sabotage act run to its result at the week's end.
#include <gtest/gtest.h>

#include "engine/options.h"
#include "engine/text_entry.h"
#include "model/company.h"
#include "model/lawsuit.h"
#include "model/subversive_action.h"
#include "screens/management/legal_screen.h"
#include "screens/management/public_relations_screen.h"
#include "screens/newsroom/office_screen.h"
#include "tests/support/screen_fixture.h"

namespace {

TEST_F(ScreenTest, LawsuitNegotiatedToAnAcceptedOfferAndASabotageActToItsResult) {
  SGame* game = NewGame(0, 0, 2, 7);
  PlayWeeks(3);
  SCompany* player = game->player;
  ASSERT_FALSE(player->openLawsuits.empty()) << "the seeded game raises lawsuits in its first weeks";
  player->money = 200000;
  GetOptions()->switches[kSwitchConfirmSettle] = 0;
  Show(SDestination::Office);
  ASSERT_NE(HeadAs<SOfficeScreen>(), nullptr);
  // The week's news (a random event) may be up first: OK takes it away.
  for (int i = 0; i < 3 && game->eventPending; ++i) ClickRect(SOfficeScreen::Layout::kEventOkRect);
  ASSERT_FALSE(game->eventPending);

  ClickRect(SHudLayout::kButtons[kHudLegal].rect);
  Frame();
  auto* legal = HeadAs<SLegalScreen>();
  ASSERT_NE(legal, nullptr);
  ASSERT_FALSE(legal->CasesToSettle().empty());
  SLawsuit* lawsuit = legal->CasesToSettle()[0];
  const int offer = lawsuit->askedSettlement;  // the whole demand is always accepted
  const size_t lawsuits = player->openLawsuits.size();
  const float money = player->money;
  ClickRect(SLegalScreen::Layout::Row(SLegalScreen::Layout::kSettleNegotiate, 0));
  ASSERT_TRUE(legal->NegotiationOpen());
  Type(std::to_string(offer));
  ASSERT_NE(legal->OfferBox(), nullptr);
  EXPECT_EQ(std::string(legal->OfferBox()->text), std::to_string(offer));
  ClickRect(SLegalScreen::Layout::kOffer);
  EXPECT_TRUE(legal->OfferAccepted());
  EXPECT_EQ(player->money, money - offer);
  EXPECT_EQ(player->openLawsuits.size(), lawsuits - 1);

  // Back to the office by the close box, then into public relations.
  ClickRect(SScreen::kCloseRect);
  Frame();
  ASSERT_NE(HeadAs<SOfficeScreen>(), nullptr);
  for (int i = 0; i < 3 && game->eventPending; ++i) ClickRect(SOfficeScreen::Layout::kEventOkRect);
  player->subversionBanWeeks = 0;
  ClickRect(SHudLayout::kButtons[kHudPublicRelations].rect);
  Frame();
  auto* room = HeadAs<SPublicRelationsScreen>();
  ASSERT_NE(room, nullptr);
  ClickRect(SPublicRelationsScreen::Layout::kSabotageTab);
  ClickRect(SPublicRelationsScreen::Layout::ActRow(1));
  ClickRect(SPublicRelationsScreen::Layout::kConfirm);
  SSubversiveAction* act = player->sabotageActions[1];
  ASSERT_TRUE(act->running);
  SCompany* target = act->target;
  ASSERT_NE(target, nullptr);
  const float targetMoney = target->money;
  Frames(200);  // the act plays, then the office is back
  ASSERT_NE(HeadAs<SOfficeScreen>(), nullptr);

  ClearQueue();
  Frame();
  PlayWeeks(1);
  // The act is over: either it worked and the rival paid for it, or the paper was caught and banned.
  EXPECT_FALSE(act->running);
  EXPECT_TRUE(player->subversionBanWeeks > 0 || target->money < targetMoney);
}

}  // namespace
