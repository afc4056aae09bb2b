// Espionage and sabotage: the action table by difficulty, the chance with bonuses, success, undo and penalty.
#include <gtest/gtest.h>

#include <cstdio>

#include "model/company.h"
#include "model/competitor.h"
#include "model/finance_record.h"
#include "model/lead.h"
#include "model/photo.h"
#include "model/staff_member.h"
#include "model/subversive_action.h"
#include "model_fixture.h"

namespace {

// Whatever kind is not kEspionage gets the sabotage list, and the index is used unchecked, so it
// must be a valid slot. The pointer is the game's own action, not a copy, so changes made through
// it show up in the running game.
SSubversiveAction* Action(SGame* game, uint32_t kind, int index) {
  return kind == kEspionage ? game->player->espionageActions[index] : game->player->sabotageActions[index];
}

}  // namespace

TEST_F(GameTest, ActionTableAndEasyRisk) {
  // One expected table row. easyRisk is the risk wanted at difficulty 1, which in these rows is 15
  // below the normal one, as in 50 and 35.
  struct Row {
    uint32_t kind;
    int index;
    const char* name;
    int cost, risk, easyRisk, ban, fine, loss, perception;
  };
  const Row rows[] = {
      {kEspionage, 0, "Transceiver in Chinese Food", 5, 50, 35, 0, 5, 5, 5},
      {kEspionage, 5, "Trail Reporter", 15, 70, 55, 2, 50, 25, 5},
      {kSabotage, 1, "Steal Money", 15, 70, 55, 2, 50, 25, 10},
      {kSabotage, 5, "Format Computers", 40, 90, 75, 3, 200, 100, 10},
  };
  for (const Row& row : rows) {
    for (uint32_t difficulty : {1u, 2u, 3u}) {
      // The difficulty has to be in place before the action is built and initialised, since the
      // risk read back below depends on it. Levels 2 and 3 share the same risk.
      gDifficulty = difficulty;
      SSubversiveAction action(row.kind);
      action.Init(row.index);
      SCOPED_TRACE(row.name);
      EXPECT_EQ(action.name, row.name);
      EXPECT_EQ(action.cost, row.cost);
      EXPECT_EQ(action.risk, difficulty == 1 ? row.easyRisk : row.risk);
      EXPECT_EQ(action.banWeeks, row.ban);
      EXPECT_EQ(action.fine, row.fine);
      EXPECT_EQ(action.moneyLoss, row.loss);
      EXPECT_EQ(action.perceptionLoss, row.perception);
      EXPECT_EQ(action.turnsNeeded, 1);
    }
  }
  SSubversiveAction arson(kSabotage);
  arson.Init(3);
  EXPECT_EQ(arson.description,
            "Next issue's readership is increased by 20%.\nCompetitor loses $50,000 && Ten Public Perception.");
}

TEST_F(GameTest, ChanceOfSuccessIsClampedTo5And95) {
  gDifficulty = 1;
  SSubversiveAction* steal = Action(game, kSabotage, 1);
  steal->Init(1);
  // The chance is what the risk leaves of 100: the easy risk here is 55, so 45 remains while no
  // bonus is set.
  EXPECT_EQ(steal->SuccessChance(), 45);
  SCompany& p = *game->player;
  p.subversionBonus = 20;  // the security system
  p.espionageBonus = 30;   // a gold espionage award
  SSubversiveAction* transceiver = Action(game, kEspionage, 0);
  transceiver->Init(0);
  // An easy risk of 35 leaves 65, and 20 + 30 lifts it to 115, cut to 95. With the general bonus
  // alone it would be 85, so reaching the cap shows that the espionage bonus counts too.
  EXPECT_EQ(transceiver->SuccessChance(), 95);
  p.subversionBonus = -100;
  // Now 65 + 30 - 100 gives -5, raised to 5. Init is not called again, so the chance reads the
  // company's bonuses at the time of the call.
  EXPECT_EQ(transceiver->SuccessChance(), 5);
}

TEST_F(GameTest, StartChargesBooksAndIsRefusedDuringABan) {
  SCompany& p = *game->player;
  SSubversiveAction* tap = Action(game, kEspionage, 3);
  p.money = 50000;
  p.subversionBanWeeks = 1;
  // A refused start must leave both the running flag and the money as they were; the same call
  // goes through once the ban is 0.
  tap->Start(game->competitors[0]);
  EXPECT_FALSE(tap->running);
  EXPECT_EQ(p.money, 50000);
  p.subversionBanWeeks = 0;
  tap->Start(game->competitors[0]);
  EXPECT_TRUE(tap->running);
  EXPECT_EQ(p.money, 40000);
  EXPECT_EQ(game->currentFinance->espionageCosts, 10000);
  EXPECT_EQ(game->lastSubversiveAction, tap);
}

