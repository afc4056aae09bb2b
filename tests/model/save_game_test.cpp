// The save body: write, read and write again gives the same bytes in every mode; bad bodies are refused
// with the running game and its globals untouched.
#include <gtest/gtest.h>

#include <vector>

#include "model/autoplay.h"
#include "model/company.h"
#include "model/enterprise.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/photo.h"
#include "platform/core/random.h"
#include "model/risk_event.h"
#include "model/save_game.h"
#include "model/subversive_action.h"
#include "model/tutorial.h"
#include "model/word_file.h"

namespace {

// Fixture shared by the save body tests. Each test starts its own game through the global gGame,
// compares games by their written bytes, and leaves the globals for TearDown to put back.
class SaveGameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { OpenWordFile("final.wrd", RV_BUILD_DIR "/media"); }
  static void TearDownTestSuite() { CloseWordFile(); }
  // Starting or loading a game also changes globals that outlive the game object, so they are put
  // back here. Otherwise a test that ends in mode 2 at difficulty 3 would hand both to the next
  // one.
  void TearDown() override {
    DeleteGame();
    DeleteTutorial();
    ResetRiskEventGlobals();
    gGameMode = 0;
    gDifficulty = 2;
  }
  // Two games count as equal when their bodies match byte for byte, so a field that is not written
  // cannot make these comparisons fail.
  static std::vector<uint8_t> Body(SGame& game) {
    SSaveWriter w;
    WriteSavedGame(game, w);
    return w.Data();
  }
  // A game of the choice after some weeks of play.
  static SGame* Played(int mode, int variant, int weeks, uint32_t seed) {
    // The game returned is gGame itself, not a copy owned by the caller. A successful load puts
    // another game in gGame, so callers must stop using this pointer then. Play ends early on game
    // over, which makes weeks an upper limit.
    SGameChoice choice;
    choice.mode = mode;
    choice.variant = variant;
    choice.seed = seed;
    choice.difficulty = 3;
    StartChosenGame(choice);
    SAutoPlayer player;
    for (int i = 0; i < weeks; ++i)
      if (player.PlayWeek(*gGame).gameOver) break;
    return gGame;
  }
};

}  // namespace

TEST_F(SaveGameTest, RoundTripInEveryMode) {
  struct Case {
    int mode, variant;
  };
  const Case cases[] = {{0, 0}, {1, 0}, {1, 3}, {1, 5}, {1, 7}, {2, 1}, {2, 3}, {3, 2}, {3, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " variant " << c.variant);
    SGame* game = Played(c.mode, c.variant, 12, 11 + uint32_t(c.variant));
    // Taken before the load, because ReadSavedGame sets gGameMode from the body.
    const uint32_t mode = gGameMode;
    std::vector<uint8_t> first = Body(*game);
    SSaveReader reader(first);
    ASSERT_TRUE(ReadSavedGame(reader));
    EXPECT_NE(gGame, nullptr);
    EXPECT_EQ(gGameMode, mode);
    // Written from gGame, since game still names the object that was replaced by the load.
    EXPECT_TRUE(Body(*gGame) == first);
  }
}

