// A seeded game advanced for many weeks keeps its invariants every day.
#include <gtest/gtest.h>

#include "model/company.h"
#include "model/competitor.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lawsuit.h"
#include "model/lead.h"
#include "model/staff_member.h"
#include "model/word_file.h"

namespace {

// Runs a game through weeks of six calls, five checked days and a publishing call followed by the
// weekly sums, and asserts that staff and leads agree in the player's company and the
// competitors'. CheckCompany follows the links from both ends, from each staff member to the lead
// and from each lead back to the staff. It returns void because the ASSERT macros need that, and a
// failed one leaves only CheckCompany.
void CheckCompany(const SCompany* c, bool player) {
  for (const auto* list : {&c->reporters, &c->photographers}) {
    for (const SStaffMember* m : *list) {
      ASSERT_EQ(m->assigned != 0, m->lead != nullptr);
      ASSERT_EQ(m->owner, c);
      if (m->lead) {
        ASSERT_NE(std::find(c->leads.begin(), c->leads.end(), m->lead), c->leads.end());
        ASSERT_TRUE(m->role == kReporter ? m->lead->reporterAssigned : m->lead->photographerAssigned);
      }
    }
  }
  // The loop above would pass two reporters on one lead, since both find its flag set; counting
  // from the lead's side catches that.
  for (const SLead* lead : c->leads) {
    int reporters = 0, photographers = 0;
    for (const SStaffMember* m : c->reporters) reporters += m->lead == lead;
    for (const SStaffMember* m : c->photographers) photographers += m->lead == lead;
    ASSERT_EQ(reporters, lead->reporterAssigned ? 1 : 0);
    ASSERT_EQ(photographers, lead->photographerAssigned ? 1 : 0);
    for (int32_t r : {lead->ratingA, lead->ratingB, lead->ratingC, lead->ratingD}) {
      ASSERT_GE(r, 0);
      ASSERT_LE(r, 10);
    }
    ASSERT_GE(lead->truth, 0);
    ASSERT_LE(lead->truth, 100 + 30);  // award bonuses may lift a fresh lead past 100; work caps it
    ASSERT_GE(lead->difficulty, 0);
    ASSERT_LE(lead->difficulty, 10);
    ASSERT_GE(lead->weeksLeft, 0);
  }
  ASSERT_GE(c->perception, -50);
  ASSERT_LE(c->perception, 50);
  // At size level 1 this allows 12 + 36 = 48 leads for the player and 6 + 36 = 42 for a
  // competitor.
  ASSERT_LE(c->leads.size(), (player ? 12u : 6u) * c->sizeLevel + 3 * 12u * c->sizeLevel);
}

}  // namespace

TEST(GameSoak, TwoHundredWeeksKeepInvariants) {
  // The run goes on without the word file if it cannot be opened, and the result decides whether
  // there is one to close at the end.
  const bool words = OpenWordFile("media\\final.wrd", RV_BUILD_DIR);  // texts and picture words when built
  gDifficulty = 2;
  SGame* game = new SGame();
  SRand(12345);
  for (int week = 0; week < 200; ++week) {
    for (int day = 0; day < 5; ++day) {
      game->AdvanceTurn();
      CheckCompany(game->player, true);
      for (SCompetitor* c : game->competitors) CheckCompany(c, false);
      ASSERT_LE(game->applicants.size(), 2 * game->player->sizeLevel + 8);
      ASSERT_EQ(game->freelanceLeads.size(), 3u);
    }
    ASSERT_EQ(game->publishingDue, 1u);
    ASSERT_EQ(game->turn % 6, 0u);
    game->AdvanceTurn();
    // Sales come first, because subscribers and the ranking are both worked out from them.
    game->ComputeWeeklySales();
    game->ComputeSubscribers();
    game->RankPapersBySales();
    ASSERT_EQ(game->publishingDue, 0u);
    CheckCompany(game->player, true);
    for (SCompetitor* c : game->competitors) CheckCompany(c, false);
  }
  EXPECT_EQ(game->turn, 200u * 6);
  DeleteGame();
  EXPECT_EQ(gGame, nullptr);
  if (words) CloseWordFile();
}
