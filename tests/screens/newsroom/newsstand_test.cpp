// The newsstand: the week's figures, and its continue step: the screens it queues in their order for each
// way a week can end, the award dialogs with their perception, and the autosave into slot 1 only while a
// game with a mode object goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/options.h"
#include "model/award.h"
#include "model/company.h"
#include "model/enterprise.h"
#include "model/scenario.h"
#include "model/finance_record.h"
#include "model/issue.h"
#include "model/publishing.h"
#include "screens/newsroom/bankruptcy_notices.h"
#include "screens/newsroom/game_over_screen.h"
#include "screens/newsroom/issue_viewer.h"
#include "screens/newsroom/newsstand_screen.h"
#include "screens/newsroom/publishing_results_screen.h"
#include "tests/support/screen_fixture.h"

namespace {

using L = SNewsstandScreen::Layout;

// The kinds of queued screen a test tells apart, so that the end of a week can be written as a
// short list and compared in one go, order included.
enum class Next { Results, Award, Warning, GameOver, Other };

class NewsstandTest : public ScreenTest {
 protected:
  // A published week of the chosen game, with its newsstand showing.
  SGame* PublishedWeek(int mode, int variant = 0) {
    SGame* game = NewGame(mode, variant);
    while (!game->publishingDue) game->AdvanceTurn();
    // The loop above ends only once publishing is due, and the commit comes before the newsstand
    // is shown, so the stand opens on a week that has been published.
    EXPECT_TRUE(CommitPublish(*game));
    // Awards granted by the publishing itself would queue dialogs of their own; with the list
    // empty, a test sees only the awards it puts in.
    game->player->newAwards.clear();
    Show(new SNewsstandScreen);
    return game;
  }
  // The screens queued that are none of the above (the game selection behind a game over).
  std::vector<SNode*> others;
  std::string Autosave() const { return GetOptions()->savedGamesFolder + "/save1.dat"; }
  // What the continue step queued, in order.
  std::vector<Next> Continue() {
    ClickRect(L::kContinue);
    std::vector<Next> next;
    // Each call starts afresh, so the list describes the last click alone.
    others.clear();
    // The order of the queue is kept. Three screens are known by their type and the award dialog
    // by its screen id; whatever matches nothing goes to others, so a stray screen can still be
    // noticed.
    for (SNode* node : Queued()) {
      if (dynamic_cast<SPublishTurnResultsScreen*>(node)) next.push_back(Next::Results);
      else if (dynamic_cast<SBankruptcyWarningDialog*>(node)) next.push_back(Next::Warning);
      else if (dynamic_cast<SGameOverScreen*>(node)) next.push_back(Next::GameOver);
      else if (auto* screen = dynamic_cast<SScreen*>(node); screen && screen->screenId == 36) next.push_back(Next::Award);
      else others.push_back(node);
    }
    return next;
  }
};

TEST_F(NewsstandTest, ShowsTheWeeksIncomeFromTheRecord) {
  SGame* game = PublishedWeek(0);
  SFinanceRecord& record = *game->currentFinance;
  // Prices held in single precision are worked to the cent: 2.1f is 2.0999999 but sells at $2.10.
  struct Case {
    int32_t copies;
    float price;
    int32_t subscribers;
    const char* newsstand;
    const char* subscriptions;
    const char* total;
  } const cases[] = {
      {1000, 2.5f, 200, "$2,500.00", "$3,000.00", "$5,500.00"},
      {3000000, 2.1f, 100000, "$6,300,000.00", "$1,260,000.00", "$7,560,000.00"},
  };
  // The first case: 1,000 * 2.50 = 2,500 at the stand, and 200 subscribers * 1.25 * 12 = 3,000,
  // together 5,500. In the second, 3,000,000 copies at the unrounded 2.0999999 would come to about
  // 6,299,999.71, so the expected 6,300,000.00 holds only if the price is rounded to the cent
  // before multiplying.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newsstand);
    record.copiesSold = c.copies;
    record.coverPrice = c.price;
    record.subscribers = c.subscribers;
    record.subscriptionPrice = c.price * 0.5f;
    // Collected after the record has been changed, with the stand already showing: the figures
    // must come from the record at drawing time, not from a copy made when the screen opened.
    const std::vector<SDrawnText> texts = DrawnTexts();
    auto shownIn = [&](const SRect& rect) {
      for (const SDrawnText& text : texts)
        if (text.rect.left == rect.left && text.rect.top == rect.top) return text.text;
      // A figure that was not drawn gives an empty string, which fails the comparison below
      // instead of ending the test.
      return std::string();
    };
    EXPECT_EQ(shownIn(L::kNewsstandIncome), c.newsstand);
    EXPECT_EQ(shownIn(L::kSubscriptionIncome), c.subscriptions);
    EXPECT_EQ(shownIn(L::kTotalIncome), c.total);
    // This price belongs to the player's current issue, not to the record, so it stays the same
    // while the cases change the record's cover price.
    EXPECT_EQ(shownIn(L::kPlayerPrice), "$" + std::string(FormatFloat(game->player->currentIssue->price, 2)));
  }
}

