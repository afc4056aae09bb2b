// The paper assembly screen: the row buttons place and remove stories, a photo chosen in the panel moves
// its story, Auto and Reset, spreads by the paper's size, the price buttons, paging and sorting, and the
// Publish button with its confirmation box.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/options.h"
#include "model/company.h"
#include "model/issue.h"
#include "model/lead.h"
#include "screens/newsroom/investigation_screen.h"
#include "screens/newsroom/lead_details_screen.h"
#include "screens/newsroom/newsstand_screen.h"
#include "screens/newsroom/paper_assembly_screen.h"
#include "tests/support/screen_fixture.h"

namespace {

using L = SPaperAssemblyScreen::Layout;

// A test first brings the game to its publishing step and then shows the screen, because showing
// it sorts the player's leads. Issue and LeadAt look through the current game on each call, so
// they follow a new game, and an index into the leads means a row of the list only once the screen
// has sorted it.
class PaperAssemblyTest : public ScreenTest {
 protected:
  // A game at its publishing step, with the given page count for the week's issue.
  SGame* GameAtPublishing(int pages = 2) {
    SGame* game = NewGame();
    // The page count is set before the turns run, so it is in place when the publishing step is
    // reached.
    game->player->pages = static_cast<uint8_t>(pages);
    while (!game->publishingDue) game->AdvanceTurn();
    return game;
  }
  SPaperAssemblyScreen* ShowAssembly() {
    auto* screen = new SPaperAssemblyScreen;
    Show(screen);
    return screen;
  }
  // The last argument picks the right mouse button, which the price buttons answer with a larger
  // step.
  void RightClickRect(const SRect& rect) { shell_->Click(CentreX(rect), CentreY(rect), 1); }
  SIssue* Issue() { return GetGame()->player->currentIssue; }
  // With at(), an index past the list throws instead of reading beyond its end.
  SLead* LeadAt(size_t i) { return GetGame()->player->leads.at(i); }
};

TEST_F(PaperAssemblyTest, RowButtonsPlaceAndRemoveTheirLeadsStory) {
  GameAtPublishing(2);
  ASSERT_GE(GetGame()->player->leads.size(), 5u);
  ShowAssembly();
  // Two pages have four slots, so the fifth click finds the issue full and must leave its lead
  // unplaced.
  for (int r = 0; r < 5; ++r) ClickRect(L::PlaceButton(r));
  for (int slot = 0; slot < 4; ++slot) ASSERT_NE(Issue()->stories[slot], nullptr) << slot;
  EXPECT_TRUE(LeadAt(3)->placed);
  EXPECT_FALSE(LeadAt(4)->placed) << "a full issue takes no fifth story";

  // The same button removes a story that is already placed. The other stories keep their slots,
  // which leaves a gap at slot 1 for the next placement.
  ClickRect(L::PlaceButton(1));
  EXPECT_FALSE(LeadAt(1)->placed);
  EXPECT_EQ(Issue()->stories[1], nullptr);
  EXPECT_NE(Issue()->stories[0], nullptr);
  ClickRect(L::PlaceButton(4));
  EXPECT_TRUE(LeadAt(4)->placed);
  EXPECT_EQ(Issue()->FindStory(LeadAt(4)), 1) << "the freed slot is filled first";
}

TEST_F(PaperAssemblyTest, ChoosingAnotherPhotoMovesThePlacedStoryToTheFirstEmptySlot) {
  GameAtPublishing(2);
  auto* screen = ShowAssembly();  // sorts the list
  // The lead is picked after the sort, so index 2 is also row 2 on the screen.
  SLead* lead = LeadAt(2);
  lead->photos.push_back(std::make_shared<SPhoto>());
  lead->photos.back()->ratingA = 3;
  for (int r = 0; r < 3; ++r) ClickRect(L::PlaceButton(r));
  // The three stories sit in slots 0, 1 and 2; taking out row 1 frees slot 1. Choosing a photo for
  // row 2 then takes its story out of slot 2 and places it again in the first gap, slot 1.
  ClickRect(L::PlaceButton(1));
  ClickRect(L::RowRect(2));
  ASSERT_EQ(screen->selectedLead, lead);
  const int newPhoto = static_cast<int>(lead->photos.size()) - 1;
  ClickRect(L::kPanelPhotos[newPhoto]);
  EXPECT_EQ(lead->selectedPhoto, newPhoto);
  EXPECT_EQ(Issue()->FindStory(lead), 1);
  EXPECT_EQ(Issue()->stories[2], nullptr);
  // The placed story keeps its own photo index, which has to agree with the one on the lead.
  EXPECT_EQ(Issue()->stories[1]->selectedPhoto, newPhoto);
}

TEST_F(PaperAssemblyTest, AutoFillsWhatFitsAndResetEmptiesWithoutAsking) {
  GameAtPublishing(2);
  for (SLead* lead : GetGame()->player->leads) lead->ratingA = 2;
  ShowAssembly();
  ClickRect(L::kAuto);
  for (int slot = 0; slot < 4; ++slot) EXPECT_NE(Issue()->stories[slot], nullptr);
  ClickRect(L::kReset);
  // No capture means that no question box was opened.
  EXPECT_EQ(gModalCapture, 0);
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(Issue()->stories[slot], nullptr);
  // A placement is held twice, as a story in the issue and as a flag on the lead; Reset has to
  // clear both, or a row would still count as placed.
  for (SLead* lead : GetGame()->player->leads) EXPECT_FALSE(lead->placed);
}

TEST_F(PaperAssemblyTest, SpreadsFollowThePapersPages) {
  struct Case {
    int pages;
    int click;
    uint32_t spread;
  } const cases[] = {{2, 1, 0}, {2, 4, 0}, {6, 2, 2}, {6, 3, 0}, {10, 4, 4}};
  // A spread can be opened while its number is below half the page count: 6 pages allow spread 2
  // but not 3, and 10 pages allow spread 4. A click on a spread beyond that leaves the screen on
  // spread 0.
  for (const Case& c : cases) {
    GameAtPublishing(c.pages);
    auto* screen = ShowAssembly();
    ClickRect(L::SpreadButton(c.click));
    EXPECT_EQ(screen->spread, c.spread) << c.pages << " pages, spread " << c.click;
  }
}

TEST_F(PaperAssemblyTest, PriceButtonsStepTheCoverPriceWithinItsRange) {
  struct Case {
    float start;
    bool up;
    // Button 0 is a left click and steps by 0.1, button 1 a right click and steps by 0.5. The
    // result stays within 1 and 10: 9.95 up gives 10, and 1.2 down by 0.5 gives 1. A damaged start
    // is repaired before the step: NaN counts as 2.0 and ends at 2.1, and 25 counts as 10 and ends
    // at 9.9.
    int button;
    float expected;
  } const cases[] = {
      {9.95f, true, 0, 10.0f}, {10.0f, true, 1, 10.0f}, {1.2f, false, 1, 1.0f},
      {1.0f, false, 0, 1.0f},  {2.0f, true, 1, 2.5f},   {std::numeric_limits<float>::quiet_NaN(), true, 0, 2.1f},
      {25.0f, false, 0, 9.9f},
  };
  for (const Case& c : cases) {
    GameAtPublishing(2);
    GetGame()->player->price = c.start;
    ShowAssembly();
    const SRect& rect = c.up ? L::kPriceUp : L::kPriceDown;
    if (c.button == 0) ClickRect(rect);
    else RightClickRect(rect);
    // Steps of 0.1 have no exact float value, so the prices are compared with a small tolerance.
    EXPECT_NEAR(GetGame()->player->price, c.expected, 1e-4) << c.start;
  }
}

TEST_F(PaperAssemblyTest, APressedPriceButtonNeverStaysUpOnANewScreen) {
  GameAtPublishing(2);
  // The pressed state lives in globals that outlast the screen, so a press cut short by leaving
  // would otherwise carry over.
  gPriceUpPressed = 1;
  gPriceUpPressTime = 120.0f;
  ShowAssembly();
  EXPECT_EQ(gPriceUpPressed, 0);
  ClickRect(L::kPriceDown);
  EXPECT_EQ(gPriceDownPressed, 1);
  Frames(30);  // half a second at three times real time
  EXPECT_EQ(gPriceDownPressed, 0);
}

TEST_F(PaperAssemblyTest, FourteenLeadsMakeTwoPagesAndSortingTogglesItsDirection) {
  SGame* game = GameAtPublishing(2);
  // The screen sorts this same vector in place, so after showing it the reference gives the leads
  // in list order.
  std::vector<SLead*>& leads = game->player->leads;
  while (leads.size() < 14) leads.push_back(new SLead());
  while (leads.size() > 14) {
    delete leads.back();
    leads.pop_back();
  }
  // Distinct truth values make the sorted order predictable, and with the photos gone the chosen
  // photo has to be -1 so that it points at none.
  for (size_t i = 0; i < leads.size(); ++i) {
    leads[i]->truth = static_cast<int32_t>(i);
    leads[i]->photos.clear();
    leads[i]->selectedPhoto = -1;
  }
  auto* screen = ShowAssembly();
  EXPECT_EQ(leads.front()->truth, 13) << "the list starts sorted by truth, highest first";
  EXPECT_TRUE(FrameShows("Page 1 of 2"));
  ClickRect(L::kPageForward);
  EXPECT_EQ(screen->listPage, 1u);
  // A page holds 11 rows, so 14 leads fill one page and leave 3 on the next, which starts at index
  // 11.
  EXPECT_EQ(screen->selectedLead, leads[11]);
  EXPECT_EQ(screen->selectedRow, 0u);
  ClickRect(L::kPageForward);
  EXPECT_EQ(screen->listPage, 1u) << "no page past the last";
  EXPECT_TRUE(FrameShows("Page 2 of 2"));

  // The list is already sorted this way, yet the first click on the button keeps the direction;
  // only the second one turns it round.
  ClickRect(L::kSortButtons[6]);  // truth: highest first
  EXPECT_EQ(leads.front()->truth, 13);
  ClickRect(L::kSortButtons[6]);  // again: lowest first
  EXPECT_EQ(leads.front()->truth, 0);
  // The selection keeps its place, not its lead: index 11 held truth 2 in the falling order and
  // holds truth 11 in the rising one.
  EXPECT_EQ(screen->selectedLead, leads[11]) << "the first lead of the page stays on";
}

TEST_F(PaperAssemblyTest, TheSelectionSurvivesAVisitElsewhereButNotAnotherGame) {
  SGame* game = GameAtPublishing(2);
  std::vector<SLead*>& leads = game->player->leads;
  while (leads.size() < 25) leads.push_back(new SLead());
  auto* screen = ShowAssembly();
  ClickRect(L::kPageForward);
  ClickRect(L::kPageForward);
  ClickRect(L::RowRect(2));
  SLead* chosen = screen->selectedLead;
  // Page 2, row 2 is index 2 x 11 + 2 = 24, the last of the 25 leads.
  ASSERT_EQ(chosen, leads[24]);
  screen = ShowAssembly();  // the old screen ends, as it does for the lead details
  EXPECT_EQ(screen->listPage, 2u);
  EXPECT_EQ(screen->selectedRow, 2u);
  EXPECT_EQ(screen->selectedLead, chosen);

  GameAtPublishing(2);  // a new game: whatever sits at the old address is not the lead
  // The page and row are forgotten along with the lead, since they describe a list that is gone.
  screen = ShowAssembly();
  EXPECT_EQ(screen->listPage, 0u);
  EXPECT_EQ(screen->selectedRow, 0u);
  EXPECT_EQ(screen->selectedLead, GetGame()->player->leads.front());
}

TEST_F(PaperAssemblyTest, DetailsAndBackKeepTheSelectedLead) {
  SGame* game = GameAtPublishing(2);
  std::vector<SLead*>& leads = game->player->leads;
  while (leads.size() < 14) leads.push_back(new SLead());
  auto* screen = ShowAssembly();
  ClickRect(L::kPageForward);
  ClickRect(L::RowRect(1));
  SLead* chosen = screen->selectedLead;
  ClickRect(L::kDetails);
  // A screen that was asked for starts on the next frame, so one frame has to pass before the head
  // of the queue is the new screen.
  Frame();
  ASSERT_NE(HeadAs<SLeadDetailsNoHudScreen>(), nullptr);
  ClickRect(SLeadDetailsBase::Layout::kDone);
  Frame();
  // Coming back builds a new assembly screen, so the pointer is fetched again; the old one belongs
  // to a screen that has ended.
  screen = HeadAs<SPaperAssemblyScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->selectedLead, chosen);
  EXPECT_EQ(screen->listPage, 1u);
  EXPECT_EQ(screen->selectedRow, 1u);
}

