// The publishing results and the bankruptcy notices: ranking with its ties and last places, the verdicts
// shown once and freed, the paging of both lists, the bankrupt competitors announced on OK with a new
// identity, and the debt warning's texts.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "model/company.h"
#include "model/competitor.h"
#include "model/finance_record.h"
#include "model/lawsuit.h"
#include "screens/newsroom/bankruptcy_notices.h"
#include "screens/newsroom/publishing_results_screen.h"
#include "tests/support/screen_fixture.h"

namespace {

using L = SPublishTurnResultsScreen::Layout;

// Game clears the records of the new game, so the ranking sees only what Record adds; with no
// record the ratings count as equal. Both helpers have to run before ShowResults, because the
// screen ranks the papers and raises the last paper's count as it is shown.
class PublishingResultsTest : public ScreenTest {
 protected:
  SGame* Game() {
    SGame* game = NewGame();
    // The list holds plain pointers, so the records are deleted before it is cleared; clearing
    // alone would leak them.
    for (SFinanceRecord* record : game->financeRecords) delete record;
    game->financeRecords.clear();
    return game;
  }
  // A week-end record with the five papers' ratings: the player's, then competitor slots 0..3.
  void Record(SGame* game, float player, float a, float b, float c, float d) {
    auto* record = new SFinanceRecord();
    record->issueQuality = player;
    const float theirs[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) record->competitorQuality[i] = theirs[i];
    game->financeRecords.push_back(record);
  }
  SPublishTurnResultsScreen* ShowResults() {
    auto* screen = new SPublishTurnResultsScreen;
    Show(screen);
    return screen;
  }
  SLawsuit* Verdict(SCompany* player, int32_t status) {
    auto* lawsuit = new SLawsuit();
    lawsuit->status = status;
    lawsuit->headline = "Mayor Eats Own Hat";
    lawsuit->demand = 12000;
    // The player's list takes over the lawsuit, and OK on the results screen empties that list, so
    // the returned pointer must not be used after that.
    player->closedLawsuits.push_back(lawsuit);
    return lawsuit;
  }
};

TEST_F(PublishingResultsTest, RankingTiesGoToThePlayerThenTheSlotsInOrder) {
  struct Case {
    const char* what;
    bool records;
    // The player comes first, then slots 0 to 3, and places count from 0. In the damaged case NaN
    // and -1e30 both count as 0: slots 0, 2 and 3 lead with 3, 2 and 1, the player wins the tie
    // for place 3, and slot 1 is last.
    float ratings[5];
    int playerPlace;
    int lastSlot;  // -1 the player
  } const cases[] = {
      {"no records yet", false, {0, 0, 0, 0, 0}, 0, 3},
      {"all equal", true, {5, 5, 5, 5, 5}, 0, 3},
      {"the player worst", true, {1, 9, 8, 7, 6}, 4, -1},
      {"slot 2 best, slot 0 worst", true, {5, 2, 6, 9, 5}, 2, 0},
      {"damaged figures count as nothing", true, {std::nanf(""), 3, -1e30f, 2, 1}, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SGame* game = Game();
    if (c.records) Record(game, c.ratings[0], c.ratings[1], c.ratings[2], c.ratings[3], c.ratings[4]);
    // Company takes -1 for the player and 0 to 3 for the competitors, the same numbering as
    // lastSlot.
    SCompany* last = game->Company(c.lastSlot);
    const uint32_t before = last->lastPlaceCount;
    auto* screen = ShowResults();
    EXPECT_EQ(screen->playerPlace, c.playerPlace);
    // A set drops repeats, so five entries mean that no paper was ranked twice and none left out.
    std::set<SCompany*> distinct(std::begin(screen->ranked), std::end(screen->ranked));
    EXPECT_EQ(distinct.size(), 5u);
    EXPECT_EQ(distinct.count(nullptr), 0u);
    EXPECT_EQ(screen->ranked[4], last);
    EXPECT_EQ(last->lastPlaceCount, before + 1);
  }
}

TEST_F(PublishingResultsTest, OkAnnouncesEveryCompetitorPastFiveLastPlacesAndGoesToTheOffice) {
  SGame* game = Game();
  // The limit is passed only above five: 6 leads to a notice and 5 does not.
  game->competitors[0]->lastPlaceCount = 6;
  game->competitors[1]->lastPlaceCount = 5;
  game->player->lastPlaceCount = 40;
  const std::string oldName = game->competitors[0]->name;
  ShowResults();  // slot 3 takes the last place: 1
  ClickRect(L::kOk);
  std::vector<SCompetitorBankruptDialog*> notices;
  // The notices wait in the queue until the next frame, so they are collected before one runs.
  for (SNode* node : Queued())
    if (auto* notice = dynamic_cast<SCompetitorBankruptDialog*>(node)) notices.push_back(notice);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0]->paper, game->competitors[0]);
  // The count goes back to 0 on OK, before the notice has started; the name and identity change
  // only later.
  EXPECT_EQ(game->competitors[0]->lastPlaceCount, 0u);
  EXPECT_EQ(game->competitors[1]->lastPlaceCount, 5u);
  EXPECT_EQ(game->player->lastPlaceCount, 40u) << "the player's paper is never declared bankrupt here";
  EXPECT_EQ(oldName, game->competitors[0]->name) << "the name changes when the notice starts";

