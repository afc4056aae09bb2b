// Shop items and awards: the item table and bonuses, buying by size, the award tallies, levels and rewards.
#include <gtest/gtest.h>

#include "model/award.h"
#include "model/company.h"
#include "model/finance_record.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/purchases.h"
#include "model/shop_item.h"
#include "model/subversive_action.h"
#include "model_fixture.h"

TEST_F(GameTest, ShopTableAndBonuses) {
  struct Row {
    int index;
    const char* name;
    int price, size;
    // A pointer to the company field that the item should raise. It is null where the row checks
    // no bonus.
    int32_t SCompany::*bonus;
    int amount;
    int bit;
  };
  const Row rows[] = {
      {0, "SUV", 150000, 3, nullptr, 0, 1},
      {1, "Polygraph Machine", 200000, 4, &SCompany::truthBonus, 10, 0},
      {3, "Private Jet", 1500000, 5, nullptr, 0, 4},
      {5, "Hidden Voice Recorder", 50000, 1, &SCompany::truthfulWritingBonus, 1, 0},
      {8, "Super Camera", 100000, 3, &SCompany::photographySkillBonus, 1, 0},
      {9, "Security System", 100000, 4, &SCompany::subversionBonus, 20, 0},
      {12, "Surveilance Van", 100000, 2, &SCompany::leadBonusC, 1, 0},
      {14, "Night Vision Goggles", 100000, 2, &SCompany::leadBonusA, 1, 0},
  };
  SCompany& p = *game->player;
  // Must hold before the loop, which indexes the list up to 14.
  ASSERT_EQ(p.shopItems.size(), 15u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const SShopItem& item = *p.shopItems[row.index];
    EXPECT_EQ(item.name, row.name);
    EXPECT_EQ(item.price, row.price);
    EXPECT_EQ(item.requiredSize, row.size);
    EXPECT_EQ(item.equipmentBit, row.bit);
    // Cleared for each row so that the field shows this item's amount alone and not a sum with
    // earlier rows.
    p.ClearBonusBlock();
    p.shopItems[row.index]->ApplyBonuses(-1);
    if (row.bonus) {
      EXPECT_EQ(p.*row.bonus, row.amount);
    }
  }
  EXPECT_EQ(p.shopItems[9]->spareValue, 20);
}

TEST_F(GameTest, BuyingFollowsSizeMoneyAndOnce) {
  SCompany& p = *game->player;
  p.sizeLevel = 2;
  // Ample money, so the refusals that follow can only come from size or from owning the item
  // already.
  p.money = 1e7f;
  EXPECT_EQ(BuyItem(*game, kMotorBikeItem), SActionResult::kDone);
  EXPECT_EQ(BuyItem(*game, 11), SActionResult::kDone);  // sports car
  // The SUV needs size 3 and the company is at 2.
  EXPECT_EQ(BuyItem(*game, kSuvItem), SActionResult::kCompanyTooSmall);
  EXPECT_EQ(BuyItem(*game, kMotorBikeItem), SActionResult::kAlreadyDone);
  // One bit for each of the two items bought. The refused purchases must add neither a bit nor a
  // cost to the total below.
  EXPECT_EQ(p.equipmentMask, 8u | 16u);
  EXPECT_EQ(game->currentFinance->shopPurchases, 150000);
  // One short of the price, to test the limit from just below before it is met exactly.
  p.money = 49999;
  EXPECT_EQ(BuyItem(*game, 7), SActionResult::kTooLittleMoney);  // the secret camera costs 50,000
  EXPECT_EQ(p.money, 49999.0f);
  p.money = 50000;
  EXPECT_EQ(BuyItem(*game, 7), SActionResult::kDone);  // exactly the price is enough
  EXPECT_EQ(p.money, 0.0f);
  EXPECT_EQ(BuyItem(*game, 99), SActionResult::kNotAvailable);
}