// Archived issues are kept packed once they are no paper's current issue; only the form changes: the
// body, the figures the screens read and the pictures of the story copies stay what they were.
TEST_F(SaveGameTest, PackedArchiveIssuesKeepTheBodyTheFiguresAndThePictures) {
  SGameChoice choice;
  choice.seed = 21;
  SGame* game = StartChosenGame(choice);
  SAutoPlayer autoplayer;
  autoplayer.keepSolvent = true;
  for (int week = 0; week < 30; ++week) autoplayer.PlayWeek(*game);
  // Thirty weeks must leave enough issues for the checks below, which also take one from the
  // middle of the archive.
  ASSERT_GE(game->archive.size(), 25u);
  const size_t archived = game->archive.size();
  const SIssue* current = game->player->currentIssue;
  // The player's current issue is the one exception: it stays whole while the rest of the archive
  // is packed.
  for (SIssue* issue : game->archive) EXPECT_EQ(issue->Packed(), issue != current);
  const std::vector<uint8_t> packedBody = Body(*game);

  struct Figures {
    double quality;
    // Two story slots make one page, so there are half as many page scores as slots.
    float pages[kIssueSlots / 2];
    int32_t truth;
    int stories, untrue;
  };
  // Reads the figures through the issue's own methods, which must work in both forms: it runs on
  // packed issues first and on the same issues unpacked later.
  auto figures = [](const SIssue& issue) {
    Figures f{issue.ComputeQuality(), {}, issue.AverageTruth(), 0, 0};
    for (int p = 0; p < kIssueSlots / 2; ++p) f.pages[p] = issue.PageScore(p);
    issue.CountStories(&f.stories, &f.untrue);
    return f;
  };
  std::vector<Figures> before;
  for (SIssue* issue : game->archive) before.push_back(figures(*issue));

  // Made whole again: the same body and figures, and the random sequence untouched.
  const uint32_t random = GetRandState();
  int published = 0;
  for (SIssue* issue : game->archive) {
    // The loop also reaches the current issue, which was never packed, so Unpack must report
    // success on an issue that is already whole.
    ASSERT_TRUE(issue->Unpack());
    EXPECT_FALSE(issue->Packed());
    for (const SLead* story : issue->stories) published += story != nullptr;
  }
  // Without a single published story the comparisons of figures would hold trivially.
  EXPECT_GT(published, 0);
  EXPECT_EQ(GetRandState(), random);
  EXPECT_EQ(Body(*game), packedBody);
  for (size_t i = 0; i < game->archive.size(); ++i) {
    const Figures now = figures(*game->archive[i]);
    // Exact equality with no tolerance: the same stored values put through the same arithmetic
    // must give the same double.
    EXPECT_EQ(now.quality, before[i].quality) << i;
    EXPECT_EQ(now.truth, before[i].truth) << i;
    EXPECT_EQ(now.stories, before[i].stories) << i;
    EXPECT_EQ(now.untrue, before[i].untrue) << i;
    for (int p = 0; p < kIssueSlots / 2; ++p) EXPECT_EQ(now.pages[p], before[i].pages[p]) << i << " page " << p;
  }

  // Packed and made whole again, a story copy's photos show the pictures they showed before.
  SIssue* issue = game->archive[game->archive.size() / 2];
  // The names are copied into strings of their own, so the list does not depend on photo objects
  // that packing may drop.
  std::vector<std::string> layers;
  for (const SLead* story : issue->stories)
    if (story)
      for (const SPhotoPtr& photo : story->photos)
        for (int l = 0; l < kPhotoLayers; ++l) layers.emplace_back(photo->layerName[l]);
  ASSERT_FALSE(layers.empty());
  issue->Pack();
  ASSERT_TRUE(issue->Packed());
  issue->Hold();  // as the archive's viewer does
  EXPECT_FALSE(issue->Packed());
  issue->Pack();  // a held issue stays whole
  EXPECT_FALSE(issue->Packed());
  std::vector<std::string> again;
  for (const SLead* story : issue->stories)
    if (story)
      for (const SPhotoPtr& photo : story->photos)
        for (int l = 0; l < kPhotoLayers; ++l) again.emplace_back(photo->layerName[l]);
  EXPECT_EQ(again, layers);
  // Giving up the only hold packs the issue again without another call to Pack.
  issue->Release();
  EXPECT_TRUE(issue->Packed());
  EXPECT_EQ(Body(*game), packedBody);

  // A loaded game keeps its whole archive packed and plays on.
  SSaveReader reader(packedBody);
  ASSERT_TRUE(ReadSavedGame(reader));
  // No exception for a current issue here, unlike the check before the save.
  for (SIssue* loaded : gGame->archive) EXPECT_TRUE(loaded->Packed());
  EXPECT_EQ(Body(*gGame), packedBody);
  SAutoPlayer player;
  player.PlayWeek(*gGame);
  // The week played adds exactly one issue, so index archived - 1 is the last one that came from
  // the body.
  EXPECT_EQ(gGame->archive.size(), archived + 1);
  EXPECT_FALSE(gGame->archive.back()->Packed());  // the player's current issue
  EXPECT_TRUE(gGame->archive[archived - 1]->Packed());
}

TEST_F(SaveGameTest, LoadedModeObjects) {
  SGame* game = Played(2, 2, 3, 5);
  auto* enterprise = dynamic_cast<SEnterprise*>(game->modeObject);
  ASSERT_NE(enterprise, nullptr);
  enterprise->goals[3] = 1;
  // The global level is saved as 3 and then set to 1, so only a load that restores it can bring
  // the 3 back.
  gEnterpriseLevel = 3;
  std::vector<uint8_t> body = Body(*game);
  gEnterpriseLevel = 1;
  SSaveReader reader(body);
  ASSERT_TRUE(ReadSavedGame(reader));
  auto* loaded = dynamic_cast<SEnterprise*>(gGame->modeObject);
  ASSERT_NE(loaded, nullptr);
  // The level of the object is the variant chosen at the start, 2, and is separate from the global
  // level 3 checked below.
  EXPECT_EQ(loaded->level, 2u);
  EXPECT_TRUE(loaded->goals[3]);
  EXPECT_EQ(gEnterpriseLevel, 3u);
  EXPECT_EQ(gGameMode, 2u);

  Played(0, 0, 2, 5);
  // With every action stopped before the save, the loaded game must have no last action to point
  // to.
  for (SSubversiveAction* a : gGame->player->espionageActions) a->running = 0;
  for (SSubversiveAction* a : gGame->player->sabotageActions) a->running = 0;
  std::vector<uint8_t> free = Body(*gGame);
  SSaveReader freeReader(free);
  ASSERT_TRUE(ReadSavedGame(freeReader));
  EXPECT_EQ(gGame->modeObject, nullptr);
  EXPECT_EQ(gGameMode, 0u);
  EXPECT_EQ(gGame->lastSubversiveAction, nullptr);
  EXPECT_EQ(gGame->player->awards.size(), 12u);
}