TEST_F(PaperAssemblyTest, PublishAtOnceOrThroughItsBox) {
  SOptions* options = GetOptions();
  // Without the box: one click publishes and the newsstand follows.
  GameAtPublishing(2);
  options->switches[kSwitchConfirmPublish] = 0;
  ShowAssembly();
  // The lead the investigation remembers may be deleted by the week's end.
  gInvestigationLastLead = LeadAt(0);
  gInvestigationLastGame = GetGame()->serial;
  ClickRect(L::kPublish);
  Frame();
  EXPECT_FALSE(GetGame()->publishingDue);
  EXPECT_NE(HeadAs<SNewsstandScreen>(), nullptr);
  // Both remembered leads must be null after publishing, or a later screen could follow a pointer
  // to a deleted lead.
  EXPECT_EQ(gAssemblyLastLead, nullptr);
  EXPECT_EQ(gInvestigationLastLead, nullptr);

  // With the box: No changes nothing; the tick square flips the switch and writes the options each time.
  SGame* game = GameAtPublishing(2);
  options->switches[kSwitchConfirmPublish] = 1;
  const float money = game->player->money;
  const float price = game->player->price;
  auto* screen = ShowAssembly();
  ClickRect(L::PlaceButton(0));
  ClickRect(L::kPublish);
  ASSERT_TRUE(screen->PublishBoxOpen());
  EXPECT_EQ(gModalCapture, 1);
  ClickRect(L::PlaceButton(1));
  EXPECT_FALSE(LeadAt(1)->placed) << "the list ignores clicks under the box";
  ClickRect(L::kBoxNo);
  EXPECT_FALSE(screen->PublishBoxOpen());
  EXPECT_EQ(gModalCapture, 0);
  EXPECT_TRUE(game->publishingDue);
  EXPECT_EQ(game->player->money, money);
  EXPECT_EQ(game->player->price, price);
  EXPECT_NE(Issue()->stories[0], nullptr);
  // Answering No also drops the selection, so code that runs after the box has closed must cope
  // with no selected lead.
  EXPECT_EQ(screen->selectedLead, nullptr);

  ClickRect(L::kPublish);
  const std::string file = options->optionsPath;
  // The file is removed before each click on the tick, so finding it afterwards proves that this
  // click wrote it.
  std::filesystem::remove(file);
  ClickRect(L::kBoxDontAsk);
  EXPECT_EQ(options->switches[kSwitchConfirmPublish], 0);
  EXPECT_TRUE(std::filesystem::exists(file));
  std::filesystem::remove(file);
  ClickRect(L::kBoxDontAsk);
  EXPECT_EQ(options->switches[kSwitchConfirmPublish], 1);
  EXPECT_TRUE(std::filesystem::exists(file));
  ClickRect(L::kBoxYes);
  Frame();
  EXPECT_FALSE(game->publishingDue);
  EXPECT_NE(HeadAs<SNewsstandScreen>(), nullptr);
}

