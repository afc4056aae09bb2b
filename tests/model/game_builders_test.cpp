// The game builders: default game, a game for a mode object, the empty shell, and releasing the old game.
#include <gtest/gtest.h>

#include "model/award.h"
#include "model/company.h"
#include "model/competitor.h"
#include "model/lead.h"
#include "model/scenario.h"
#include "model/shop_item.h"
#include "model/staff_member.h"
#include "model/subversive_action.h"
#include "model_fixture.h"

namespace {

class Builders : public GameTest {};

TEST_F(Builders, DefaultGameDrawsStaffWithThePlayersSize) {
  // Every member is drawn after the player's size level 1 stands: skills 2..8 on normal.
  for (SCompetitor* c : game->competitors) {
    for (auto* list : {&c->reporters, &c->photographers}) {
      for (SStaffMember* m : *list) {
        for (int v : {m->skillA, m->skillB, m->skillC, m->skillD, m->mainSkill}) {
          EXPECT_GE(v, 2);
          EXPECT_LE(v, 8);
        }
        EXPECT_EQ(m->owner, c);
        EXPECT_EQ(m->hired, 1);
      }
    }
    EXPECT_EQ(c->espionageActions.size(), 6u);
    EXPECT_EQ(c->sabotageActions.size(), 6u);
    EXPECT_EQ(c->awards.size(), 12u);
  }
  EXPECT_EQ(game->player->shopItems.size(), 15u);
  std::vector<int32_t> roles;
  for (SStaffMember* m : game->applicants) {
    roles.push_back(m->role);
    EXPECT_EQ(m->owner, nullptr);
  }
  EXPECT_EQ(roles, (std::vector<int32_t>{kReporter, kPhotographer, kReporter, kPhotographer, kReporter, kReporter}));
  EXPECT_TRUE(IsAnyPlayerStaffIdle());
  game->player->reporters[0]->AssignToLead(game->player->leads[0]);
  game->player->photographers[0]->AssignToLead(game->player->leads[1]);
  EXPECT_FALSE(IsAnyPlayerStaffIdle());
}

TEST_F(Builders, ModeObjectSettingsAndPreResearch) {
  auto* mode = new SScenario();
  mode->playerSettings.photographers = 2;
  mode->playerSettings.reporters = 1;
  mode->playerSettings.leads = 3;
  mode->playerSettings.researchDays = 3;
  mode->playerSettings.money = 12345.0f;
  mode->playerSettings.sizeLevel = 2;
  mode->playerSettings.pages = 4;
  mode->playerSettings.price = 3.5f;
  mode->competitorSettings.photographers = 1;
  mode->competitorSettings.reporters = 2;
  mode->competitorSettings.leads = 5;
  mode->competitorSettings.money = 999.0f;
  mode->competitorCount = 4;
  mode->startTurn = 12;
  gGameMode = 1;
  SGame* built = SGame::SGameForMode(mode);
  ASSERT_EQ(gGame, built);  // the default game of the fixture was released
  game = built;
  EXPECT_EQ(built->modeObject, mode);
  EXPECT_EQ(built->scenarioBriefingPending, 1);
  EXPECT_EQ(built->turn, 12u);
  SCompany* player = built->player;
  EXPECT_FLOAT_EQ(player->money, 12345.0f);
  // Readership starts at normal, or the first issue's sales are scaled to nothing.
  EXPECT_FLOAT_EQ(player->readershipFactor, 1.0f);
  EXPECT_EQ(player->sizeLevel, 2u);
  EXPECT_EQ(player->pages, 4);
  EXPECT_EQ(player->photographers.size(), 2u);
  EXPECT_EQ(player->reporters.size(), 1u);
  ASSERT_EQ(player->leads.size(), 3u);
  // Photographers 0 and 1 worked three days on leads 0 and 1 and were released again.
  EXPECT_EQ(player->leads[0]->photos.size(), 4u);
  EXPECT_EQ(player->leads[1]->photos.size(), 4u);
  EXPECT_EQ(player->leads[2]->photos.size(), 1u);
  for (SStaffMember* m : player->photographers) EXPECT_EQ(m->lead, nullptr);
  for (SLead* l : player->leads) EXPECT_EQ(l->photographerAssigned, 0);
  for (SCompetitor* c : built->competitors) {
    EXPECT_EQ(c->photographers.size(), 1u);
    EXPECT_EQ(c->reporters.size(), 2u);
    EXPECT_EQ(c->leads.size(), 5u);
    EXPECT_FLOAT_EQ(c->money, 999.0f);
    EXPECT_FLOAT_EQ(c->readershipFactor, 1.0f);
  }
  // Applicants for size 2: photographer and reporter four times, then four reporters.
  EXPECT_EQ(built->applicants.size(), 12u);
  EXPECT_EQ(built->applicants[0]->role, kPhotographer);
  EXPECT_EQ(built->applicants[11]->role, kReporter);
}

TEST_F(Builders, EmptyShellHoldsFiveEmptyPapers) {
  SGame* shell = SGame::SGameEmpty();
  EXPECT_NE(shell, gGame);  // the reader installs it itself
  ASSERT_NE(shell->player, nullptr);
  for (SCompetitor* c : shell->competitors) {
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->leads.empty());
  }
  EXPECT_EQ(shell->modeObject, nullptr);
  EXPECT_EQ(shell->lastSubversiveAction, nullptr);
  delete shell;
  EXPECT_NE(gGame, nullptr);  // deleting a shell leaves the running game alone
}

TEST_F(Builders, GetGameBuildsADefaultGameAfterDeleteGame) {
  DeleteGame();
  EXPECT_EQ(gGame, nullptr);
  SGame* fresh = GetGame();
  EXPECT_EQ(fresh, gGame);
  EXPECT_EQ(fresh->turn, 0u);
  EXPECT_EQ(gGameMode, 0u);
  game = fresh;
}

}  // namespace