TEST_F(GameTest, SecurityRaisesBothChancesBy20) {
  SCompany& p = *game->player;
  // The security system needs size 4 and costs 100,000, so both conditions are met here.
  p.sizeLevel = 4;
  p.money = 1e6f;
  const int before = p.sabotageActions[1]->SuccessChance();
  const int beforeSpy = p.espionageActions[2]->SuccessChance();
  ASSERT_EQ(BuyItem(*game, 9), SActionResult::kDone);
  // The bonus must count as soon as the item is bought, with no turn played in between.
  EXPECT_EQ(p.sabotageActions[1]->SuccessChance(), before + 20);
  EXPECT_EQ(p.espionageActions[2]->SuccessChance(), beforeSpy + 20);
}

TEST_F(GameTest, ShopItemRecordRoundTrips) {
  SShopItem& item = *game->player->shopItems[9];
  item.bought = 1;
  SSaveWriter w;
  item.Save(w, -1);
  // The three texts vary and the rest is a fixed 115 bytes, so a field added to or dropped from
  // the record shows here.
  EXPECT_EQ(w.Size(), 3 * 4 + item.description.size() + item.name.size() + item.picture.size() + 3 + 4 + 96);
  SSaveReader r(w.Data());
  SShopItem copy;
  copy.Load(r, -1);
  // Load must use up exactly what Save wrote: leftover bytes are as wrong as too few.
  EXPECT_TRUE(r.Ok() && r.AtEnd());
  // Comparing the bytes of a second save covers every field in the record without naming them one
  // by one.
  SSaveWriter again;
  copy.Save(again, -1);
  EXPECT_EQ(w.Data(), again.Data());
}

TEST(Awards, TableThresholdsAndPictures) {
  struct Row {
    int kind;
    const char* name;
    uint32_t bronze, silver, gold;
    int32_t goldReward;
  };
  const Row rows[] = {
      {kPerfectStoryAward, "Klondiv", 20, 40, 100, 3},   {kHardStoryAward, "Grombalven", 20, 40, 80, 3},
      {kQualityIssueAward, "Knubblegar", 15, 30, 75, 15}, {kLibelWinAward, "Quarbit Nomp's Widgely", 10, 25, 50, 30},
      {kSalesStreakAward, "Twilk Zoph", 35000, 80000, 200000, 10}, {kCredibilityAward, "Boltwimples", 5, 10, 25, 3},
  };
  for (const Row& row : rows) {
    // CreateAward hands over ownership, so each award is deleted by the test.
    SAward* award = CreateAward(row.kind);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->name, row.name);
    // Levels run from 1 for bronze to 3 for gold.
    EXPECT_EQ(AwardThreshold(row.kind, 1), row.bronze);
    EXPECT_EQ(AwardThreshold(row.kind, 2), row.silver);
    EXPECT_EQ(AwardThreshold(row.kind, 3), row.gold);
    EXPECT_EQ(AwardReward(row.kind, 3), row.goldReward);
    delete award;
  }
  SAward* libel = CreateAward(kLibelWinAward);
  EXPECT_EQ(libel->PictureName(2), "quarbit nomp's widgely silver");
  // A picture format from a save file is filled by hand: extra placeholders stay harmless.
  libel->pictureFormat = "%s %s %n %x";
  // The first %s takes the level word and the second becomes empty, which leaves two spaces. The
  // %n and %x stay as text, whereas printf would look for arguments that are not there.
  EXPECT_EQ(libel->PictureName(3), "gold  %n %x");
  delete libel;
  EXPECT_EQ(CreateAward(12), nullptr);
}

namespace {

// A story copy as the issue holds it.
void PutStory(SIssue& issue, int slot, int rating, int truth, int startDifficulty, bool sued) {
  // This lead ends with the function, so the issue has to hold a copy of its own. That is why sued
  // is set on the issue's story and not on the lead.
  SLead lead;
  lead.ratingA = lead.ratingB = lead.ratingC = lead.ratingD = rating;
  lead.truth = truth;
  lead.startDifficulty = startDifficulty;
  issue.PlaceStory(&lead, slot);
  issue.stories[slot]->sued = sued;
}

}  // namespace

