// The office: where each room leads, the rollover of a room, the room tooltips, the notices that hold the
// rooms and the HUD, and the risk event's answers with their effect applied once across saving and loading.
#include <gtest/gtest.h>

#include "engine/frame_animation.h"
#include "engine/options.h"
#include "model/company.h"
#include "model/risk_event.h"
#include "model/save_game.h"
#include "screens/newsroom/office_screen.h"
#include "tests/support/screen_fixture.h"

namespace {

using SLayout = SOfficeScreen::Layout;

// A screen standing in for a room's target, so a test sees where a click led.
class SMarkerScreen : public SScreen {
 public:
  explicit SMarkerScreen(SDestination d) : destination(d) {}
  SDestination destination;
};

template <int D>
SScreen* MakeMarker(int) {
  return new SMarkerScreen(static_cast<SDestination>(D));
}

constexpr SScreenMaker kMarkerMakers[] = {
    MakeMarker<int(SDestination::Shop)>,          MakeMarker<int(SDestination::Staff)>,
    MakeMarker<int(SDestination::Legal)>,         MakeMarker<int(SDestination::Freelance)>,
    MakeMarker<int(SDestination::Reports)>,       MakeMarker<int(SDestination::PublicRelations)>,
    MakeMarker<int(SDestination::Investigation)>, MakeMarker<int(SDestination::Expansion)>,
    MakeMarker<int(SDestination::TrophyCase)>,    MakeMarker<int(SDestination::Archive)>,
};

class OfficeTest : public ScreenTest {
 public:
  void SetUp() override {
    ScreenTest::SetUp();
    game = NewGame();
    game->eventPending = 0;
    game->scenarioBriefingPending = 0;
    game->enterpriseBriefingPending = 0;
    ResetRiskEventGlobals();
  }
  void TearDown() override {
    for (SDestination d : SLayout::kRoomTargets) SetScreenMaker(d, nullptr);
    RegisterAllScreens();
    ResetRiskEventGlobals();
    ScreenTest::TearDown();
  }
  void UseMarkers() {
    for (int room = 0; room < kRoomCount; ++room) SetScreenMaker(SLayout::kRoomTargets[room], kMarkerMakers[room]);
  }
  SOfficeScreen* ShowOffice() {
    Show(SDestination::Office);
    return HeadAs<SOfficeScreen>();
  }
  // Opens risk event index with its question, as the turn cycle does.
  void PoseRiskEvent(int index) {
    GetGame()->eventPending = 1;
    GetGame()->weekEnded = 0;
    GetGame()->publishingDue = 0;
    gRiskEventIndex = uint32_t(index);
    gRiskEventState = 0;
    gRiskEventAnswered = 0;
    gRiskEventPicture = gRiskEvents[index].questionPicture;
  }
  // Writes the game and reads it back, as a save and a load do.
  static void SaveAndLoad() {
    SSaveWriter writer;
    WriteSavedGame(*GetGame(), writer);
    SSaveReader reader(writer.Data());
    ASSERT_TRUE(ReadSavedGame(reader));
  }
  static void NextDay() { GetGame()->AdvanceTurn(); }

  SGame* game = nullptr;
};

TEST_F(OfficeTest, EachRoomLeadsToItsScreen) {
  UseMarkers();
  for (int room = 0; room < kRoomCount; ++room) {
    SCOPED_TRACE(room);
    SOfficeScreen* office = ShowOffice();
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(gOfficeShown, 1);
    ClickRect(SLayout::kRoomRects[room]);
    EXPECT_TRUE(office->HasEnded());
    EXPECT_EQ(gOfficeShown, 0);
    auto* next = QueuedAs<SMarkerScreen>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->destination, SLayout::kRoomTargets[room]);
  }
}

TEST_F(OfficeTest, ARoomWithoutItsScreenKeepsThePlayerInTheOffice) {
  for (SDestination d : SLayout::kRoomTargets) SetScreenMaker(d, nullptr);
  SOfficeScreen* office = ShowOffice();
  ClickRect(SLayout::kRoomRects[kRoomShop]);
  Frame();
  EXPECT_FALSE(office->HasEnded());
  EXPECT_EQ(HeadAs<SOfficeScreen>(), office);
}

