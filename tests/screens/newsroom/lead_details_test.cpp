// The lead details screen in its two forms: ids and ways back, the photo choice and discard, discarding the
// lead, the staff panels, the player-written story, and (without the HUD) the issue copy of a placed lead.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/options.h"
#include "model/company.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/lead_work.h"
#include "model/photo.h"
#include "model/player_stories.h"
#include "model/staff_member.h"
#include "screens/newsroom/investigation_screen.h"
#include "screens/newsroom/lead_card.h"
#include "screens/newsroom/lead_details_screen.h"
#include "tests/support/screen_fixture.h"

namespace {

using Layout = SLeadDetailsBase::Layout;

class LeadDetailsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game = NewGame();
    player = game->player;
    player->DeleteStaff();
    player->DeleteLeads();
    GetOptions()->switches[kSwitchEndTurn] = 0;
    if (!player->currentIssue) player->currentIssue = new SIssue(player->identity, 4, 2.0f);
  }
  void TearDown() override {
    GetUserContent().LoadFromBytes(nullptr, 0);
    ScreenTest::TearDown();
  }

  SLead* AddLead(int photos) {
    auto* lead = new SLead();
    lead->Generate(kPlayerIndex);
    lead->userStoryIndex = -1;
    lead->photos.clear();
    for (int i = 0; i < photos; ++i) {
      auto photo = std::make_shared<SPhoto>();
      photo->ratingA = i + 1;
      lead->photos.push_back(photo);
    }
    lead->selectedPhoto = photos > 0 ? 0 : -1;
    player->leads.push_back(lead);
    return lead;
  }
  SLeadDetailsBase* ShowDetails(SLead* lead, bool hud) {
    SLeadDetailsBase* screen = hud ? static_cast<SLeadDetailsBase*>(new SLeadDetailsScreen(lead))
                                   : static_cast<SLeadDetailsBase*>(new SLeadDetailsNoHudScreen(lead));
    Show(screen);
    return screen;
  }
  // A store of n player stories that share one headline; with own photos unless photoLeftToGame.
  void LoadStories(int n, bool photoLeftToGame) {
    std::vector<uint8_t> file(kStoryRecordSize * n, photoLeftToGame ? 0xFF : 0x00);
    for (int i = 0; i < n; ++i) {
      uint8_t* record = &file[kStoryRecordSize * i];
      std::memset(record, 0, kStoryTextSize);
      std::memcpy(record, "Same Headline", 13);
      std::memcpy(record + kStoryHeadlineSize, "A story of our own.", 19);
    }
    GetUserContent().LoadFromBytes(file.data(), file.size());
  }

  SGame* game = nullptr;
  SCompany* player = nullptr;
};

TEST_F(LeadDetailsTest, TheTwoFormsDifferInIdHudAndWayBack) {
  for (bool hud : {true, false}) {
    SCOPED_TRACE(hud);
    SLead* lead = AddLead(0);
    SLeadDetailsBase* screen = ShowDetails(lead, hud);
    EXPECT_EQ(screen->screenId, hud ? 22 : 23);
    bool moneyShown = false;
    for (const SDrawnText& text : DrawnTexts())
      if (text.rect.left == SHudLayout::kMoneyRect.left && text.rect.top == SHudLayout::kMoneyRect.top) moneyShown = true;
    EXPECT_EQ(moneyShown, hud);
    ClickRect(Layout::kDone);
    EXPECT_TRUE(screen->HasEnded());
    SScreen* next = Head();
    ASSERT_NE(next, nullptr);
    // Without the HUD the way back is the paper assembly (while it is built, the office).
    if (hud || HasScreenMaker(SDestination::PaperAssembly) || HasScreenMaker(SDestination::Office)) {
      EXPECT_EQ(dynamic_cast<SInvestigationScreen*>(next) != nullptr, hud);
    }
  }
}

TEST_F(LeadDetailsTest, TheLeadShowsTheFiguresItsStoryCarries) {
  // Truth 70 with a photo of 15: 85, as the lead lists and the paper assembly show it; the photo row 15.
  for (bool hud : {true, false}) {
    SCOPED_TRACE(hud);
    SLead* lead = AddLead(1);
    lead->ratingA = 4;
    lead->truth = 70;
    lead->photos[0]->truth = 15;  // and ratingA 1
    ShowDetails(lead, hud);
    auto shownIn = [this](const SRect& rect) {
      for (const SDrawnText& text : DrawnTexts())
        if (text.rect.left == rect.left && text.rect.top == rect.top) return text.text;
      return std::string();
    };
    EXPECT_EQ(shownIn(Layout::kRatings[4]), "85");
    EXPECT_EQ(shownIn(Layout::kRatings[0]), "5");
    EXPECT_EQ(shownIn(Layout::kPhotoRatings[4]), "15");
    EXPECT_EQ(LeadCardFigures(*lead).truth, 85);
  }
}