TEST_F(GameTest, OneWeekSabotageIsUndoneAtTheNextWeeklyStep) {
  SCompany& p = *game->player;
  SSubversiveAction* delivery = Action(game, kSabotage, 0);
  SCompetitor* rival = game->competitors[1];
  // Both baselines are taken before the start, because the effect is later measured against them
  // and the undo must restore the skill exactly.
  const float rivalMoney = rival->money;
  const int32_t baseA = p.reporters[0]->skillA;
  p.subversionBonus = 200;  // success certain (95%) unless the roll is within the last five
  delivery->Start(rival);
  // Find a generator state that succeeds: the roll is 1 + random(100) and must beat a risk of 5.
  while (1 + PeekRandomNumber(100) <= 5) RandomNumber(100);
  // Peeking does not advance the generator, so the roll made in this step is the one the loop has
  // just accepted.
  game->ProgressPlayerActions();
  EXPECT_TRUE(delivery->applied);
  EXPECT_TRUE(delivery->pendingUndo);
  EXPECT_EQ(p.reporters[0]->skillA, baseA + 1);
  EXPECT_EQ(rival->money, rivalMoney - 10000);
  EXPECT_EQ(p.sabotageSuccesses, 1u);
  EXPECT_EQ(p.sabotageActionSuccesses[0], 1u);
  // The second weekly step takes back the reporter's extra skill point and ends the action. The
  // rival's loss is not part of the undo.
  game->ProgressPlayerActions();
  EXPECT_EQ(p.reporters[0]->skillA, baseA);
  EXPECT_FALSE(delivery->running);
  EXPECT_FALSE(delivery->pendingUndo);
  EXPECT_EQ(rival->money, rivalMoney - 10000);  // the target lost once
}

TEST_F(GameTest, CaughtActionPaysTheFineAndReplacesTheBan) {
  SCompany& p = *game->player;
  p.perception = 0;
  p.money = 25000.0f;
  SSubversiveAction* arson = Action(game, kSabotage, 3);
  ASSERT_TRUE(Succeeded(arson->Start(game->competitors[2])));
  // Clearing the ban first means that the 3 weeks found below can come only from being caught.
  p.subversionBanWeeks = 0;
  arson->HandleCaught();
  EXPECT_EQ(p.subversionBanWeeks, 3u);
  EXPECT_EQ(p.perception, -5);
  // Cost and fine together come to 35000, so 25000 ends at -10000: a fine may push the money below
  // zero.
  EXPECT_EQ(p.money, -10000.0f);  // the cost paid, then the fine
  EXPECT_FALSE(arson->running);
  SSubversiveAction* transceiver = Action(game, kEspionage, 0);
  // This action was never started; the call is made just to overwrite the 3 weeks left by the
  // arson.
  transceiver->HandleCaught();
  EXPECT_EQ(p.subversionBanWeeks, 0u);  // a 0-week ban replaces, it does not add
}

TEST_F(GameTest, FormatComputersCapsLeadRatingsAt10) {
  SCompany& p = *game->player;
  ASSERT_FALSE(p.leads.empty());
  p.leads[0]->ratingA = 9;
  p.leads[0]->ratingB = 10;
  p.leads[0]->ratingC = 14;
  SSubversiveAction* format = Action(game, kSabotage, 5);
  // Target and running flag are set by hand, which skips Start and with it the charge and the
  // roll.
  format->target = game->competitors[0];
  format->running = 1;
  format->Execute();
  // The three ratings cover one below the cap, one on it and one above it: 9 rises to 10, 10
  // stays, and 14 is brought down to 10.
  EXPECT_EQ(p.leads[0]->ratingA, 10);
  EXPECT_EQ(p.leads[0]->ratingB, 10);
  EXPECT_EQ(p.leads[0]->ratingC, 10);
  EXPECT_FALSE(format->running);
}

TEST_F(GameTest, EspionageEffects) {
  SCompany& p = *game->player;
  const size_t leads = p.leads.size();
  const size_t applicants = game->applicants.size();
  Action(game, kEspionage, 0)->Execute();
  EXPECT_EQ(p.leads.size(), leads + 5);
  Action(game, kEspionage, 1)->Execute();
  // This must be an ASSERT, because the next lines index the five new entries, which are added
  // behind the existing applicants.
  ASSERT_EQ(game->applicants.size(), applicants + 5);
  EXPECT_EQ(game->applicants[applicants]->role, kReporter);
  EXPECT_EQ(game->applicants[applicants + 4]->role, kPhotographer);
  p.leads[0]->truth = 90;
  p.leads[0]->difficulty = 1;
  Action(game, kEspionage, 3)->Execute();
  Action(game, kEspionage, 4)->Execute();
  // Truth and difficulty are checked after both actions have run, so the test does not tell which
  // of the two changed which value.
  EXPECT_EQ(p.leads[0]->truth, 100);
  EXPECT_EQ(p.leads[0]->difficulty, 0);
}

