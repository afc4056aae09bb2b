// Company rules: perception, legal strength, wages, the competitor's story choice and the bankrupt reset.
#include <gtest/gtest.h>

#include "model/company.h"
#include "model/competitor.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/staff_member.h"
#include "model_fixture.h"

namespace {

// Runs company and competitor methods on the fixture's game, setting the fields a rule reads and
// checking the exact result. The bankruptcy test instead spoils a competitor first, then checks
// which values are reset, which follow the player and which survive.
class Companies : public GameTest {};

TEST_F(Companies, PerceptionAndLegalStrength) {
  SCompany* c = game->player;
  for (auto [in, out] : {std::pair{60, 50}, {-51, -50}, {7, 7}}) {
    c->SetPerception(in);
    EXPECT_EQ(c->perception, out);
  }
  c->courtBonus = 20;
  // Without the court bonus of 20, sizes 1 to 5 add 1, 2, 3, 5 and 7; size 9, beyond that range,
  // adds 1 like the smallest.
  for (auto [size, strength] : {std::pair{1u, 21}, {2u, 22}, {3u, 23}, {4u, 25}, {5u, 27}, {9u, 21}}) {
    c->sizeLevel = size;
    EXPECT_EQ(c->GetLegalStrength(), strength) << size;
  }
}

TEST_F(Companies, WagesAreAFifthOfTheWeeksPay) {
  SCompany* c = game->player;
  c->money = 1000.0f;
  c->reporters[0]->pay = 500.0f;
  c->photographers[0]->pay = 250.0f;
  // A fifth of 500 + 250 is 150, which leaves 850.
  c->PayWages();
  EXPECT_FLOAT_EQ(c->money, 850.0f);
}

TEST_F(Companies, CompetitorPicksTheFirstBestUnplacedLead) {
  SCompetitor* c = game->competitors[0];
  c->DeleteLeads();
  auto lead = [c](int d, bool placed) {
    auto* l = new SLead();
    l->ratingD = d;
    l->placed = placed;
    c->leads.push_back(l);
    return l;
  };
  // This lead comes first with the same rating, so the pick has to skip it for being placed.
  lead(10, true);
  SLead* first = lead(10, false);
  lead(12, false);  // counts as 10: the earlier lead stays
  lead(10, false);
  c->preferredRating = 4;
  EXPECT_EQ(c->PickBestStory(), first);
  c->preferredRating = 9;  // no such rating: the first unplaced lead
  EXPECT_EQ(c->PickBestStory(), first);
  for (SLead* l : c->leads) l->placed = 1;
  EXPECT_EQ(c->PickBestStory(), nullptr);
}

TEST_F(Companies, BankruptCompetitorStartsAfresh) {
  SCompetitor* c = game->competitors[2];
  // The competitor restarts at the player's size and page count, so both get values that can be
  // recognised afterwards.
  game->player->sizeLevel = 3;
  game->player->pages = 6;
  c->money = -90000.0f;
  c->fame = 44;
  c->lastPlaceCount = 6;
  c->identity = 9;
  c->currentIssue = new SIssue(9, 2, 1.0f);
  // Ties a reporter to a lead before the reset; afterwards no reporter may still point to one.
  c->reporters[0]->AssignToLead(c->leads[0]);
  c->ResetAsCompetitor();
  EXPECT_EQ(c->lastPlaceCount, 0u);
  EXPECT_FLOAT_EQ(c->money, 30000.0f);
  EXPECT_EQ(c->fame, 0);
  EXPECT_EQ(c->sizeLevel, 3u);
  EXPECT_EQ(c->pages, 6);
  EXPECT_EQ(c->identity, 9);
  EXPECT_EQ(c->currentIssue, nullptr);
  EXPECT_EQ(c->leads.size(), 12u);
  EXPECT_EQ(c->reporters.size(), c->photographers.size());
  EXPECT_GE(c->reporters.size(), 3u);
  EXPECT_LE(c->reporters.size(), 14u);
  for (SStaffMember* m : c->reporters) {
    EXPECT_EQ(m->owner, c);
    EXPECT_EQ(m->lead, nullptr);
  }
  EXPECT_GE(c->price, 1.1f);
}

}  // namespace