  // The notice gives the paper an identity none of the five papers holds.
  std::set<int32_t> before;
  // The identities are gathered before the notice starts, so the paper's own old identity is among
  // those it may not take again.
  for (int i = -1; i < 4; ++i) before.insert(game->Company(i)->identity);
  Frame();
  ASSERT_EQ(HeadAs<SCompetitorBankruptDialog>(), notices[0]);
  const int32_t identity = game->competitors[0]->identity;
  EXPECT_EQ(before.count(identity), 0u);
  EXPECT_NE(oldName, game->competitors[0]->name);
  ClickRect(SCompetitorBankruptDialog::kOkRect);
  Frame();
  EXPECT_EQ(HeadAs<SCompetitorBankruptDialog>(), nullptr);
}

TEST_F(PublishingResultsTest, VerdictsArePagedShownOnceAndFreed) {
  SGame* game = Game();
  // Verdicts alternate, won at 0, 2 and 4 and lost at 1 and 3, so the first page shows both
  // wordings.
  for (int i = 0; i < 5; ++i) Verdict(game->player, i % 2 ? kLawsuitLost : kLawsuitWon);
  auto* screen = ShowResults();
  EXPECT_TRUE(FrameShows("You won the case involving \"Mayor Eats Own Hat\"!"));
  EXPECT_TRUE(FrameShows("You lost $12000 over the case involving \"Mayor Eats Own Hat\"."));
  EXPECT_TRUE(FrameShows("Page 1 of 2"));
  ClickRect(L::kVerdictForward);
  EXPECT_EQ(screen->verdictPage, 1);
  // Pages count from 0 and are shown from 1, so index 1 is page 2 of 2 and a further click must
  // stay there.
  ClickRect(L::kVerdictForward);
  EXPECT_EQ(screen->verdictPage, 1);
  EXPECT_TRUE(FrameShows("Page 2 of 2"));
  EXPECT_TRUE(FrameShows("Page 1 of 1")) << "the empty list of new cases";
  ClickRect(L::kOk);
  EXPECT_TRUE(game->player->closedLawsuits.empty());
}

// No game or screen queue is needed, as the message is ready once the dialog is constructed.
TEST(BankruptcyWarning, TellsThePublishingStepsLeft) {
  struct Case {
    int turnsLeft;
    const char* text;
  } const cases[] = {
      {2, "If you don't pull your company's finances out of the negative in 2 turn(s), you will go bankrupt."},
      {1, "If you don't pull your company's finances out of the negative in 1 turn(s), you will go bankrupt."},
      {0, "This is your last chance.  If you don't make some money by the end of this publishing turn, you will "
          "lose the game."},
  };
  for (const Case& c : cases) {
    SBankruptcyWarningDialog* dialog = new SBankruptcyWarningDialog(c.turnsLeft);
    EXPECT_STREQ(dialog->message, c.text);
    // The dialog never enters the queue, so the test has to destroy it itself.
    dialog->Destroy(true);
  }
}

}  // namespace