TEST_F(NewsstandTest, AMastheadOpensItsIssueAndTheStandComesBackUnchanged) {
  SGame* game = PublishedWeek(0);
  const size_t archived = game->archive.size();
  const size_t records = game->financeRecords.size();
  const SFinanceRecord* record = game->currentFinance;
  for (const SRect& rect : {L::kBoxes[2], L::kPlayerMasthead}) {
    ClickRect(rect);
    Frame();
    SScreen* viewer = Head();
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(dynamic_cast<SNewsstandScreen*>(viewer), nullptr) << "the issue viewer runs";
    ClickRect(SIssueViewScreen::Layout::kBackRect);
    Frame();
    ASSERT_NE(HeadAs<SNewsstandScreen>(), nullptr);
  }
  EXPECT_EQ(game->archive.size(), archived) << "the week is not closed by looking";
  EXPECT_EQ(game->financeRecords.size(), records);
  EXPECT_EQ(game->currentFinance, record);
}

TEST_F(NewsstandTest, ContinueQueuesTheScreensOfEachEndOfWeek) {
  struct Case {
    const char* what;
    int mode;
    int variant;
    float money;
    // Weeks in debt counted before this one. In the cases with a warning the turns left are 2
    // minus this: 0 leaves 2, 1 leaves 1, and 2 leaves 0, the last chance.
    uint32_t debtBefore;
    std::vector<Next> expected;
    bool autosaved;
    // -1 means that no warning is expected and its text is not checked.
    int turnsLeft;
    void (*prepare)(SGame&) = nullptr;
  };
  // The ends that depend on the mode object.
  auto pastDeadline = [](SGame& game) { game.turn = (game.modeObject->deadline + 1) * 6; };
  // Usable only with an enterprise game (mode 2), since the cast does not check the type of the
  // mode object.
  auto allGoals = [](SGame& game) {
    for (uint8_t& goal : static_cast<SEnterprise*>(game.modeObject)->goals) goal = 1;
  };
  auto lastLevelDone = [](SGame& game) {
    auto* enterprise = static_cast<SEnterprise*>(game.modeObject);
    enterprise->level = 3;
    for (uint8_t& goal : enterprise->goals) goal = 1;
  };
  const Case cases[] = {
      {"free play in the black", 0, 0, 500, 0, {Next::Results}, false, -1},
      {"free play, first week in debt", 0, 0, -100, 0, {Next::Results, Next::Warning}, false, 2},
      {"free play, second week in debt", 0, 0, -100, 1, {Next::Results, Next::Warning}, false, 1},
      {"scenario, third week in debt", 1, 6, -100, 2, {Next::Results, Next::Warning}, true, 0},
      {"scenario, fourth week in debt", 1, 6, -100, 3, {Next::GameOver}, false, -1},
      {"scenario going on", 1, 6, 500, 0, {Next::Results}, true, -1},
      {"enterprise going on", 2, 1, 500, 0, {Next::Results}, true, -1},
      {"tutorial lost by debt", 3, 1, -100, 3, {Next::GameOver}, false, -1},
      {"free play lost by debt", 0, 0, -100, 5, {Next::GameOver}, false, -1},
      {"scenario lost by its deadline", 1, 6, 500, 0, {Next::GameOver}, false, -1, pastDeadline},
      {"enterprise lost by its deadline", 2, 1, 500, 0, {Next::GameOver}, false, -1, pastDeadline},
      {"enterprise level done: the next level begins", 2, 1, 500, 0, {Next::Results}, true, -1, allGoals},
      {"enterprise won on its last level", 2, 3, 500, 0, {Next::GameOver}, false, -1, lastLevelDone},
  };
  // Every case publishes a week in a new game, changes what decides its end, and only then clicks
  // Continue.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A save left by the case before would make the check for the autosave pass or fail wrongly.
    std::filesystem::remove(Autosave());
    SGame* game = PublishedWeek(c.mode, c.variant);
    game->player->money = c.money;
    game->player->debtWeeks = c.debtBefore;
    if (c.prepare) c.prepare(*game);
    const uint32_t enterpriseLevel = c.mode == 2 ? static_cast<SEnterprise*>(game->modeObject)->level : 0;
    // Counted after the publishing and before the click, so the one archive entry and the one
    // finance record added are the work of the continue step.
    const size_t archived = game->archive.size();
    const size_t records = game->financeRecords.size();
    EXPECT_EQ(Continue(), c.expected);
    // A game over is followed by the game selection, as soon as the table has one.
    const bool over = c.expected.front() == Next::GameOver;
    EXPECT_EQ(others.size(), over && HasScreenMaker(SDestination::GameSelect) ? 1u : 0u);
    EXPECT_EQ(game->archive.size(), archived + 1);
    ASSERT_EQ(game->financeRecords.size(), records + 1);
    EXPECT_EQ(game->financeRecords.back()->publishingWeek, 1u);
    EXPECT_EQ(std::filesystem::exists(Autosave()), c.autosaved);
    if (c.turnsLeft >= 0) {
      auto* warning = QueuedAs<SBankruptcyWarningDialog>();
      ASSERT_NE(warning, nullptr);
      const std::string text = warning->message;
      // Searching backwards from position 0 can match only at the start, so this asks whether the
      // message begins with these words.
      if (c.turnsLeft == 0) EXPECT_EQ(text.rfind("This is your last chance.", 0), 0u) << text;
      else EXPECT_NE(text.find(std::to_string(c.turnsLeft) + " turn(s)"), std::string::npos) << text;
    }
    // The plus turns the lambda into a plain function pointer, which can be compared with the one
    // stored in the case.
    if (c.prepare == +allGoals) {
      EXPECT_EQ(static_cast<SEnterprise*>(game->modeObject)->level, enterpriseLevel + 1);
      EXPECT_EQ(game->enterpriseBriefingPending, 1);
    }
    // Of all the games that end here, only the one prepared with the last level done may count as
    // won.
    if (auto* over = QueuedAs<SGameOverScreen>()) EXPECT_EQ(over->outcome.won, c.prepare == +lastLevelDone);
    // The queued screens run in turn without a crash, whatever mode object the game still has.
    Frames(3);
  }
}

