// The public relations screen: its three modes, the act's price and chance, an act started and paid once,
// the animation leading back, and the cheat dialog's codes and hot key.
#include "screens/management/public_relations_screen.h"

#include <gtest/gtest.h>

#include "engine/frame_animation.h"
#include "engine/text_entry.h"
#include "model/award.h"
#include "model/cheat_codes.h"
#include "model/company.h"
#include "model/lawsuit.h"
#include "model/shop_item.h"
#include "model/staff_member.h"
#include "model/subversive_action.h"
#include "screens/management/cheat_dialog.h"
#include "tests/support/screen_fixture.h"

namespace {
using Layout = SPublicRelationsScreen::Layout;

// Each test starts with ample cash and no ban, so the room opens in its main mode unless the test
// itself sets up a running act or a ban.
class PublicRelationsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game = NewGame();
    player = game->player;
    player->money = 100000;
    player->subversionBanWeeks = 0;
  }
  SPublicRelationsScreen* ShowRoom() { return static_cast<SPublicRelationsScreen*>(Show(SDestination::PublicRelations)); }
  SGame* game = nullptr;
  SCompany* player = nullptr;
};

// A running act outranks a ban: the last row has both, with 3 weeks of ban left, and still expects
// the running box.
TEST_F(PublicRelationsTest, ModeIsTheRunningActFirstThenTheBan) {
  struct Case {
    bool running;
    uint32_t ban;
    SPublicRelationsScreen::SMode mode;
  };
  const Case cases[] = {{false, 0, SPublicRelationsScreen::SMode::kMain},
                        {false, 2, SPublicRelationsScreen::SMode::kBanBox},
                        {true, 0, SPublicRelationsScreen::SMode::kRunningBox},
                        {true, 3, SPublicRelationsScreen::SMode::kRunningBox}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.running << " " << c.ban);
    // The cases share one game, so sabotage left running by an earlier row has to be stopped first
    // or it would hide the ban box.
    for (SSubversiveAction* action : player->sabotageActions) action->running = 0;
    player->sabotageActions[2]->running = c.running ? 1 : 0;
    // The running box prints the target's name, so the target is set before the room is shown. In
    // the rows that are not running it must make no difference.
    player->sabotageActions[2]->target = game->Company(1);
    player->subversionBanWeeks = c.ban;
    SPublicRelationsScreen* room = ShowRoom();
    EXPECT_EQ(room->mode(), c.mode);
    if (c.mode == SPublicRelationsScreen::SMode::kBanBox) EXPECT_TRUE(FrameShows("for 2 week(s)."));
    if (c.mode == SPublicRelationsScreen::SMode::kRunningBox)
      EXPECT_TRUE(FrameShows(player->sabotageActions[2]->name + " is currently being carried out against " +
                             game->Company(1)->name));
  }
}

TEST_F(PublicRelationsTest, CancelStopsTheActWithoutRefund) {
  // The act is started on the model directly, so the room opens straight into the running box that
  // holds the cancel button.
  SSubversiveAction* act = player->espionageActions[1];
  ASSERT_EQ(act->Start(game->Company(0)), SActionResult::kDone);
  // Read after Start has taken the price, so an equal balance after the cancel means that nothing
  // was refunded and nothing more was charged.
  const float money = player->money;
  ShowRoom();
  ClickRect(Layout::kBoxCancel);
  EXPECT_FALSE(act->running);
  EXPECT_EQ(act->target, nullptr);
  EXPECT_EQ(game->lastSubversiveAction, nullptr);
  EXPECT_EQ(player->money, money);
}

TEST_F(PublicRelationsTest, AnActIsPaidOnceAndItsAnimationLeadsBack) {
  SPublicRelationsScreen* room = ShowRoom();
  SSubversiveAction* act = player->espionageActions[0];
  // The cost is held in thousands of dollars: a cost of 20 would need 20,000. Paying exactly that
  // must be allowed and must leave a balance of 0.
  player->money = act->cost * 1000.0f;  // exactly enough
  ClickRect(Layout::kCompetitors[2]);
  EXPECT_EQ(room->selectedCompetitor, 2);
  ClickRect(Layout::kConfirm);
  ASSERT_TRUE(act->running);
  EXPECT_EQ(act->target, game->Company(2));
  EXPECT_EQ(player->money, 0);
  EXPECT_TRUE(room->ActStarted());
  // A second confirm, another row or another target during the animation changes nothing.
  player->money = 100000;
  // With the money topped up again, a lack of cash cannot be the reason why the second confirm
  // charges nothing.
  ClickRect(Layout::ActRow(1));
  ClickRect(Layout::kCompetitors[3]);
  ClickRect(Layout::kConfirm);
  EXPECT_EQ(player->money, 100000);
  EXPECT_EQ(room->selectedAct[0], 0);
  EXPECT_EQ(room->selectedCompetitor, 2);
  // The act plays for about 4.2 s, then the screen leaves.
  Frames(300);
  // The room is looked for by its address alone, and nothing is read through the pointer once the
  // screen may have gone.
  const std::vector<SNode*> queued = Queued();
  EXPECT_EQ(std::find(queued.begin(), queued.end(), room), queued.end());
}