TEST_F(SaveGameTest, LoadingKeepsTheFirstEnterpriseDeadline) {
  gDifficulty = 2;
  SGame* game = Played(2, 1, 5, 8);
  // Kept as a plain number, because the mode object it comes from belongs to the game that the
  // load replaces.
  const uint32_t deadline = game->modeObject->deadline;
  std::vector<uint8_t> body = Body(*game);
  SSaveReader reader(body);
  ASSERT_TRUE(ReadSavedGame(reader));
  EXPECT_EQ(gGame->modeObject->deadline, deadline);
}

TEST_F(SaveGameTest, LoadedWhilePublishingIsDueHasTheWeeksIssues) {
  SGame* game = Played(0, 0, 2, 9);
  while (!game->publishingDue) game->AdvanceTurn();
  // Six turns make a week and the division drops the rest: turns 12 to 17 all give week 2.
  const uint32_t week = game->turn / 6;
  std::vector<uint8_t> body = Body(*game);
  SSaveReader reader(body);
  ASSERT_TRUE(ReadSavedGame(reader));
  // Index -1 is a valid company besides 0 to 3, so five papers are checked.
  for (int i = -1; i < 4; ++i) {
    SCompany* paper = gGame->Company(i);
    ASSERT_NE(paper->currentIssue, nullptr);
    EXPECT_EQ(paper->currentIssue->number, week);
    EXPECT_EQ(paper->currentIssue->pages, paper->pages);
  }
}

TEST_F(SaveGameTest, BadBodiesLeaveTheRunningGame) {
  SGame* game = Played(2, 1, 4, 3);
  // Both values differ from what the refused bodies carry in the patched fields, and they are set
  // before the good body is written so that it contains them.
  gRiskEventIndex = 4;
  gDifficulty = 3;
  const std::vector<uint8_t> good = Body(*game);
  const uint32_t turn = game->turn;

  std::vector<std::vector<uint8_t>> bad;
  for (size_t cut : {size_t(0), size_t(1), size_t(10), size_t(40), good.size() / 3, good.size() / 2, good.size() - 1})
    bad.emplace_back(good.begin(), good.begin() + long(cut));
  // Overwrites bytes in a copy of the good body without changing its length. The caller must keep
  // at + bytes.size() within the body. Numbers are little-endian, so {9, 0, 0, 0} is 9.
  auto patched = [&](size_t at, std::vector<uint8_t> bytes) {
    std::vector<uint8_t> b = good;
    for (size_t i = 0; i < bytes.size(); ++i) b[at + i] = bytes[i];
    bad.push_back(b);
  };
  // One byte comes before the first number, which puts the 32-bit fields at offsets 1, 5 and 9.
  patched(1, {9, 0, 0, 0});                 // difficulty 9
  patched(5, {7, 0, 0, 0});                 // game mode 7
  patched(9, {5, 0, 0, 0});                 // five competitors
  patched(29, {0xFF, 0xFF, 0xFF, 0x7F});    // a huge freelance count
  // The body ends with two 32-bit numbers, so the risk event starts 8 bytes before the end and the
  // risk state 4.
  patched(good.size() - 8, {15, 0, 0, 0});  // risk event 15
  patched(good.size() - 4, {4, 0, 0, 0});   // risk state 4
  std::vector<uint8_t> longer = good;
  // A complete body with one byte to spare must fail too: reading has to stop exactly at the end.
  longer.push_back(0);
  bad.push_back(longer);

  // The index in the trace names the case: 0 to 6 are the cuts, 7 to 12 the patched fields and 13
  // the longer body. The same game runs through all of them, so damage from one case would show in
  // the next.
  for (size_t i = 0; i < bad.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "bad body " << i);
    SSaveReader reader(bad[i]);
    EXPECT_FALSE(ReadSavedGame(reader));
    // The pointer must be the same, so a rebuilt game with equal contents would not pass.
    EXPECT_EQ(gGame, game);
    EXPECT_EQ(game->turn, turn);
    EXPECT_EQ(gGameMode, 2u);
    EXPECT_EQ(gDifficulty, 3u);
    EXPECT_EQ(gRiskEventIndex, 4u);
    EXPECT_TRUE(Body(*game) == good);
  }
}
