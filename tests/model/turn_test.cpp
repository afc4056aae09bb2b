// The turn cycle: one scripted week step by step, the end of the week and its sub-steps.
#include <gtest/gtest.h>

#include "model/company.h"
#include "model/competitor.h"
#include "model/finance_record.h"
#include "model/issue.h"
#include "model/lawsuit.h"
#include "model/lead.h"
#include "model/risk_event.h"
#include "model/staff_member.h"
#include "model_fixture.h"

namespace {

class Turn : public GameTest {
 protected:
  float PlayerDailyWages() const {
    float sum = 0;
    for (auto* m : game->player->reporters) sum += 0.2f * m->pay;
    for (auto* m : game->player->photographers) sum += 0.2f * m->pay;
    return sum;
  }
};

TEST_F(Turn, DefaultGameStartsOnMondayOfWeekOne) {
  EXPECT_EQ(game->turn, 0u);
  EXPECT_EQ(game->turn / 6 + 1, 1u);
  EXPECT_FLOAT_EQ(game->player->money, 30000.0f);
  EXPECT_EQ(game->player->sizeLevel, 1u);
  EXPECT_EQ(game->player->pages, 2);
  EXPECT_FLOAT_EQ(game->player->price, 2.0f);
  EXPECT_EQ(game->player->leads.size(), 6u);
  EXPECT_EQ(game->player->reporters.size(), 1u);
  EXPECT_EQ(game->player->photographers.size(), 1u);
  EXPECT_EQ(game->applicants.size(), 6u);
  EXPECT_EQ(game->freelanceLeads.size(), 3u);
  for (SCompetitor* c : game->competitors) {
    EXPECT_EQ(c->reporters.size(), 4u);
    EXPECT_EQ(c->photographers.size(), 4u);
    EXPECT_EQ(c->leads.size(), 6u);
    EXPECT_GE(c->price, 1.1f);
    EXPECT_LE(c->price, 10.0f);
  }
  EXPECT_EQ(game->freelanceLeads[2]->truth, 65);
  EXPECT_FLOAT_EQ(game->freelanceLeads[2]->price, 7500.0f);
}

TEST_F(Turn, HardCompetitorsStartAtFullSkill) {
  gDifficulty = 3;
  new SGame();
  game = gGame;
  for (SCompetitor* c : game->competitors)
    for (SStaffMember* m : c->reporters) EXPECT_EQ(m->skillA + m->skillB + m->skillC + m->skillD + m->mainSkill, 50);
  gDifficulty = 1;
  new SGame();  // the old game is released by the new one
  game = gGame;
  for (SCompetitor* c : game->competitors)
    for (SStaffMember* m : c->photographers) EXPECT_LE(m->skillA, 7);  // 0.75 x at most 10
}

TEST_F(Turn, OneScriptedWeek) {
  SCompany* player = game->player;
  for (uint32_t day = 1; day <= 5; ++day) {
    const float money = player->money;
    const float rivalMoney = game->competitors[0]->money;
    const size_t records = game->financeRecords.size();
    SFinanceRecord* current = game->currentFinance;
    game->AdvanceTurn();
    // Wages: a fifth of the weekly pay, booked on the record of the day that then closes.
    EXPECT_FLOAT_EQ(player->money, money - PlayerDailyWages());
    EXPECT_LT(game->competitors[0]->money, rivalMoney);
    ASSERT_EQ(game->financeRecords.size(), records + 1);
    EXPECT_EQ(game->financeRecords.back(), current);
    EXPECT_FLOAT_EQ(current->money, money);
    EXPECT_NE(game->currentFinance, current);
    EXPECT_EQ(game->weekEnded, 0);
    // The competitors staff their leads every working day.
    for (SCompetitor* c : game->competitors)
      for (SStaffMember* m : c->reporters) EXPECT_TRUE(m->assigned);
    if (day < 5) {
      EXPECT_EQ(game->turn, day);
      EXPECT_EQ(game->publishingDue, 0u);
    }
  }
  // Friday's advance opens the publishing step and stands on the next Monday.
  EXPECT_EQ(game->turn, 6u);
  EXPECT_EQ(game->publishingDue, 1u);
  ASSERT_NE(player->currentIssue, nullptr);
  EXPECT_EQ(player->currentIssue->number, 1u);
  EXPECT_EQ(player->currentIssue->pages, 2u);
  for (SCompetitor* c : game->competitors) ASSERT_NE(c->currentIssue, nullptr);

  // The end of the week.
  const int32_t perception = player->perception;
  std::vector<int32_t> rivalPerception;
  for (SCompetitor* c : game->competitors) rivalPerception.push_back(c->perception);
  const float money = player->money;
  game->AdvanceTurn();
  EXPECT_EQ(game->publishingDue, 0u);
  EXPECT_EQ(game->weekEnded, 1);
  EXPECT_EQ(game->turn, 6u);
  EXPECT_FLOAT_EQ(player->money, money);  // nobody is paid at the week's end
  EXPECT_EQ(player->perception, perception);  // the player published nothing
  for (int i = 0; i < 4; ++i) {
    SCompetitor* c = game->competitors[i];
    EXPECT_EQ(c->perception, std::clamp(rivalPerception[i] + (c->suedThisWeek ? -2 : 5), -50, 50));
    int filled = 0;
    for (SLead* s : c->currentIssue->stories) filled += s != nullptr;
    EXPECT_EQ(filled, 4);  // two pages, all filled from six or more leads
    for (SLead* l : c->leads) EXPECT_FALSE(l->placed);  // placed leads left the list
    for (SStaffMember* m : c->reporters) EXPECT_FALSE(m->assigned);
  }
  ASSERT_EQ(game->freelanceLeads.size(), 3u);
  for (SLead* l : game->freelanceLeads) EXPECT_EQ(l->untouched, 0);
  // New leads up to 8 per size level, aged leads fading.
  EXPECT_EQ(player->leads.size(), 12u);
  EXPECT_EQ(player->leads.front()->weeksLeft, 3);
  EXPECT_EQ(player->leads.front()->state, kLeadFading);

  // Monday of week two.
  game->AdvanceTurn();
  EXPECT_EQ(game->turn, 7u);
  EXPECT_EQ(game->weekEnded, 0);
}

TEST_F(Turn, NoRiskEventIntoFridayOrWhileOnePends) {
  for (uint32_t seed = 0; seed < 60; ++seed) {
    SRand(seed);
    game->publishingDue = 0;
    game->turn = 3;  // Thursday: the advance is into Friday
    game->eventPending = 0;
    game->AdvanceTurn();
    EXPECT_EQ(game->eventPending, 0);
    if (game->publishingDue) {
      game->AdvanceTurn();  // leave the publishing step
    }
  }
  gRiskEventState = 2;  // an answered event waiting to be acknowledged
  game->turn = 0;
  game->eventPending = 0;
  game->publishingDue = 0;
  game->AdvanceTurn();
  EXPECT_EQ(game->eventPending, 1);
  gRiskEventState = 0;
}

TEST_F(Turn, ApplicantsComeAndGo) {
  for (int day = 0; day < 30; ++day) {
    const auto before = game->applicants;
    game->TurnOverApplicants();
    // At most one leaves, and the list is topped up to 2 x size + 8.
    size_t kept = 0;
    for (SStaffMember* m : before)
      kept += std::find(game->applicants.begin(), game->applicants.end(), m) != game->applicants.end();
    EXPECT_GE(kept + 1, before.size());
    EXPECT_EQ(game->applicants.size(), 10u);
  }
}

TEST_F(Turn, WeeklyLeadsStopAtTheCap) {
  SCompany* player = game->player;
  player->sizeLevel = 1;
  while (player->leads.size() < 12) player->leads.push_back(new SLead());
  game->AddWeeklyLeads();
  EXPECT_EQ(player->leads.size(), 12u);  // at the cap: nothing added
  player->leads.back()->state = kLeadDead;
  game->AddWeeklyLeads();
  EXPECT_EQ(player->leads.size(), 13u);  // dead leads do not count
}

TEST_F(Turn, LawsuitsRaisedByTruthAndClosedAtTheWeeksEnd) {
  SCompany* player = game->player;
  player->currentIssue = new SIssue(0, 2, 2.0f);
  SLead story;
  story.truth = 100;
  player->currentIssue->PlaceStory(&story, 0);
  story.truth = 99;
  player->currentIssue->PlaceStory(&story, 1);
  for (SCompetitor* c : game->competitors) c->currentIssue = nullptr;
  const int roll = 1 + PeekRandomNumber(100);
  game->RaiseLawsuits();
  EXPECT_EQ(player->openLawsuits.size(), roll > 99 ? 1u : 0u);  // truth 100 is never sued

  auto* lost = new SLawsuit(&story, player);
  lost->status = kLawsuitLost;
  auto* won = new SLawsuit(&story, player);
  won->status = kLawsuitWon;
  player->openLawsuits = {lost, won};
  const float money = player->money;
  game->CloseDecidedLawsuits();
  EXPECT_TRUE(player->openLawsuits.empty());
  EXPECT_EQ(player->closedLawsuits.size(), 2u);
  EXPECT_FLOAT_EQ(player->money, money - lost->demand);
  EXPECT_FLOAT_EQ(game->currentFinance->legalCosts, static_cast<float>(lost->demand));
  EXPECT_EQ(player->lawsuitsWon, 1u);

  // A competitor pays a lost case at one week's end only; decided cases leave its list, open ones stay.
  SCompetitor* rival = game->competitors[0];
  auto* rivalLost = new SLawsuit(&story, rival);
  rivalLost->status = kLawsuitLost;
  const int32_t demand = rivalLost->demand;
  auto* rivalWon = new SLawsuit(&story, rival);
  rivalWon->status = kLawsuitWon;
  auto* rivalOpen = new SLawsuit(&story, rival);
  rival->openLawsuits = {rivalLost, rivalWon, rivalOpen};
  const float rivalMoney = rival->money;
  game->CloseDecidedLawsuits();
  game->CloseDecidedLawsuits();
  EXPECT_FLOAT_EQ(rival->money, rivalMoney - static_cast<float>(demand));
  EXPECT_EQ(rival->openLawsuits, std::vector<SLawsuit*>{rivalOpen});
}

TEST_F(Turn, CourtCountdown) {
  SLead story;
  auto* suit = new SLawsuit(&story, game->player);
  game->player->openLawsuits.push_back(suit);
  for (int day = 5; day > 1; --day) {
    game->CountDownLawsuits();
    EXPECT_EQ(suit->daysToCourt, day - 1);
    EXPECT_EQ(suit->status, kLawsuitOpen);
  }
  game->CountDownLawsuits();
  EXPECT_EQ(suit->daysToCourt, 0);
  EXPECT_NE(suit->status, kLawsuitOpen);
}

TEST_F(Turn, MastheadPick) {
  game->player->identity = 3;
  for (int i = 0; i < 4; ++i) game->competitors[i]->identity = 3;
  for (int k = 0; k < 50; ++k) EXPECT_NE(game->PickFreeMastheadIndex(0), 3);
  for (int i = 0; i < 4; ++i) game->competitors[i]->identity = i == 0 ? 4 : 5 + i;
  for (int k = 0; k < 50; ++k) {
    int r = game->PickFreeMastheadIndex(4);
    EXPECT_TRUE(r != 3 && r != 4 && r != 6 && r != 7 && r != 8) << r;
  }
}

}  // namespace

