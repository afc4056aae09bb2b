// A bought freelance lead is owned by the player's list; the week's offer never keeps a dangling entry.
#include <gtest/gtest.h>

#include "model/company.h"
#include "model/lead.h"
#include "model_fixture.h"

namespace {

class Freelance : public GameTest {};

TEST_F(Freelance, BoughtLeadSurvivesTheRefreshAndItsDeletionLeavesTheOffer) {
  SLead* bought = game->freelanceLeads[1];
  bought->purchased = 1;
  game->player->leads.push_back(bought);
  game->RefreshFreelanceLeads();
  ASSERT_EQ(game->freelanceLeads.size(), 3u);
  EXPECT_EQ(game->player->leads.back(), bought);
  EXPECT_EQ(bought->truth, 40);  // still alive

  // Bought again from the new offer, then discarded by the player before the week ends.
  SLead* second = game->freelanceLeads[0];
  second->purchased = 1;
  game->player->leads.push_back(second);
  game->player->leads.pop_back();
  delete second;
  EXPECT_EQ(game->freelanceLeads.size(), 2u);
  game->RefreshFreelanceLeads();
  EXPECT_EQ(game->freelanceLeads.size(), 3u);
}

TEST_F(Freelance, DeletingTheGameFreesEachLeadOnce) {
  SLead* bought = game->freelanceLeads[2];
  bought->purchased = 1;
  game->player->leads.push_back(bought);
  DeleteGame();  // a double free would abort under the sanitizers and the allocator checks
  EXPECT_EQ(gGame, nullptr);
  new SGame();
}

}  // namespace