TEST_F(NewsstandTest, EachNewAwardBringsItsDialogAndFivePointsOfPerception) {
  SGame* game = PublishedWeek(0);
  SCompany& player = *game->player;
  player.money = 500;
  // Two awards at five points each would take 48 to 58; the expected 50 also pins the upper limit
  // of perception.
  player.SetPerception(48);
  player.awards[7]->level = 1;
  player.awards[2]->level = 2;
  player.newAwards = {player.awards[7], player.awards[2]};
  EXPECT_EQ(Continue(), (std::vector<Next>{Next::Results, Next::Award, Next::Award}));
  EXPECT_TRUE(others.empty());
  EXPECT_EQ(player.perception, 50);
  // The list must be emptied once the dialogs are queued, or the same awards would still count as
  // new.
  EXPECT_TRUE(player.newAwards.empty());
}

TEST_F(NewsstandTest, AWonScenarioShowsItsAwardsThenTheEnd) {
  SGame* game = PublishedWeek(1, 0);  // the perception scenario: won above 0
  SCompany& player = *game->player;
  player.money = 500;
  player.SetPerception(50);
  player.awards[0]->level = 1;
  player.newAwards = {player.awards[0]};
  std::filesystem::remove(Autosave());
  const std::vector<Next> next = Continue();
  // The award comes before the end, and the publishing results are left out, as in the other weeks
  // that end the game.
  EXPECT_EQ(next, (std::vector<Next>{Next::Award, Next::GameOver}));
  // The scenario has a mode object, but the game is over, so nothing is saved.
  EXPECT_FALSE(std::filesystem::exists(Autosave()));
}

}  // namespace