namespace {

TEST_F(Turn, FalseStoryIsSuedAndCostsPerceptionThenGoesToCourt) {
  for (int day = 0; day < 5; ++day) game->AdvanceTurn();
  ASSERT_EQ(game->publishingDue, 1u);
  SCompany* player = game->player;
  SLead* lead = player->leads[0];
  lead->truth = 0;
  lead->selectedPhoto = -1;
  player->currentIssue->PlaceStory(lead, 0);
  player->perception = 10;
  game->AdvanceTurn();  // the end of the week
  ASSERT_EQ(player->openLawsuits.size(), 1u);  // a roll of 1..100 always beats truth 0
  EXPECT_EQ(player->suedThisWeek, 1);
  EXPECT_EQ(player->perception, 8);
  SLawsuit* suit = player->openLawsuits[0];
  EXPECT_EQ(suit->company, player);
  EXPECT_EQ(suit->daysToCourt, 5);
  // The placed lead left the list; the issue keeps its copy.
  for (SLead* l : player->leads) EXPECT_EQ(l->placed, 0);
  EXPECT_NE(player->currentIssue->stories[0], nullptr);

  for (int day = 0; day < 5; ++day) {
    game->AdvanceTurn();
    EXPECT_EQ(player->suedThisWeek, 0);
  }
  EXPECT_EQ(suit->daysToCourt, 0);
  EXPECT_NE(suit->status, kLawsuitOpen);
  const bool lost = suit->status == kLawsuitLost;
  const float money = player->money;
  game->AdvanceTurn();  // the week's end books the verdict
  EXPECT_TRUE(player->openLawsuits.empty() || player->openLawsuits[0] != suit);
  ASSERT_FALSE(player->closedLawsuits.empty());
  EXPECT_EQ(player->closedLawsuits[0], suit);
  EXPECT_EQ(player->lawsuitsWon, lost ? 0u : 1u);
  if (lost) {
    EXPECT_LE(player->money, money - suit->demand);
  }
}

}  // namespace

namespace {
// The archive's answer follows what it holds, however it got there: appended one by one, emptied and
// filled again (a new issue may take the memory of a deleted one), or shortened.
TEST_F(Turn, TheArchiveKnowsTheIssuesItHolds) {
  for (SIssue* issue : game->archive) delete issue;
  game->archive.clear();
  auto* first = new SIssue(0, 2, 1.0f);
  auto* second = new SIssue(0, 2, 1.0f);
  game->archive = {first};
  EXPECT_TRUE(game->IsArchived(first));
  EXPECT_FALSE(game->IsArchived(second));
  game->archive.push_back(second);
  EXPECT_TRUE(game->IsArchived(second));
  EXPECT_FALSE(game->IsArchived(nullptr));

  delete first;
  delete second;
  game->archive.clear();
  auto* again = new SIssue(0, 2, 1.0f);
  auto* other = new SIssue(0, 2, 1.0f);
  game->archive = {other, again};
  EXPECT_TRUE(game->IsArchived(again));
  EXPECT_TRUE(game->IsArchived(other));
  game->archive.pop_back();
  EXPECT_FALSE(game->IsArchived(again));
  EXPECT_TRUE(game->IsArchived(other));
  delete again;
}
}  // namespace