TEST_F(PublicRelationsTest, TooLittleMoneyGreysTheConfirm) {
  ShowRoom();
  // One dollar short of the price. The balance drops after the room has opened, so the confirm has
  // to go by the money held now and not by what it saw on opening.
  player->money = player->espionageActions[0]->cost * 1000.0f - 1;
  ClickRect(Layout::kConfirm);
  EXPECT_FALSE(player->espionageActions[0]->running);
}

// Index 0 of selectedAct belongs to espionage and index 1 to sabotage, while one
// selectedCompetitor serves both tabs.
TEST_F(PublicRelationsTest, TabsKeepTheirOwnActAndShareTheTarget) {
  SPublicRelationsScreen* room = ShowRoom();
  ClickRect(Layout::ActRow(4));
  ClickRect(Layout::kCompetitors[1]);
  ClickRect(Layout::kSabotageTab);
  EXPECT_EQ(room->screenId, SPublicRelationsScreen::kSabotageScreenId);
  // Row 4 was picked on the espionage tab, yet sabotage still stands on its own first row.
  EXPECT_EQ(room->selectedAct[1], 0);
  EXPECT_NE(room->PunishmentText().find("without Sabotage."), std::string::npos);
  ClickRect(Layout::ActRow(2));
  ClickRect(Layout::kEspionageTab);
  EXPECT_EQ(room->selectedAct[0], 4);
  EXPECT_EQ(room->selectedAct[1], 2);
  EXPECT_EQ(room->selectedCompetitor, 1);
  const SSubversiveAction* act = player->espionageActions[4];
  // The fine is held in hundreds of dollars and printed without a thousands separator: a fine of
  // 25 would read $2500.
  EXPECT_EQ(room->PunishmentText(), "$" + std::to_string(act->fine * 100) + " fine, " +
                                        std::to_string(act->banWeeks) + " turn(s) without Espionage.");
  EXPECT_EQ(room->DescriptionText(), act->description);
}

TEST_F(PublicRelationsTest, ChancesAreHeldWithinFiveAndNinetyFive) {
  player->subversionBonus = 500;
  ShowRoom();
  EXPECT_TRUE(FrameShows("95%"));
  // The bonus changes while the room is open, so the chance shown must be worked out again and not
  // kept from the opening.
  player->subversionBonus = -500;
  EXPECT_TRUE(FrameShows("5%"));
  // The text 5% is also the tail of 95%, so the upper bound must be seen to be gone before the
  // lower one counts as shown.
  EXPECT_FALSE(FrameShows("95%"));
}

// The cheat codes.
class CheatTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game = NewGame();
    gCheatUsed = 0;
  }
  SGame* game = nullptr;
};