TEST_F(OfficeTest, NoticesHoldTheRoomsTheHudAndTheTooltips) {
  UseMarkers();
  struct Case {
    const char* what;
    void (*pose)(OfficeTest&);
    SRect close;
  };
  const Case cases[] = {
      {"risk question", [](OfficeTest& t) { t.PoseRiskEvent(7); }, SLayout::kEventNoRect},
      {"random event",
       [](OfficeTest& t) {
         t.game->eventPending = 1;
         t.game->publishingDue = 1;
       },
       SLayout::kEventOkRect},
      {"scenario briefing", [](OfficeTest& t) { t.game->scenarioBriefingPending = 1; }, SLayout::kBriefingCloseRect},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.pose(*this);
    SOfficeScreen* office = ShowOffice();
    const SRect room = SLayout::kRoomRects[kRoomInvestigation];
    MoveMouse(CentreX(room), CentreY(room));
    Frames(80);
    EXPECT_FALSE(FrameShows("Investigate leads"));
    EXPECT_EQ(office->roomStates[kRoomInvestigation], kRolloverIdle);
    ClickRect(room);
    ClickRect(SHudLayout::kButtons[kHudStaff].rect);
    EXPECT_FALSE(office->HasEnded());
    // Closing the notice gives the rooms back at once.
    ClickRect(c.close);
    EXPECT_EQ(game->eventPending | game->scenarioBriefingPending, 0);
    ClickRect(room);
    EXPECT_TRUE(office->HasEnded());
    game->publishingDue = 0;
  }
}

TEST_F(OfficeTest, TheEndTurnBoxHoldsItsCaptureAndReopensWithoutHoldingMorePictures) {
  UseMarkers();
  GetOptions()->switches[kSwitchEndTurn] = 1;
  SOfficeScreen* office = ShowOffice();
  ClickRect(SHudLayout::kButtons[kHudNextTurn].rect);
  ClickRect(office->box.noRect);
  const long held = BitmapReferences();
  for (int i = 0; i < 10; ++i) {
    ClickRect(SHudLayout::kButtons[kHudNextTurn].rect);
    ASSERT_EQ(office->hud.endTurnBoxOpen, 1);
    ClickRect(office->box.noRect);
  }
  EXPECT_EQ(BitmapReferences(), held) << "each opening gives the box's old pictures back";

  // A node started under the open box (a rollover that waited in the queue) clears the capture; the office
  // takes it back before its rooms can react.
  const uint32_t turn = game->turn;
  ClickRect(SHudLayout::kButtons[kHudNextTurn].rect);
  ASSERT_EQ(office->hud.endTurnBoxOpen, 1);
  gModalCapture = 0;
  ClickRect(SLayout::kRoomRects[kRoomShop]);
  EXPECT_FALSE(office->HasEnded());
  EXPECT_EQ(gModalCapture, 1);
  ClickRect(office->box.noRect);
  EXPECT_EQ(game->turn, turn);
  EXPECT_EQ(gModalCapture, 0);
}

TEST_F(OfficeTest, RoomTooltipShowsAfterARestButNotOverTheCheatDialog) {
  ShowOffice();
  const SRect room = SLayout::kRoomRects[kRoomArchive];
  MoveMouse(CentreX(room), CentreY(room));
  Frames(80);
  EXPECT_TRUE(FrameShows(" View old issues of your tabloid "));
  gCheatDialogOpen = 1;
  EXPECT_FALSE(FrameShows("View old issues"));
  gCheatDialogOpen = 0;
}

