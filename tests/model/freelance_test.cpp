// A bought freelance lead is owned by the player's list; the week's offer never keeps a dangling entry.
#include <gtest/gtest.h>

#include "model/company.h"
#include "model/lead.h"
#include "model/purchases.h"
#include "model_fixture.h"

namespace {

class Freelance : public GameTest {};

TEST_F(Freelance, BoughtLeadSurvivesTheRefreshAndItsDeletionLeavesTheOffer) {
  game->player->money = 1e6f;
  SLead* bought = game->freelanceLeads[1];
  ASSERT_EQ(BuyLead(*game, bought), SActionResult::kDone);
  game->RefreshFreelanceLeads();
  ASSERT_EQ(game->freelanceLeads.size(), 3u);
  EXPECT_EQ(game->player->leads.back(), bought);
  EXPECT_EQ(bought->truth, 40);  // still alive

  // Bought again from the new offer, then discarded by the player before the week ends.
  SLead* second = game->freelanceLeads[0];
  ASSERT_EQ(BuyLead(*game, second), SActionResult::kDone);
  game->player->leads.pop_back();
  delete second;
  EXPECT_EQ(game->freelanceLeads.size(), 2u);
  game->RefreshFreelanceLeads();
  EXPECT_EQ(game->freelanceLeads.size(), 3u);
}

TEST_F(Freelance, DeletingTheGameFreesEachLeadOnce) {
  game->player->money = 1e6f;
  ASSERT_EQ(BuyLead(*game, game->freelanceLeads[2]), SActionResult::kDone);
  DeleteGame();  // a double free would abort under the sanitizers and the allocator checks
  EXPECT_EQ(gGame, nullptr);
  new SGame();
}

}  // namespace