// Case is ignored but nothing is trimmed: a space at either end, a missing last letter or an empty
// entry fails, and a failed code leaves both the money and the cheat mark alone.
TEST_F(CheatTest, CodesMatchWholeInAnyCase) {
  struct Case {
    const char* typed;
    bool matches;
  };
  const Case cases[] = {{"ZOPP'IN MAWK", true},  {"zopp'in mawk", true}, {"Zopp'In MaWk", true},
                        {" ZOPP'IN MAWK", false}, {"ZOPP'IN MAWK ", false}, {"ZOPP'IN MAW", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // An earlier match leaves the mark at 1, which would make a failing row look as if it had set
    // it.
    gCheatUsed = 0;
    const float money = game->player->money;
    EXPECT_EQ(ApplyCheatCode(*game, c.typed), c.matches);
    EXPECT_EQ(game->player->money, money + (c.matches ? 100000.0f : 0.0f));
    EXPECT_EQ(gCheatUsed, c.matches ? 1 : 0);
  }
}

TEST_F(CheatTest, EffectsOnThePaper) {
  SCompany* player = game->player;
  const size_t leads = player->leads.size();
  const size_t suits = player->openLawsuits.size();
  ASSERT_TRUE(ApplyCheatCode(*game, "GLOMBER FRAXIMOUTH"));
  EXPECT_EQ(player->leads.size(), leads);  // the stories lend their headlines, and are gone
  ASSERT_EQ(player->openLawsuits.size(), suits + 20);
  // The days run down with the turn within a cycle of six: turn 0 gives 5, turn 5 gives 0 and turn
  // 6 gives 5 again. The cast keeps the subtraction signed.
  EXPECT_EQ(player->openLawsuits.back()->daysToCourt, 5 - static_cast<int>(game->turn % 6));

  const size_t reporters = player->reporters.size();
  ASSERT_TRUE(ApplyCheatCode(*game, "MOXEL DRIBB"));
  ASSERT_EQ(player->reporters.size(), reporters + 1);
  const SStaffMember* star = player->reporters.back();
  EXPECT_EQ(star->mainSkill, 10);
  EXPECT_EQ(star->skillD, 10);
  EXPECT_EQ(star->pay, 100);
  EXPECT_EQ(star->owner, player);

  // An award at its top level stays there; the game is still marked.
  SAward* espionage = player->awards[5];
  espionage->level = 3;
  // The codes applied above have already set the mark, so it is cleared to show that a code with
  // no effect on the award still sets it.
  gCheatUsed = 0;
  ASSERT_TRUE(ApplyCheatCode(*game, "funk zimbrolt"));
  EXPECT_EQ(espionage->level, 3u);
  EXPECT_EQ(gCheatUsed, 1);
  // Below the top, one use raises the award by a single level, here from 1 to 2.
  espionage->level = 1;
  ApplyCheatCode(*game, "FUNK ZIMBROLT");
  EXPECT_EQ(espionage->level, 2u);

  ASSERT_TRUE(ApplyCheatCode(*game, "SLOMPERT OX KLUDE"));
  EXPECT_EQ(player->sizeLevel, 5u);
  EXPECT_EQ(player->pages, 10);
  for (const SShopItem* item : player->shopItems) EXPECT_TRUE(item->bought);
}

// The first row meets every condition, and each later row breaks just one: office not shown,
// tutorial mode, or input already captured.
TEST_F(CheatTest, HotKeyOpensTheBoxOnlyWhereTheGameAllowsIt) {
  struct Case {
    uint8_t officeShown;
    uint32_t mode;
    uint8_t capture;
    bool opens;
  };
  const Case cases[] = {{1, kModeFreePlay, 0, true},
                        {0, kModeFreePlay, 0, false},
                        {1, kModeTutorial, 0, false},
                        {1, kModeFreePlay, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.officeShown) << " " << c.mode << " " << int(c.capture));
    // A screen that ends with its box up gives the capture back, so the queue is emptied before
    // the case sets its own globals.
    ClearQueue();
    Frame();
    gOfficeShown = c.officeShown;
    gGameMode = c.mode;
    gModalCapture = c.capture;
    shell_->backend.input.KeyDown(kScanLeftCtrl);
    Key(kScanC);
    shell_->backend.input.KeyUp(kScanLeftCtrl);
    Frame();
    EXPECT_EQ(QueuedAs<SCheatDialog>() != nullptr, c.opens);
    if (SCheatDialog* box = QueuedAs<SCheatDialog>()) {
      // A second hot key opens no second box.
      shell_->backend.input.KeyDown(kScanLeftCtrl);
      Key(kScanC);
      shell_->backend.input.KeyUp(kScanLeftCtrl);
      int boxes = 0;
      // Boxes are counted because finding one in the queue would not tell a single box from two.
      for (SNode* node : Queued()) boxes += dynamic_cast<SCheatDialog*>(node) != nullptr;
      EXPECT_EQ(boxes, 1);
      box->leaving = 1;
      Frames(2);
      EXPECT_EQ(gCheatDialogOpen, 0);
    }
    // These globals outlive the case, so they are put back before the next row or test can inherit
    // them.
    gGameMode = kModeFreePlay;
    gOfficeShown = 0;
    gModalCapture = 0;
  }
}

TEST_F(CheatTest, TypedCodeWithKeypadEnter) {
  gOfficeShown = 1;
  // The dialog is built without the hot key, so the test itself must mark it as lying over a
  // screen, queue it and start it before typing.
  auto* box = static_cast<SCheatDialog*>(MakeScreen(SDestination::CheatDialog));
  box->flags |= OverScreen;
  gScreenQueue->AddChild(box);
  box->Start();
  Frame();
  const float money = game->player->money;
  Type("drun'ka velt");
  EXPECT_STREQ(box->Entry()->text, "drun'ka velt");
  Key(kScanKeypadEnter);
  EXPECT_TRUE(box->accepted);
  EXPECT_EQ(game->player->money, money + 1000000.0f);
  // Accepting a code also closes the dialog's hold on the game: both the open flag and the capture
  // are released without a separate close.
  EXPECT_EQ(gCheatDialogOpen, 0);
  EXPECT_EQ(gModalCapture, 0);
  gOfficeShown = 0;
}

}  // namespace