TEST_F(LeadDetailsTest, PhotoSlotsAndDiscardingPhotos) {
  struct Case {
    int photos;
    int selectFirst;  // slot clicked before the discard
    int askSwitch;    // switch 6
    size_t photosLeft;
    int selectedAfter;
  };
  const Case cases[] = {
      {3, 0, 0, 2, 1},   // the last one left is selected, whichever was
      {3, 2, 0, 2, 1},
      {1, 0, 0, 0, -1},
      {0, 0, 0, 0, -1},  // nothing to remove; the selection stays at -1
      {3, 1, 1, 2, 1},   // asks first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.photos * 10 + c.selectFirst);
    player->DeleteLeads();
    SLead* lead = AddLead(c.photos);
    GetOptions()->switches[kSwitchDiscardPhoto] = static_cast<uint8_t>(c.askSwitch);
    SLeadDetailsBase* screen = ShowDetails(lead, true);
    ClickRect(Layout::kPhotoSlot[c.selectFirst]);
    if (c.photos > c.selectFirst) {
      EXPECT_EQ(lead->selectedPhoto, c.selectFirst);
      EXPECT_EQ(screen->CurrentPhoto(), lead->photos[c.selectFirst].get());
    }
    ClickRect(Layout::kDiscardPhoto);
    if (c.askSwitch) {
      ASSERT_TRUE(screen->DiscardPhotoBoxOpen());
      ClickRect(SConfirmBox::kYesRect);
      EXPECT_FALSE(screen->DiscardPhotoBoxOpen());
    }
    EXPECT_EQ(lead->photos.size(), c.photosLeft);
    EXPECT_EQ(lead->selectedPhoto, c.selectedAfter);
    EXPECT_EQ(screen->CurrentPhoto(), lead->SelectedPhoto());
    Frames(2);
  }
}

TEST_F(LeadDetailsTest, DiscardingTheLeadLeavesOrAsksFirst) {
  for (int ask : {0, 1}) {
    SCOPED_TRACE(ask);
    SLead* lead = AddLead(1);
    auto* reporter = new SStaffMember(kReporter);
    reporter->owner = player;
    player->reporters.push_back(reporter);
    reporter->AssignToLead(lead);
    GetOptions()->switches[kSwitchDiscardLead] = static_cast<uint8_t>(ask);
    SLeadDetailsBase* screen = ShowDetails(lead, true);
    ClickRect(Layout::kDiscardLead);
    if (ask) {
      ASSERT_TRUE(screen->DiscardLeadBoxOpen());
      // While the box is open the other buttons do nothing.
      ClickRect(Layout::kDone);
      EXPECT_FALSE(screen->HasEnded());
      ClickRect(SConfirmBox::kYesRect);
    }
    EXPECT_TRUE(screen->HasEnded());
    EXPECT_EQ(std::count(player->leads.begin(), player->leads.end(), lead), 0);
    EXPECT_EQ(reporter->lead, nullptr);
    EXPECT_NE(HeadAs<SInvestigationScreen>(), nullptr);
  }
}

TEST_F(LeadDetailsTest, DiscardBoxesOpenedAgainAndAgainHoldNoMorePictures) {
  SLead* lead = AddLead(3);
  GetOptions()->switches[kSwitchDiscardLead] = 1;
  GetOptions()->switches[kSwitchDiscardPhoto] = 1;
  SLeadDetailsBase* screen = ShowDetails(lead, true);
  auto openAndCloseBoth = [&] {
    ClickRect(Layout::kDiscardLead);
    ASSERT_TRUE(screen->DiscardLeadBoxOpen());
    ClickRect(SConfirmBox::kNoRect);
    ClickRect(Layout::kDiscardPhoto);
    ClickRect(SConfirmBox::kNoRect);
  };
  openAndCloseBoth();
  const long held = BitmapReferences();
  for (int i = 0; i < 5; ++i) openAndCloseBoth();
  EXPECT_EQ(BitmapReferences(), held);
  EXPECT_FALSE(screen->DiscardLeadBoxOpen());
  EXPECT_EQ(lead->photos.size(), 3u);
}

