// The leads turn results: which leads are listed and how many pages they take, the skip switch, the photo
// check of Start, the photo disposal box (five photos or more, discard with and without the question, the
// selection, no more photos, OK) and where the screen leads.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/options.h"
#include "model/company.h"
#include "model/lead.h"
#include "model/staff_member.h"
#include "screens/newsroom/leads_turn_results_screen.h"
#include "screens/newsroom/office_screen.h"
#include "tests/support/screen_fixture.h"

namespace {

using SLayout = SLeadsTurnResultsScreen::Layout;

// A photo with the given figures (A to D and truth alike); 0 makes a worthless photo.
std::shared_ptr<SPhoto> Photo(int value) {
  auto photo = std::make_shared<SPhoto>();
  photo->ratingA = photo->ratingB = photo->ratingC = photo->ratingD = value;
  photo->truth = value * 10;
  return photo;
}

class LeadsTurnResultsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game = NewGame();
    player = game->player;
    for (auto* list : {&player->reporters, &player->photographers})
      for (SStaffMember* m : *list) m->Unassign();
    for (SLead* lead : player->leads) delete lead;
    player->leads.clear();
    game->publishingDue = 0;
  }

  // A lead of the player with photos of the given values, worked on by a reporter or a photographer.
  SLead* AddLead(std::initializer_list<int> photoValues, bool reporter = true, bool photographer = false) {
    auto* lead = new SLead;
    std::snprintf(lead->storyText.headline, sizeof lead->storyText.headline, "Lead %zu", player->leads.size());
    for (int value : photoValues) lead->photos.push_back(Photo(value));
    lead->reporterAssigned = reporter;
    lead->photographerAssigned = photographer;
    player->leads.push_back(lead);
    return lead;
  }

  SLeadsTurnResultsScreen* ShowResults() {
    Show(SDestination::LeadsTurnResults);
    return HeadAs<SLeadsTurnResultsScreen>();
  }

  static void SetSwitch(int which, int value) { GetOptions()->switches[which] = uint8_t(value); }

  SGame* game = nullptr;
  SCompany* player = nullptr;
};

TEST_F(LeadsTurnResultsTest, ListsTheWorkedLeadsInPagesOfNine) {
  struct Case {
    int worked, idle, pages;
  };
  for (const Case c : {Case{0, 2, 1}, Case{9, 0, 1}, Case{10, 1, 2}, Case{19, 0, 3}}) {
    SCOPED_TRACE(c.worked);
    for (SLead* lead : player->leads) delete lead;
    player->leads.clear();
    for (int i = 0; i < c.idle; ++i) AddLead({}, false, false);
    for (int i = 0; i < c.worked; ++i) AddLead({}, i % 2 == 0, i % 2 == 1);
    SLeadsTurnResultsScreen* screen = ShowResults();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->results.size(), size_t(c.worked));
    EXPECT_TRUE(FrameShows("Page 1 of " + std::to_string(c.pages)));
    for (int page = 2; page <= c.pages + 1; ++page) ClickRect(SLayout::kNextPageRect);
    EXPECT_TRUE(FrameShows("Page " + std::to_string(c.pages) + " of " + std::to_string(c.pages)));
    ClickRect(SLayout::kPreviousPageRect);
    if (c.pages > 1) {
      EXPECT_TRUE(FrameShows("Page " + std::to_string(c.pages - 1) + " of "));
    }
    // OK goes on to the office (publishing is not due).
    ClickRect(SLayout::kOkRect);
    Frame();
    EXPECT_NE(HeadAs<SOfficeScreen>(), nullptr);
  }
}

TEST_F(LeadsTurnResultsTest, SkippedScreenGoesOnAtOnceAndStillClearsTheNewPhotoMarks) {
  SetSwitch(kSwitchLeadsTurnResults, 0);
  SLead* lead = AddLead({3}, false, true);
  lead->newPhoto = 1;
  lead->photoTakenLastTurn = 1;  // the photographer's every-other-day rule is not the screen's to clear
  Show(SDestination::LeadsTurnResults);
  EXPECT_FALSE(FrameShows("Research Status"));
  EXPECT_NE(HeadAs<SOfficeScreen>(), nullptr);
  EXPECT_EQ(Queued().size(), 1u);  // one office, not two
  EXPECT_EQ(lead->newPhoto, 0);
  EXPECT_EQ(lead->photoTakenLastTurn, 1);
}

