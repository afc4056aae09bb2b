// Lawsuits: amounts, the chance in court, verdicts, and the plaintiff's answers in the talks.
#include <gtest/gtest.h>

#include "model/company.h"
#include "model/lawsuit.h"
#include "model/lead.h"
#include "model_fixture.h"

namespace {

// Checks how a lawsuit against the player's company is priced, judged in court and bargained over.
// The tests build a suit from the shared story, then overwrite its fields or the company's to pin
// the inputs of one formula. Where a result depends on chance, the test peeks at the next random
// number just before the call, so no other draw may come between the two. The talks belong to the
// suit and are reached through its negotiation.
class Lawsuits : public GameTest {
 protected:
  SLead story;
};

TEST_F(Lawsuits, AmountsBySizeAndDifficulty) {
  struct Case {
    uint32_t size;
    int low, high;
  };
  for (uint32_t difficulty : {1u, 2u, 3u}) {
    for (Case c : {Case{1, 1, 3}, {2, 1, 4}, {3, 2, 6}, {4, 3, 8}, {5, 5, 10}}) {
      gDifficulty = difficulty;
      game->player->sizeLevel = c.size;
      // The severity varies from suit to suit, so each size is tried 40 times against its range.
      for (int k = 0; k < 40; ++k) {
        SLawsuit suit(&story, game->player);
        ASSERT_GE(suit.severity, c.low);
        ASSERT_LE(suit.severity, c.high);
        // Indexed by difficulty 1 to 3; entry 0 only fills the gap. Severity 3 at difficulty 2
        // demands 7500 and settles for 3000.
        const int32_t demandPer[4] = {0, 1000, 2500, 5000};
        const int32_t settlePer[4] = {0, 500, 1000, 2500};
        EXPECT_EQ(suit.demand, suit.severity * demandPer[difficulty]);
        EXPECT_EQ(suit.baseSettlement, suit.severity * settlePer[difficulty]);
        EXPECT_EQ(suit.askedSettlement, suit.baseSettlement);
        EXPECT_EQ(suit.daysToCourt, 5);
        EXPECT_EQ(suit.status, kLawsuitOpen);
        EXPECT_EQ(suit.negotiation->motionsLeft, 5);
        EXPECT_EQ(suit.negotiation->mood, 6);
      }
    }
  }
  // Still 1 after 600 suits over the same story: a mark, not a count.
  EXPECT_EQ(story.sued, 1);
}

TEST_F(Lawsuits, WinChanceFormulaAndClamp) {
  story.truth = 60;
  SLawsuit suit(&story, game->player);  // size 1: strength = court bonus + 1
  suit.severity = 3;
  game->player->courtBonus = 0;
  const int luck = 1 + PeekRandomNumber(20);
  // 0 + 60 + luck + 30 x (1 - 3) / 3
  EXPECT_EQ(suit.ComputeWinChance(), std::clamp(60 + luck - 20, 5, 95));
  // A bonus this large outweighs any luck, so the clamped ends need no peek.
  game->player->courtBonus = 500;
  EXPECT_EQ(suit.ComputeWinChance(), 95);
  game->player->courtBonus = -500;
  EXPECT_EQ(suit.ComputeWinChance(), 5);
  // With no truth, luck alone is expected, without the -20 for severity: a luck of 12 gives 12,
  // and 3 is raised to 5.
  suit.truth = 0;
  game->player->courtBonus = 0;
  EXPECT_EQ(suit.ComputeWinChance(), std::clamp(1 + PeekRandomNumber(20), 5, 95));
  EXPECT_GE(suit.ComputeWinChance(), 5);
}

TEST_F(Lawsuits, VerdictMovesPerception) {
  SLawsuit suit(&story, game->player);
  game->player->perception = 48;
  suit.winChance = 1 + PeekRandomNumber(101);  // exactly the draw: won
  suit.DecideInCourt();
  EXPECT_EQ(suit.status, kLawsuitWon);
  EXPECT_EQ(game->player->perception, 50);
  // The first verdict used up its draw, so a new peek is needed. The suit already won is simply
  // judged again.
  suit.winChance = PeekRandomNumber(101);  // one below the draw: lost
  game->player->perception = -49;
  suit.DecideInCourt();
  EXPECT_EQ(suit.status, kLawsuitLost);
  EXPECT_EQ(game->player->perception, -50);
}

TEST_F(Lawsuits, CounterOffers) {
  SLawsuit suit(&story, game->player);
  SNegotiation& talks = *suit.negotiation;
  struct Case {
    int32_t mood, asked, base, offer;
    bool accepted;
    int32_t askedAfter, moodAfter, motionsAfter;
    uint8_t closedAfter;
  };
  // Bands are measured against the sum now asked, but the reduction is the mood in percent of the
  // first sum. In the 7050 row, 3600 is 51% of the asked sum, so band 1, and 600 comes off.
  // Accepted and ignored offers cost no motion, and a mood outside 1 to 10 gets no answer even to
  // 9999.
  const Case cases[] = {
      {6, 10000, 10000, 7000, true, 10000, 6, 5, 0},
      {6, 10000, 10000, 6999, false, 9400, 6, 4, 0},   // a dollar short of 70%: band 1, 6% of the first sum off
      {6, 10000, 10000, 5000, false, 9400, 6, 4, 0},   // exactly 50%: still band 1
      {6, 10000, 10000, 4999, false, 9400, 5, 4, 0},   // band 2
      {6, 10000, 10000, 3000, false, 9400, 5, 4, 0},   // exactly 30%: still band 2
      {6, 10000, 10000, 1500, false, 9400, 4, 4, 0},   // band 3
      {6, 10000, 10000, 1000, false, 9400, 4, 4, 0},   // exactly 10%: still band 3
      {6, 10000, 10000, 999, false, 10000, 6, 5, 0},   // below 10%: ignored
      {6, 4500, 4500, 2500, false, 4230, 6, 4, 0},     // 6% of 4,500 is 270 to the dollar
      {7, 4550, 4550, 2500, false, 4231, 7, 4, 0},     // 7% of 4,550 is 318.50: rounded to 319
      {1, 10000, 10000, 4500, false, 9900, 0, 4, 1},   // mood 1, band 2: mood 0 closes
      {1, 10000, 10000, 2500, false, 9900, 0, 4, 1},
      {6, 7050, 10000, 3600, false, 6450, 6, 4, 1},    // lowered below 70% of 10,000: the plaintiff leaves
      {10, 10000, 10000, 3400, false, 9000, 10, 4, 0},  // exactly 34%: band 1
      {0, 10000, 10000, 9999, false, 10000, 0, 5, 0},
      {11, 10000, 10000, 9999, false, 10000, 11, 5, 0},
  };
  for (const Case& c : cases) {
    // An offer changes these fields, so each row must set them afresh.
    talks.mood = c.mood;
    talks.motionsLeft = 5;
    talks.closed = 0;
    suit.askedSettlement = c.asked;
    suit.baseSettlement = c.base;
    EXPECT_EQ(talks.EvaluateCounterOffer(&suit, c.offer), c.accepted) << c.mood << " " << c.offer;
    EXPECT_EQ(suit.askedSettlement, c.askedAfter) << c.mood << " " << c.offer;
    EXPECT_EQ(talks.mood, c.moodAfter) << c.mood << " " << c.offer;
    EXPECT_EQ(talks.motionsLeft, c.motionsAfter) << c.mood << " " << c.offer;
    EXPECT_EQ(talks.closed, c.closedAfter) << c.mood << " " << c.offer;
  }
}

TEST_F(Lawsuits, MotionsAndMood) {
  SNegotiation talks;
  talks.Init();
  EXPECT_GE(talks.lawyer, 1);
  EXPECT_LE(talks.lawyer, 3);
  // The three motions share the three profiles, one each.
  EXPECT_EQ(talks.threatenChance + talks.sootheChance + talks.complimentChance, 150);
  // Fixed by hand because Init deals the profiles at random. A draw up to 75 lifts mood 6 to 7, a
  // higher one drops it to 4, and either way a motion is spent.
  talks.threatenChance = 75, talks.threatenSuccessStep = 1, talks.threatenFailStep = -2;
  talks.mood = 6;
  const int draw = 1 + PeekRandomNumber(100);
  EXPECT_EQ(talks.Threaten(), draw <= 75);
  EXPECT_EQ(talks.mood, draw <= 75 ? 7 : 4);
  EXPECT_EQ(talks.motionsLeft, 4);
  talks.mood = 12;
  EXPECT_EQ(talks.ClampMood(), 10);
  EXPECT_EQ(talks.closed, 0);
  // Only the lower end closes the talks; the clamp from 12 to 10 left them open.
  talks.mood = -1;
  EXPECT_EQ(talks.ClampMood(), 0);
  EXPECT_EQ(talks.closed, 1);
}

}  // namespace