TEST_F(OfficeTest, RolloverEntersHoldsAndLeaves) {
  SOfficeScreen* office = ShowOffice();
  const SRect room = SLayout::kRoomRects[kRoomLegal];
  const SRect away = SLayout::kRoomRects[kRoomShop];
  // Leaving during the enter animation cuts it off: back to idle without an exit animation.
  MoveMouse(CentreX(room), CentreY(room));
  Frame();
  EXPECT_EQ(office->roomStates[kRoomLegal], kRolloverEntering);
  MoveMouse(5, 100);
  Frames(2);
  EXPECT_EQ(office->roomStates[kRoomLegal], kRolloverIdle);
  EXPECT_EQ(office->firstChild, nullptr);
  // Staying past the enter animation holds the looping frame; leaving plays the exit and ends at idle.
  MoveMouse(CentreX(room), CentreY(room));
  Frames(40);
  EXPECT_EQ(office->roomStates[kRoomLegal], kRolloverHolding);
  MoveMouse(5, 100);
  Frame();
  EXPECT_EQ(office->roomStates[kRoomLegal], kRolloverExiting);
  Frames(40);
  EXPECT_EQ(office->roomStates[kRoomLegal], kRolloverIdle);
  // Two rooms crossed quickly queue their animations: only the first one runs.
  MoveMouse(CentreX(room), CentreY(room));
  Frame();
  MoveMouse(CentreX(away), CentreY(away));
  Frame();
  int started = 0;
  for (SNode* child = office->firstChild; child; child = child->next)
    if (child->Has(Started)) ++started;
  EXPECT_LE(started, 1);
  // Ending the office ends its animations, which lower their rooms' states.
  ClearQueue();
  Frame();
}

TEST_F(OfficeTest, RiskAnswersSetTheStateAndTheOutcomeShowsTheNextDay) {
  struct Case {
    SRect click;
    bool yes;
  };
  for (const Case c : {Case{SLayout::kEventYesRect, true}, Case{SLayout::kEventNoRect, false}}) {
    SCOPED_TRACE(c.yes);
    PoseRiskEvent(4);
    ShowOffice();
    EXPECT_TRUE(FrameShows("massive tax error"));
    ClickRect(c.click);
    EXPECT_EQ(GetGame()->eventPending, 0);
    if (c.yes) {
      EXPECT_TRUE(gRiskEventState == 2 || gRiskEventState == 3);
    } else {
      EXPECT_EQ(gRiskEventState, 1u);
    }
    EXPECT_EQ(gRiskEventAnswered, 0) << "the outcome waits for a later office";
    NextDay();
    EXPECT_EQ(GetGame()->eventPending, 1);
    SOfficeScreen* office = ShowOffice();
    Frame();
    EXPECT_EQ(gRiskEventAnswered, 1);
    ClickRect(SLayout::kEventOkRect);
    EXPECT_EQ(gRiskEventState, 0u);
    EXPECT_EQ(gRiskEventAnswered, 0);
    EXPECT_EQ(GetGame()->eventPending, 0);
    EXPECT_FALSE(office->HasEnded());
  }
}

TEST_F(OfficeTest, ARiskOutcomeIsAppliedOnceWhereverTheGameIsSavedAndLoaded) {
  // Declining the penguins costs (size + 1) x 500, applied by the office that shows the outcome.
  enum Moment { kNone, kQuestion, kAnswered, kNextDay, kShown };
  for (Moment moment : {kNone, kQuestion, kAnswered, kNextDay, kShown}) {
    SCOPED_TRACE(int(moment));
    game = NewGame();
    game->eventPending = 0;
    PoseRiskEvent(6);
    const float cost = float((GetGame()->player->sizeLevel + 1) * 500);
    if (moment == kQuestion) SaveAndLoad();
    ShowOffice();
    ClickRect(SLayout::kEventNoRect);
    ASSERT_EQ(gRiskEventState, 1u);
    if (moment == kAnswered) SaveAndLoad();
    NextDay();
    if (moment == kNextDay) SaveAndLoad();
    const float before = GetGame()->player->money;
    ShowOffice();
    Frames(3);
    EXPECT_FLOAT_EQ(GetGame()->player->money, before - cost);
    ClickRect(SLayout::kEventOkRect);
    if (moment == kShown) SaveAndLoad();
    ShowOffice();
    Frames(3);
    EXPECT_FLOAT_EQ(GetGame()->player->money, before - cost);
    EXPECT_EQ(gRiskEventState, 0u);
  }
}

TEST_F(OfficeTest, EnterpriseGameOpensOnItsLevelBox) {
  game = NewGame(2, 2);
  ASSERT_EQ(game->enterpriseBriefingPending, 1);
  SOfficeScreen* office = ShowOffice();
  EXPECT_EQ(office->boxCloseRect.left, SLayout::kLevelOkRect.left);
  ClickRect(SLayout::kRoomRects[kRoomStaff]);
  EXPECT_FALSE(office->HasEnded());
  ClickRect(SLayout::kLevelOkRect);
  EXPECT_EQ(game->enterpriseBriefingPending, 0);
}

}  // namespace