TEST_F(LeadsTurnResultsTest, TheSkipBoxFlipsTheSwitchInMemoryOnly) {
  AddLead({});
  const std::string optionsFile = GetOptions()->optionsPath;
  std::error_code ignored;
  std::filesystem::remove(optionsFile, ignored);
  ShowResults();
  ClickRect(SLayout::kSkipCheckRect);
  EXPECT_EQ(GetOptions()->switches[kSwitchLeadsTurnResults], 0);
  EXPECT_FALSE(std::filesystem::exists(optionsFile));
  ClickRect(SLayout::kSkipCheckRect);
  EXPECT_EQ(GetOptions()->switches[kSwitchLeadsTurnResults], 1);
}

TEST_F(LeadsTurnResultsTest, StartDropsTheFirstWorthlessPhotoOfAFullLead) {
  struct Case {
    const char* what;
    std::vector<int> photos;
    int selected;
    size_t photosAfter;
    bool shows;  // with the screen switched off
    bool boxOpens;
  };
  const Case cases[] = {
      {"first worthless", {0, 2, 3, 4, 5}, 3, 4, false, false},
      {"two worthless: only the first goes", {1, 0, 2, 0, 3}, 4, 4, true, false},
      {"all worth keeping", {1, 2, 3, 4, 5}, 0, 5, true, true},
      {"six photos", {1, 2, 3, 4, 5, 6}, 5, 6, true, true},
      {"six with a worthless one", {1, 0, 2, 3, 4, 5}, 5, 5, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (SLead* lead : player->leads) delete lead;
    player->leads.clear();
    SetSwitch(kSwitchLeadsTurnResults, 0);
    SLead* lead = AddLead({});
    for (int value : c.photos) lead->photos.push_back(Photo(value));
    lead->selectedPhoto = c.selected;
    const SPhoto* chosen = lead->SelectedPhoto();
    Show(SDestination::LeadsTurnResults);
    Frame();
    EXPECT_EQ(lead->photos.size(), c.photosAfter);
    EXPECT_EQ(lead->SelectedPhoto(), chosen) << "the lead's own choice of photo stays";
    auto* screen = HeadAs<SLeadsTurnResultsScreen>();
    if (c.shows) {
      ASSERT_NE(screen, nullptr) << "a photo worth keeping makes the screen show although it is switched off";
      EXPECT_EQ(screen->disposalBoxOpen, c.boxOpens ? 1 : 0);
      EXPECT_EQ(screen->screenId, c.boxOpens ? SLeadsTurnResultsScreen::kDisposalScreenId
                                             : SLeadsTurnResultsScreen::kListScreenId);
    } else {
      EXPECT_EQ(screen, nullptr);
      EXPECT_NE(HeadAs<SOfficeScreen>(), nullptr);
    }
  }
}

TEST_F(LeadsTurnResultsTest, ADroppedPhotoThatWasChosenLeavesTheBestOneChosen) {
  // A new lead's blank photo is its chosen one; when the strip fills up it is the photo that goes.
  SetSwitch(kSwitchLeadsTurnResults, 0);
  SLead* lead = AddLead({0, 2, 5, 3, 4});
  lead->selectedPhoto = 0;
  const SPhoto* best = lead->photos[2].get();
  Show(SDestination::LeadsTurnResults);
  Frame();
  ASSERT_EQ(lead->photos.size(), 4u);
  EXPECT_EQ(lead->SelectedPhoto(), best);
}

TEST_F(LeadsTurnResultsTest, DisposalBoxHoldsThePlayerUntilALeadHasFewerThanFive) {
  SetSwitch(kSwitchDiscardPhoto, 0);
  SLead* first = AddLead({1, 2, 3, 4, 5});
  SLead* second = AddLead({5, 4, 3, 2, 1, 6});
  first->selectedPhoto = 4;
  const SPhoto* firstChoice = first->SelectedPhoto();
  SLeadsTurnResultsScreen* screen = ShowResults();
  Frame();
  ASSERT_EQ(screen->disposalLead, first);
  // Neither OK works while the lead holds five.
  ClickRect(SLayout::kBoxOkRect);
  ClickRect(SLayout::kOkRect);
  EXPECT_EQ(screen->disposalBoxOpen, 1);
  EXPECT_FALSE(screen->HasEnded());
  // Select the last photo of the strip and throw it away: the selection moves to the new last one.
  ClickRect(SLayout::kStripRects[4]);
  EXPECT_EQ(screen->selectedPhotoIndex, 4);
  ClickRect(SLayout::kDiscardRect);
  EXPECT_EQ(first->photos.size(), 4u);
  EXPECT_EQ(screen->selectedPhotoIndex, 3);
  EXPECT_EQ(first->selectedPhoto, -1) << "the chosen photo itself went";
  EXPECT_NE(firstChoice, nullptr);
  EXPECT_EQ(screen->discardDue, 0);
  ClickRect(SLayout::kBoxOkRect);
  Frame();
  // The next full lead opens the box at once; it holds six, of which the strip offers five.
  EXPECT_EQ(screen->disposalLead, second);
  EXPECT_EQ(screen->disposalBoxOpen, 1);
  second->selectedPhoto = 5;
  const SPhoto* secondChoice = second->SelectedPhoto();
  ClickRect(SLayout::kStripRects[0]);
  ClickRect(SLayout::kDiscardRect);
  EXPECT_EQ(second->photos.size(), 5u);
  EXPECT_EQ(second->SelectedPhoto(), secondChoice);
  ClickRect(SLayout::kBoxOkRect);
  EXPECT_EQ(screen->disposalLead, second) << "still five";
  ClickRect(SLayout::kDiscardRect);
  ClickRect(SLayout::kBoxOkRect);
  Frame();
  EXPECT_EQ(screen->disposalBoxOpen, 0);
  EXPECT_EQ(screen->screenId, SLeadsTurnResultsScreen::kListScreenId);
  ClickRect(SLayout::kOkRect);
  Frame();
  EXPECT_NE(HeadAs<SOfficeScreen>(), nullptr);
}

TEST_F(LeadsTurnResultsTest, DiscardAsksWhileTheSwitchSaysSo) {
  SetSwitch(kSwitchDiscardPhoto, 1);
  SLead* lead = AddLead({1, 2, 3, 4, 5});
  SLeadsTurnResultsScreen* screen = ShowResults();
  Frame();
  ClickRect(SLayout::kDiscardRect);
  EXPECT_TRUE(screen->ConfirmationOpen());
  EXPECT_EQ(lead->photos.size(), 5u);
  // The box's No closes it; the rest of the screen ignores clicks meanwhile.
  ClickRect(SLayout::kStripRects[2]);
  EXPECT_EQ(screen->selectedPhotoIndex, 0);
  ClickRect(screen->box.noRect);
  EXPECT_FALSE(screen->ConfirmationOpen());
  EXPECT_EQ(lead->photos.size(), 5u);
  // Don't ask again: the switch flips and the options file is written at once.
  ClickRect(SLayout::kDiscardRect);
  const std::string optionsFile = GetOptions()->optionsPath;
  std::error_code ignored;
  std::filesystem::remove(optionsFile, ignored);
  ClickRect(screen->box.dontAskRect);
  EXPECT_EQ(GetOptions()->switches[kSwitchDiscardPhoto], 0);
  EXPECT_TRUE(std::filesystem::exists(optionsFile));
  ClickRect(screen->box.yesRect);
  EXPECT_FALSE(screen->ConfirmationOpen());
  EXPECT_EQ(lead->photos.size(), 4u);
  EXPECT_EQ(gModalCapture, 0);
}

TEST_F(LeadsTurnResultsTest, NoMorePhotosReleasesTheLeadsPhotographers) {
  SLead* lead = AddLead({1, 2, 3, 4, 5}, false, true);
  SLead* other = AddLead({}, false, true);
  ASSERT_GE(player->photographers.size(), 1u);
  SStaffMember* onLead = player->photographers[0];
  onLead->lead = lead;
  onLead->assigned = 1;
  SStaffMember* elsewhere = player->photographers.size() > 1 ? player->photographers[1] : nullptr;
  if (elsewhere) {
    elsewhere->lead = other;
    elsewhere->assigned = 1;
  }
  SLeadsTurnResultsScreen* screen = ShowResults();
  Frame();
  ASSERT_EQ(screen->disposalLead, lead);
  ClickRect(SLayout::kNoMoreRect);
  EXPECT_EQ(onLead->lead, nullptr);
  EXPECT_EQ(onLead->assigned, 0);
  EXPECT_EQ(lead->photographerAssigned, 0);
  if (elsewhere) {
    EXPECT_EQ(elsewhere->lead, other);
  }
  EXPECT_EQ(other->photographerAssigned, 1);
  // Again, on a lead without a photographer: nothing changes.
  ClickRect(SLayout::kNoMoreRect);
  EXPECT_EQ(lead->photos.size(), 5u);
  EXPECT_EQ(other->photographerAssigned, 1);
}

}  // namespace