TEST_F(LeadDetailsTest, StaffPanelsShowAndUnassign) {
  SLead* lead = AddLead(0);
  lead->untouched = 1;
  lead->ratingB = 4;
  auto* reporter = new SStaffMember(kReporter);
  reporter->owner = player;
  reporter->name = "Reggie";
  player->reporters.push_back(reporter);
  reporter->AssignToLead(lead);
  auto* photographer = new SStaffMember(kPhotographer);
  photographer->owner = player;
  photographer->name = "Polly";
  player->photographers.push_back(photographer);
  photographer->AssignToLead(lead);
  ShowDetails(lead, true);
  EXPECT_TRUE(FrameShows("Reggie"));
  EXPECT_TRUE(FrameShows("Polly"));
  ClickRect(Layout::kReporterUnassign);
  EXPECT_EQ(reporter->lead, nullptr);
  EXPECT_EQ(lead->ratingB, 0);
  EXPECT_FALSE(FrameShows("Reggie"));
  ClickRect(Layout::kPhotographerUnassign);
  EXPECT_EQ(lead->photographerAssigned, 0);
}

TEST_F(LeadDetailsTest, PlayerStoryButtonSwitchesTheViewAndClosesAnOpenList) {
  SLead* lead = AddLead(1);
  SLeadDetailsBase* screen = ShowDetails(lead, true);
  // Without stories in the store there is no custom story button.
  ClickRect(Layout::kCustomStory);
  EXPECT_EQ(lead->userStoryIndex, -1);

  LoadStories(2, true);
  screen = ShowDetails(lead, true);
  ASSERT_TRUE(screen->ShowsWordGame());
  ClickRect(Layout::WordList(0));
  ASSERT_TRUE(screen->WordListOpen());
  ClickRect(Layout::kCustomStory);
  EXPECT_GE(lead->userStoryIndex, 0);
  EXPECT_FALSE(screen->ShowsWordGame());
  EXPECT_FALSE(screen->WordListOpen());
  EXPECT_TRUE(FrameShows("A story of our own."));
  // The view toggle does nothing while the story is the player's; turning it off keeps the story view.
  ClickRect(Layout::kViewToggle);
  EXPECT_FALSE(screen->ShowsWordGame());
  ClickRect(Layout::kCustomStory);
  EXPECT_EQ(lead->userStoryIndex, -1);
  EXPECT_FALSE(screen->ShowsWordGame());
  EXPECT_TRUE(FrameShows(lead->storyText.Body()));
}

// Without the HUD the screen edits a lead that may be placed in the current issue: its copy is found by
// its link to the lead, never by the headline, and follows every change.
TEST_F(LeadDetailsTest, NoHudChangesReachThePlacedCopyOfTheLeadOnly) {
  LoadStories(1, false);
  SIssue* issue = player->currentIssue;
  ASSERT_NE(issue, nullptr);
  SLead* first = AddLead(2);
  SLead* second = AddLead(2);
  first->userStoryIndex = second->userStoryIndex = 0;  // the same headline on both
  for (int s = 0; s < kIssueSlots; ++s) issue->ClearSlot(s);
  issue->PlaceStory(first, 0);
  issue->PlaceStory(second, 3);

  SLeadDetailsBase* screen = ShowDetails(second, false);
  ClickRect(Layout::kPhotoSlot[1]);
  ASSERT_NE(issue->stories[3], nullptr);
  EXPECT_EQ(issue->stories[3]->selectedPhoto, 1);
  EXPECT_EQ(issue->stories[0]->selectedPhoto, 0);
  // Turning the player story off rebuilds the headline: the copy follows.
  ClickRect(Layout::kCustomStory);
  ASSERT_EQ(second->userStoryIndex, -1);
  ASSERT_NE(issue->stories[3], nullptr);
  EXPECT_STREQ(issue->stories[3]->GetHeadline(), second->GetHeadline());
  EXPECT_STREQ(issue->stories[0]->GetHeadline(), "Same Headline");
  // Discarding a photo leaves the copy's photos in step.
  GetOptions()->switches[kSwitchDiscardPhoto] = 0;
  ClickRect(Layout::kDiscardPhoto);
  EXPECT_EQ(issue->stories[3]->photos.size(), 1u);
  EXPECT_EQ(issue->stories[0]->photos.size(), 2u);
  // Discarding the lead empties its own slot only.
  GetOptions()->switches[kSwitchDiscardLead] = 0;
  ClickRect(Layout::kDiscardLead);
  EXPECT_TRUE(screen->HasEnded());
  EXPECT_EQ(issue->stories[3], nullptr);
  ASSERT_NE(issue->stories[0], nullptr);
  EXPECT_EQ(first->placed, 1);
  Frames(2);
}

TEST_F(LeadDetailsTest, PlacedLeadWithoutACopyIsNoLongerPlaced) {
  SLead* lead = AddLead(1);
  lead->placed = 1;  // no copy in the issue
  for (int s = 0; s < kIssueSlots; ++s) player->currentIssue->ClearSlot(s);
  ShowDetails(lead, false);
  ClickRect(Layout::kRandomRoll);
  EXPECT_EQ(lead->placed, 0);
}

}  // namespace