TEST_F(GameTest, TallyCountsStoriesAndRatingIssues) {
  SCompany& p = *game->player;
  p.currentIssue = new SIssue(p.identity, 2, 2.0f);
  PutStory(*p.currentIssue, 0, 9, 100, 7, false);
  PutStory(*p.currentIssue, 1, 9, 70, 7, true);
  PutStory(*p.currentIssue, 2, 9, 50, 6, false);
  p.suedThisWeek = 0;
  p.TallyPublishedIssue();
  EXPECT_EQ(p.hardStories, 1u);  // sued and difficulty 6 do not count
  EXPECT_EQ(p.trueStories, 1u);
  // The sued story is left out and the other two count, although their truth differs.
  EXPECT_EQ(p.qualityStories, 2u);
  // The tallies are cumulative: an issue rated 9 passes the limits 7, 8 and 9 and counts once in
  // each.
  EXPECT_EQ(p.amusementIssues7, 1u);
  EXPECT_EQ(p.amusementIssues8, 1u);
  EXPECT_EQ(p.amusementIssues9, 1u);
  EXPECT_EQ(p.ratingIssueTally[0] + p.ratingIssueTally[1] + p.ratingIssueTally[2], 3u);
  EXPECT_EQ(p.ratingIssueTally[3], 0u);
  EXPECT_EQ(p.ratingIssueTally[12], 1u);  // drama at 7
  EXPECT_EQ(p.unsuedIssueStreak, 1u);
  delete p.currentIssue;
  p.currentIssue = new SIssue(p.identity, 2, 2.0f);
  p.suedThisWeek = 1;
  p.TallyPublishedIssue();
  EXPECT_EQ(p.unsuedIssueStreak, 0u);  // an empty issue still moves the streak
  EXPECT_EQ(p.amusementIssues7, 1u);
  delete p.currentIssue;
  // The test deletes its issue itself, so the pointer is cleared to keep later code from using or
  // deleting it again.
  p.currentIssue = nullptr;
}

TEST_F(GameTest, SalesStreakAndNewAwards) {
  SCompany& p = *game->player;
  auto week = [&](int32_t copies) {
    auto* record = new SFinanceRecord();
    record->copiesSold = copies;
    record->publishingWeek = 1;
    game->financeRecords.push_back(record);
  };
  // Four weeks are one too few for a streak, so the figure must stay 0 despite 80,000 copies sold.
  for (int i = 0; i < 4; ++i) week(20000);
  game->TallySalesStreak();
  EXPECT_EQ(p.copiesSoldLastFive, 0u);
  game->UpdatePlayerAwards();
  EXPECT_TRUE(p.newAwards.empty());
  week(20000);
  game->TallySalesStreak();
  EXPECT_EQ(p.copiesSoldLastFive, 100000u);
  game->UpdatePlayerAwards();
  // Five weeks of 20,000 make 100,000 copies, which is above silver at 80,000 and below gold at
  // 200,000. Bronze is passed in the same step and gets no entry of its own.
  ASSERT_EQ(p.newAwards.size(), 1u);  // straight to silver: one entry
  EXPECT_EQ(p.newAwards[0]->level, 2u);
  EXPECT_EQ(p.bestAwardLevels[kSalesStreakAward], 2u);
  // A second update with unchanged figures must not announce the same award again.
  game->UpdatePlayerAwards();
  EXPECT_EQ(p.newAwards.size(), 1u);
}

TEST_F(GameTest, RewardsHoldEveryTurnWithoutAccumulating) {
  SCompany& p = *game->player;
  // Both figures are exactly at their gold thresholds, with rewards of 15 and 10, which together
  // give the 25 expected below.
  p.qualityStories = 75;
  p.copiesSoldLastFive = 200000;
  game->UpdatePlayerAwards();
  for (int turn = 0; turn < 3; ++turn) {
    // Clearing must come before the bonuses are applied again. Without it the value would run 25,
    // 50, 75 over the three turns.
    game->ClearBonusBlocks();
    game->ApplyItemBonuses();
    game->ApplyAwardRewards();
    EXPECT_EQ(p.readershipBonus, 25);
  }
}
