// Issue scores, the page-count factor, fair price and sales, subscribers and the ranking by sales.
#include <gtest/gtest.h>

#include "model/company.h"
#include "model/competitor.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model_fixture.h"

namespace {

// Checks with worked numbers how the stories of an issue turn into quality, page score, sales,
// subscribers and fame. The plain tests fill the slots of a lone SIssue, either directly with bare
// leads from Story or through PlaceStory, which stores a copy that remembers its lead and shares
// its photos. The Sales tests use a whole game and must call GiveIssues first, because the weekly
// sums work on each company's current issue.
SLead* Story(int a, int b, int c, int d, int truth, int startDifficulty) {
  auto* s = new SLead();
  s->ratingA = a, s->ratingB = b, s->ratingC = c, s->ratingD = d;
  s->truth = truth;
  s->startDifficulty = startDifficulty;
  return s;
}

TEST(Issue, QualityCountsDifficultyAtLeastThree) {
  SIssue issue(0, 4, 2.0f);
  issue.stories[0] = Story(10, 10, 10, 10, 50, 2);
  // The ratings add up to 40, difficulty 2 counts as 3, and the result is spread over the eight
  // slots of four pages: 40 x 3 x 0.25 / 8 = 3.75.
  EXPECT_DOUBLE_EQ(issue.ComputeQuality(), 3.75);
  issue.stories[1] = Story(10, 10, 10, 10, 50, 8);
  // Difficulty 8 is above the minimum and counts in full, adding 10 for a total of 13.75.
  EXPECT_DOUBLE_EQ(issue.ComputeQuality(), 3.75 + 40 * 8 * 0.25 / 8);
  SIssue empty(0, 0, 2.0f);
  EXPECT_EQ(empty.ComputeQuality(), 0.0);  // no pages: nothing to divide by
  EXPECT_EQ(empty.AverageTruth(), 0);
}

TEST(Issue, PageCountFactor) {
  struct Case {
    uint32_t pages;
    float expected;
  };
  // Five pages are the neutral size and leave the value at 10; two halve it and ten multiply it by
  // 2.5. A count of 0 also leaves it unchanged.
  for (Case c : {Case{2, 5.0f}, {4, 8.5f}, {5, 10.0f}, {6, 12.5f}, {8, 17.5f}, {10, 25.0f}, {0, 10.0f}}) {
    SIssue issue(0, c.pages, 1.0f);
    EXPECT_FLOAT_EQ(ApplyPageCountFactor(&issue, 10.0f), c.expected) << c.pages;
  }
}

TEST(Issue, PageScoreAndAverageTruthCapValues) {
  SIssue issue(0, 2, 1.0f);
  issue.stories[0] = Story(12, 10, 10, 10, 150, 4);  // 12 counts as 10, truth 150 as 100
  issue.stories[1] = Story(0, 0, 0, 0, 51, 4);
  EXPECT_FLOAT_EQ(issue.PageScore(0), 0.5f * 40 * 4 * 0.25f);
  EXPECT_EQ(issue.PageScore(1), 0.0f);
  // (100 + 51) / 2 = 75.5 loses its fraction.
  EXPECT_EQ(issue.AverageTruth(), 75);
}

TEST(Issue, FairPriceAndSales) {
  const float weights[4] = {100, 1, 1, 1};
  // The three zero totals must neither divide by zero nor add demand: the best sales below are
  // exactly the market of 10000.
  const int32_t totals[4] = {10, 0, 0, 0};
  struct Case {
    float price;
    int32_t fame, perception;
    int32_t sales;
  };
  // A story on page 2 only, so the front page is empty: fair price 0.5 x 3 - 0.5 = 1.0 at fame and
  // perception 0; demand 10 / 10 x 1.0 x 10000.
  for (Case c : {Case{2.0f, 0, 0, 5000}, {1.0f, 0, 0, 10000}, {0.5f, 0, 0, 10000}, {4.0f, 0, 50, 3750},
                 {0.0f, -100, 0, 0}}) {
    SIssue issue(0, 2, c.price);
    issue.stories[2] = Story(10, 0, 0, 0, 50, 5);
    issue.ComputeSales(weights, totals, 10000, c.fame, c.perception);
    EXPECT_EQ(issue.sales, c.sales) << c.price << " " << c.fame << " " << c.perception;
  }
}

TEST(Issue, PlaceStoryAddsTheSelectedPhotoAndSharesIt) {
  SLead lead;
  lead.ratingA = lead.ratingB = lead.ratingC = lead.ratingD = 9;
  lead.truth = 80;
  lead.startDifficulty = 6;
  lead.difficulty = 2;
  auto photo = std::make_shared<SPhoto>();
  photo->ratingA = photo->ratingB = photo->ratingC = photo->ratingD = 5;
  photo->truth = 60;
  lead.photos.push_back(photo);
  lead.selectedPhoto = 0;
  SIssue issue(0, 2, 1.0f);
  issue.PlaceStory(&lead, 1);
  ASSERT_NE(issue.stories[1], nullptr);
  const SLead* s = issue.stories[1];
  EXPECT_EQ(lead.placed, 1);
  // 9 + 5 = 14 is capped at 10, and truth 80 + 60 = 140 at 100 below.
  EXPECT_EQ(s->ratingA, 10);
  EXPECT_EQ(s->ratingD, 10);
  EXPECT_EQ(s->truth, 100);
  EXPECT_EQ(s->startDifficulty, 6);
  EXPECT_EQ(s->difficulty, 2);
  ASSERT_EQ(s->photos.size(), 1u);
  EXPECT_EQ(s->photos[0].get(), photo.get());
  // An occupied or impossible slot is left alone.
  SLead* before = issue.stories[1];
  issue.PlaceStory(&lead, 1);
  issue.PlaceStory(&lead, 20);
  issue.PlaceStory(&lead, -1);
  EXPECT_EQ(issue.stories[1], before);
  // A selection past the list counts as no photo.
  lead.selectedPhoto = 3;
  issue.PlaceStory(&lead, 0);
  EXPECT_EQ(issue.stories[0]->ratingA, 9);
}

TEST(Issue, StoriesAreFoundByTheLeadTheyCameFrom) {
  SIssue issue(0, 2, 2.0f);
  SLead first, second;  // equal (empty) headlines
  issue.PlaceStory(&first, 0);
  issue.PlaceStory(&second, 1);
  // With equal headlines only the link to the source lead can tell the two stories apart.
  EXPECT_EQ(issue.FindStory(&second), 1);
  second.ratingA = 7;
  // The slot holds a copy, so the new rating reaches the issue only through this call.
  EXPECT_TRUE(issue.ReplaceStory(&second));
  EXPECT_EQ(issue.stories[1]->ratingA, 7);
  EXPECT_TRUE(issue.RemoveStory(&second));
  EXPECT_EQ(issue.stories[1], nullptr);
  ASSERT_NE(issue.stories[0], nullptr);
  EXPECT_EQ(first.placed, 1);
  EXPECT_EQ(second.placed, 0);
  // The story left in slot 0 has the same headline but a different source, and a known source
  // rules out a match by headline.
  EXPECT_FALSE(issue.RemoveStory(&second));
  // A copy read from a file has no source: it is found by its headline.
  issue.stories[0]->sourceLead = nullptr;
  EXPECT_EQ(issue.FindStory(&second), 0);
  issue.ClearSlots();
  EXPECT_EQ(issue.stories[0], nullptr);
}

TEST(Issue, PhotosOutliveTheirLead) {
  auto* lead = new SLead();
  lead->photos.push_back(std::make_shared<SPhoto>());
  lead->selectedPhoto = 0;
  SIssue issue(0, 2, 1.0f);
  issue.PlaceStory(lead, 0);
  delete lead;
  ASSERT_EQ(issue.stories[0]->photos.size(), 1u);
  // With the lead gone, the issue's copy is the photo's only owner.
  EXPECT_EQ(issue.stories[0]->photos[0].use_count(), 1);
}

class Sales : public GameTest {
 protected:
  // Index -1 is the player and 0 to 3 are the competitors.
  void GiveIssues() {
    for (int i = -1; i < 4; ++i) {
      SCompany* p = game->Company(i);
      p->currentIssue = new SIssue(p->identity, p->pages, p->price);
    }
  }
};

TEST_F(Sales, SubscribersFromQualityAndSalesDivFour) {
  GiveIssues();
  SIssue* issue = game->player->currentIssue;
  issue->stories[0] = Story(10, 10, 10, 10, 50, 4);  // quality 40 x 4 x 0.25 / 4 = 10
  // Quality 10 acts as ten percent of a quarter of the sales: 400 / 4 = 100 gives 10, while 4 / 4
  // = 1 gives 0.1, cut to 0.
  for (auto [sales, subscribers] : {std::pair{3, 0}, {4, 0}, {400, 10}, {4003, 100}}) {
    issue->sales = sales;
    game->ComputeSubscribers();
    EXPECT_EQ(issue->subscribers, subscribers) << sales;
  }
}

TEST_F(Sales, RankingFavoursEarlierPapersAndCapsFame) {
  GiveIssues();
  int32_t sales[5] = {100, 500, 100, 50, 500};  // competitors 0..3, then the player
  for (int i = 0; i < 4; ++i) game->competitors[i]->currentIssue->sales = sales[i];
  game->player->currentIssue->sales = sales[4];
  game->player->fame = 0;
  for (SCompetitor* c : game->competitors) c->fame = 0;
  game->competitors[3]->fame = 500;  // last: never capped
  game->competitors[0]->fame = 19;   // third: 19 + 1 = 20 stays; the cap is 20 x size 1
  // The order is competitor 1, the player, then competitors 0, 2 and 3, with fame gains of 2, 1,
  // 1, 0 and 0.
  game->RankPapersBySales();
  EXPECT_EQ(game->competitors[1]->fame, 2);  // 500, earlier than the player
  EXPECT_EQ(game->player->fame, 1);
  EXPECT_EQ(game->competitors[0]->fame, 20);
  EXPECT_EQ(game->competitors[2]->fame, 0);
  EXPECT_EQ(game->competitors[3]->fame, 500);
}

TEST_F(Sales, CompetitorPriceFloorAndMarketSize) {
  GiveIssues();
  SCompetitor* c = game->competitors[0];
  c->perception = -50;  // fair price 1.5 - 1.0 = 0.5
  c->currentIssue->stories[2] = Story(10, 10, 10, 10, 50, 5);
  game->ComputeWeeklySales();
  // The fair price of 0.5 is below the floor, so 0.75 is charged, and both the company and its
  // issue must carry it.
  EXPECT_FLOAT_EQ(c->price, 0.75f);
  EXPECT_FLOAT_EQ(c->currentIssue->price, 0.75f);
  EXPECT_GT(c->currentIssue->sales, 0);

  struct Case {
    uint32_t difficulty, pages, size;
    int32_t market;
  };
  // Each two pages beyond the first two add a step to the base, and the sum is multiplied by the
  // size: six pages at size 2 give 2 x (2 x 1200 + 15000) = 34800. Difficulty 7 has no row of its
  // own and gives 5000, not multiplied by size 3.
  for (Case m : {Case{1, 2, 1, 15000}, {1, 6, 2, 2 * (2 * 1200 + 15000)}, {2, 4, 3, 3 * (925 + 13500)},
                 {3, 10, 5, 5 * (4 * 850 + 11000)}, {7, 4, 3, 5000}}) {
    gDifficulty = m.difficulty;
    c->pages = static_cast<uint8_t>(m.pages);
    c->sizeLevel = m.size;
    EXPECT_EQ(SGame::MarketSize(c), m.market);
  }
}

}  // namespace