TEST_F(GameTest, ReportOfTheLastActionIsFilledByHand) {
  SCompany& p = *game->player;
  SCompetitor* rival = game->competitors[0];
  // The name carries printf codes on purpose: the report has to show them as plain text, and
  // passing the name as an argument here keeps them intact.
  std::snprintf(rival->name, sizeof rival->name, "%s", "The %s%n Gazette");
  SSubversiveAction* steal = p.sabotageActions[1];
  steal->Start(rival);
  // Without a success mark the report says failed, even though the action has only been started
  // and no roll has been made.
  EXPECT_EQ(FormatActionReport(*game), "Your attempt at Steal Money against The %s%n Gazette failed.");
  steal->Execute();
  // The report takes its verdict from pendingUndo, so the mark is set by hand here in place of a
  // successful weekly roll.
  steal->pendingUndo = 1;
  EXPECT_EQ(FormatActionReport(*game), "Your attempt at Steal Money against The %s%n Gazette was successful.");
  AcknowledgeActionReport(*game);
  EXPECT_FALSE(steal->pendingUndo);
  EXPECT_EQ(game->lastSubversiveAction, nullptr);
  EXPECT_EQ(FormatActionReport(*game), "");
}

TEST_F(GameTest, StartRefusesWhileAnActionRunsAndChargesOnce) {
  SCompany& p = *game->player;
  p.money = 100000;
  SSubversiveAction* slander = Action(game, kEspionage, 2);
  EXPECT_EQ(slander->Start(game->competitors[1]), SActionResult::kDone);
  EXPECT_EQ(slander->Start(game->competitors[1]), SActionResult::kAlreadyDone);
  // One running action blocks both lists: a sabotage is refused while an espionage action runs,
  // and its cost is not booked.
  EXPECT_EQ(Action(game, kSabotage, 0)->Start(game->competitors[2]), SActionResult::kAlreadyDone);
  EXPECT_EQ(p.money, 90000.0f);
  EXPECT_EQ(game->currentFinance->espionageCosts, 10000.0f);
  EXPECT_EQ(game->currentFinance->sabotageCosts, 0.0f);
  EXPECT_EQ(SSubversiveAction::FirstRunning(p), slander);

  ASSERT_TRUE(CancelSubversiveAction(*game, *slander));
  EXPECT_FALSE(CancelSubversiveAction(*game, *slander));
  // One below the price of 10000, so the money test is met right at its edge.
  p.money = 9999;
  EXPECT_EQ(slander->Start(game->competitors[1]), SActionResult::kTooLittleMoney);
  // Plenty of money leaves the ban as the reason for the refusal.
  p.money = 1e6f;
  p.subversionBanWeeks = 1;
  EXPECT_EQ(slander->Start(game->competitors[1]), SActionResult::kBanned);
  EXPECT_EQ(p.money, 1e6f);
}

// A "Steal Money" that succeeded keeps its success mark when the game is saved before the results are
// acknowledged. Starting it again must run a fresh roll, not hand out the effect of the old success.
TEST_F(GameTest, StartingForgetsTheOutcomeOfTheLastRun) {
  SCompany& p = *game->player;
  SSubversiveAction* steal = Action(game, kSabotage, 1);
  steal->pendingUndo = 1;  // the old success, as a loaded game holds it
  steal->running = 0;
  p.money = 15000;
  ASSERT_EQ(steal->Start(game->competitors[0]), SActionResult::kDone);
  EXPECT_EQ(steal->pendingUndo, 0);
  // A seed whose next roll catches the paper (chance 30%: a draw below 70 fails).
  uint32_t seed = 1;
  while (SRand(seed), PeekRandomNumber(100) >= 70) ++seed;
  // The loop stops on a freshly seeded generator and peeking leaves it there, so this step draws
  // the number that was checked.
  game->ProgressPlayerActions();
  // Cost and fine together take 20000 from the 15000.
  EXPECT_EQ(p.money, -5000.0f);  // the fine, and no $75,000
  EXPECT_FALSE(steal->running);
}

TEST_F(GameTest, CancelTakesBackAOneWeekEffectInForce) {
  SCompany& p = *game->player;
  SSubversiveAction* delivery = Action(game, kSabotage, 0);
  p.money = 10000;
  ASSERT_EQ(delivery->Start(game->competitors[0]), SActionResult::kDone);
  SStaffMember* reporter = p.reporters[0];
  const int32_t before = reporter->skillA;
  // Calling Execute directly avoids the roll, so the boost is in force whatever the generator
  // holds. The action stays running, since its effect still has to be taken back.
  delivery->Execute();  // the week's boost
  ASSERT_EQ(reporter->skillA, before + 1);
  ASSERT_TRUE(delivery->running);
  EXPECT_TRUE(CancelSubversiveAction(*game, *delivery));
  EXPECT_EQ(reporter->skillA, before);
  EXPECT_FALSE(delivery->running);
  EXPECT_EQ(game->lastSubversiveAction, nullptr);
  // A further weekly step must not undo the boost again, which would leave the skill one point
  // below where it began.
  game->ProgressPlayerActions();
  EXPECT_EQ(reporter->skillA, before);
}