TEST_F(PaperAssemblyTest, ThePublishBoxOpenedAgainHoldsNoMorePictures) {
  GameAtPublishing(2);
  GetOptions()->switches[kSwitchConfirmPublish] = 1;
  auto* screen = ShowAssembly();
  ClickRect(L::kPublish);
  ClickRect(L::kBoxNo);
  // The count is taken after one full opening and closing, because the first opening may load
  // pictures that stay held. Later rounds have to come back to the same number.
  const long held = BitmapReferences();
  for (int i = 0; i < 5; ++i) {
    ClickRect(L::kPublish);
    ASSERT_TRUE(screen->PublishBoxOpen());
    ClickRect(L::kBoxNo);
  }
  EXPECT_EQ(BitmapReferences(), held) << "the box's tick is moved, never made twice";
}

TEST_F(PaperAssemblyTest, NothingIsPublishedWhenNoPublishingIsDue) {
  SGame* game = NewGame();
  PlayWeeks(1);
  ASSERT_FALSE(game->publishingDue);
  // With the box switched off a click would publish at once, so only the check for a due
  // publishing step can stop it here.
  GetOptions()->switches[kSwitchConfirmPublish] = 0;
  const uint32_t turn = game->turn;
  auto* screen = ShowAssembly();
  ClickRect(L::kPublish);
  Frame();
  EXPECT_EQ(game->turn, turn);
  EXPECT_EQ(Head(), screen);
}

}  // namespace
