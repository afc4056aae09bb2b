// The investigation screen: paging and sorting of leads and staff, the staff actions with their model
// effects and boxes, discarding leads, the photo panel, and a click-through from the office to a story
// written in the word game.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/options.h"
#include "model/company.h"
#include "model/lead.h"
#include "model/lead_work.h"
#include "model/photo.h"
#include "model/staff_member.h"
#include "model/story_text.h"
#include "model/tutorial.h"
#include "screens/newsroom/investigation_screen.h"
#include "screens/newsroom/lead_details_screen.h"
#include "screens/newsroom/leads_turn_results_screen.h"
#include "screens/newsroom/office_screen.h"
#include "tests/support/screen_fixture.h"

namespace {

using Layout = SInvestigationScreen::Layout;

// Each test starts from a new game whose player has no staff and no leads, adds what it needs
// through the helpers, then shows the screen and clicks it by its layout rectangles. The lists
// belong to the player and the screen may reorder them, so tests look rows up after showing it.
class InvestigationTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game = NewGame();
    player = game->player;
    // Start from empty lists the cases fill as they need.
    player->DeleteStaff();
    player->DeleteLeads();
    // This global outlives a single test and could otherwise still point at a lead from an earlier
    // game.
    gInvestigationLastLead = nullptr;
    GetOptions()->switches[kSwitchEndTurn] = 0;
  }

  // The member goes straight into the player's list for its role, with all skills equal, so
  // whichever skill a sort or an automatic choice looks at gives the same ranking.
  SStaffMember* AddStaff(int role, int skill = 5, float pay = 500.0f) {
    auto* member = new SStaffMember(role);
    member->owner = player;
    member->hired = 1;
    member->skillA = member->skillB = member->skillC = member->skillD = member->mainSkill = skill;
    member->pay = pay;
    StaffOfRole(*player, role).push_back(member);
    return member;
  }
  // Gives a new lead with five weeks left and the same current and starting difficulty. It is
  // appended at the end, so until the screen sorts the list, the order is the order of the calls.
  SLead* AddLead(int difficulty = 5, int photos = 0, const char* headline = nullptr) {
    auto* lead = new SLead();
    lead->startDifficulty = lead->difficulty = difficulty;
    lead->state = kLeadNew;
    lead->weeksLeft = 5;
    for (int i = 0; i < photos; ++i) lead->photos.push_back(std::make_shared<SPhoto>());
    // Only a lead with photos gets a selection; without any, selectedPhoto keeps the value a new
    // lead has.
    if (!lead->photos.empty()) lead->selectedPhoto = 0;
    if (headline) std::snprintf(lead->storyText.headline, sizeof lead->storyText.headline, "%s", headline);
    player->leads.push_back(lead);
    return lead;
  }
  // The result is whatever screen heads the queue after the destination is shown, and null if that
  // is of another type.
  SInvestigationScreen* ShowScreen() {
    Show(SDestination::Investigation);
    return HeadAs<SInvestigationScreen>();
  }
  bool Shows(const char* text) { return FrameShows(text); }

  SGame* game = nullptr;
  SCompany* player = nullptr;
};

TEST_F(InvestigationTest, LeadPagesEndAtTheLastAndEmptyListsShowOnePage) {
  struct Case {
    int leads;
    int nextClicks;
    const char* label;
    int rowsOnPage;
  };
  // A page holds 11 leads, so 11 fit on one page, 12 need two and 23 need three. The last row
  // clicks once more than there are pages to go to and must stay on page 3.
  const Case cases[] = {
      {0, 1, "Page 1 of 1", 0}, {11, 1, "Page 1 of 1", 11}, {12, 1, "Page 2 of 2", 1}, {23, 2, "Page 3 of 3", 1},
      {23, 3, "Page 3 of 3", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leads);
    player->DeleteLeads();
    // Difficulties run from 1 to 10 and start over, so the eleventh lead has difficulty 1 again.
    for (int i = 0; i < c.leads; ++i) AddLead(1 + i % 10);
    SInvestigationScreen* screen = ShowScreen();
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < c.nextClicks; ++i) ClickRect(Layout::kLeadNext);
    EXPECT_TRUE(Shows(c.label));
    // Paging selects the first lead of the page, on row 0.
    const size_t first = static_cast<size_t>(screen->LeadPage()) * SInvestigationScreen::kLeadRows;
    // With 23 leads on the last page, first is 2 * 11 = 22, the one lead left there. With no
    // leads, first is 0 and not below the size of 0, so the selection must be null while the row
    // still reads 0.
    EXPECT_EQ(screen->SelectedLead(), first < player->leads.size() ? player->leads[first] : nullptr);
    EXPECT_EQ(screen->SelectedRow(), 0);
    // The size is cast to int before the subtraction, since an unsigned difference would wrap
    // round to a huge number if first lay past the end.
    EXPECT_EQ(static_cast<int>(player->leads.size()) - static_cast<int>(first) > 0
                  ? std::min<int>(SInvestigationScreen::kLeadRows, static_cast<int>(player->leads.size() - first))
                  : 0,
              c.rowsOnPage);
  }
}

TEST_F(InvestigationTest, StaffPagesAndTabs) {
  // Eight reporters are enough to spill onto a second page, while the single photographer fills
  // only one.
  for (int i = 0; i < 8; ++i) AddStaff(kReporter);
  AddStaff(kPhotographer);
  SInvestigationScreen* screen = ShowScreen();
  EXPECT_TRUE(Shows("Page 1 of 2"));
  ClickRect(Layout::kStaffNext);
  // The second click finds no further page and must leave the index at 1, which the label shows as
  // page 2.
  ClickRect(Layout::kStaffNext);
  EXPECT_EQ(screen->StaffPage(), 1);
  EXPECT_TRUE(Shows("Page 2 of 2"));
  ClickRect(Layout::kPhotographersTab);
  EXPECT_EQ(gInvestigationTab, 1);
  EXPECT_EQ(screen->screenId, SInvestigationScreen::kPhotographersScreenId);
  // Changing tabs has to go back to the first page: page index 1 of the reporters doesn't exist
  // for one photographer.
  EXPECT_EQ(screen->StaffPage(), 0);
  EXPECT_TRUE(Shows("Page 1 of 1"));
  ClickRect(Layout::kReportersTab);
  EXPECT_EQ(screen->screenId, SInvestigationScreen::kReportersScreenId);
}

TEST_F(InvestigationTest, HeadersShareOneDirectionThatEveryClickFlips) {
  SLead* easy = AddLead(2);
  SLead* hard = AddLead(9);
  // Equal difficulties leave the order of these two open, so the checks below accept either one
  // first.
  SLead* tie = AddLead(9);
  SInvestigationScreen* screen = ShowScreen();
  const SRect difficulty = SInvestigationScreen::kLeadHeaders_[9].rect;
  ClickRect(difficulty);  // ascending on a fresh visit
  EXPECT_EQ(player->leads.front(), easy);
  // SortAscending() tells the direction the next click will use, not the one just applied. The
  // first click sorts upwards and leaves false, the second sorts downwards and leaves true, the
  // staff header uses that and leaves false, and so the last click on difficulty sorts downwards
  // again.
  EXPECT_FALSE(screen->SortAscending());
  ClickRect(difficulty);  // then descending; the two nines in either order
  EXPECT_EQ(player->leads.back(), easy);
  EXPECT_TRUE((player->leads[0] == hard && player->leads[1] == tie) || (player->leads[0] == tie && player->leads[1] == hard));
  // A staff header in between flips the shared direction too, even on a list of one.
  AddStaff(kReporter);
  ClickRect(SInvestigationScreen::kStaffHeaders_[2].rect);
  EXPECT_FALSE(screen->SortAscending());
  ClickRect(difficulty);
  EXPECT_EQ(player->leads.back(), easy);  // descending again
  // Sorting also moves the selection to whichever lead now comes first.
  EXPECT_EQ(screen->SelectedLead(), player->leads.front());
}

TEST_F(InvestigationTest, HeadersShowTheTooltipOfTheirOwnKey) {
  AddLead(5);
  AddStaff(kReporter);
  ShowScreen();
  // The rectangles are written out as numbers instead of being read from the header tables, so a
  // header that moves or trades places with its neighbour fails here.
  const struct {
    SRect rect;
    const char* text;
  } cases[] = {
      {{248, 39, 290, 56}, " Sort by Pay Per Week "},
      {{362, 39, 388, 56}, " Sort by Reporting / Photography Skill "},
      {{578, 39, 605, 56}, " Sort by Number of Photos "},
      {{607, 39, 634, 56}, " Sort by Assigned "},
      {{706, 39, 732, 56}, " Sort by Truth % "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    MoveMouse(CentreX(c.rect), CentreY(c.rect));
    // The mouse rests on the centre of the header for ninety frames, and the tooltip has to be up
    // by then.
    Frames(90);
    EXPECT_TRUE(FrameShows(c.text));
  }
}

TEST_F(InvestigationTest, PayWithoutOrderSortsWithoutHarm) {
  AddStaff(kReporter, 5, 300);
  // A NaN compares false with everything, so under a plain less-than it would count as equal to
  // both 300 and 100, which differ from each other. Such an order breaks what std::sort requires
  // and makes its behaviour undefined, so the comparison has to give NaN a definite place.
  AddStaff(kReporter, 5, std::nanf(""));
  AddStaff(kReporter, 5, 100);
  AddStaff(kReporter, 5, std::nanf(""));
  ShowScreen();
  const SRect pay = SInvestigationScreen::kStaffHeaders_[7].rect;
  ClickRect(pay);
  // The first click sorts upwards and the second downwards, so the highest real pay must come
  // first, ahead of both NaN entries. All four members must still be in the list.
  ClickRect(pay);
  ASSERT_EQ(player->reporters.size(), 4u);
  EXPECT_FLOAT_EQ(player->reporters.front()->pay, 300);
}

TEST_F(InvestigationTest, StaffButtonsAssignUnassignAndReplace) {
  struct Case {
    const char* name;
    bool busyElsewhere;  // the clicked member works on another lead
    bool leadHasReporter;
    bool expired;
    int askSwitch;  // switch 2
    bool expectBox;
    bool expectOnLead;
  };
  // The switch matters only when the selected lead already has a reporter: 1 opens the box and 0
  // replaces at once. A member busy on another lead is only taken off it by the click and doesn't
  // move over to the selected one.
  const Case cases[] = {
      {"free member, free lead", false, false, false, 1, false, true},
      {"busy member leaves its own lead", true, false, false, 1, false, false},
      {"expired lead takes nobody", false, false, true, 1, false, false},
      {"replace asks first", false, true, false, 1, true, false},
      {"replace at once", false, true, false, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->DeleteStaff();
    player->DeleteLeads();
    SLead* lead = AddLead(5);
    SLead* other = AddLead(4);
    // An untouched lead with a rating makes the loss visible: once the reporter is replaced,
    // ratingA must have gone from 3 to 0.
    lead->untouched = 1;
    lead->ratingA = 3;
    if (c.expired) lead->state = kLeadDead;
    SStaffMember* member = AddStaff(kReporter, 9);
    SStaffMember* old = AddStaff(kReporter, 1);
    // Assignments are made before the screen is shown, because showing it puts busy staff and
    // leads first. The rows are therefore looked up only afterwards.
    if (c.busyElsewhere) member->AssignToLead(other);
    if (c.leadHasReporter) old->AssignToLead(lead);
    GetOptions()->switches[kSwitchConfirmReassign] = static_cast<uint8_t>(c.askSwitch);
    SInvestigationScreen* screen = ShowScreen();
    // Select the lead, then press the clicked member's button (rows follow the busy-first order).
    const int leadRow = player->leads[0] == lead ? 0 : 1;
    ClickRect(Layout::LeadRow(leadRow));
    ASSERT_EQ(screen->SelectedLead(), lead);
    const int memberRow = player->reporters[0] == member ? 0 : 1;
    ClickRect(Layout::StaffButton(memberRow));
    EXPECT_EQ(screen->ReassignBoxOpen(), c.expectBox);
    if (c.expectBox) {
      // The reassign box is answered at the same Yes rectangle as the discard box.
      ClickRect(Layout::kDiscardYes);
      EXPECT_EQ(member->lead, lead);
      EXPECT_EQ(old->lead, nullptr);
      EXPECT_EQ(lead->ratingA, 0);  // an untouched lead loses its ratings with its reporter
      EXPECT_FALSE(screen->ReassignBoxOpen());
      // For this case expectOnLead describes the state before the answer, so the checks below
      // would fail after a Yes.
      continue;
    }
    EXPECT_EQ(member->lead == lead, c.expectOnLead);
    if (c.busyElsewhere) {
      EXPECT_EQ(member->lead, nullptr);
    }
    // The lead ends up with a reporter if the clicked member joined it or if the old one stayed.
    // When a busy member is merely freed, neither holds and the flag must be 0.
    EXPECT_EQ(lead->reporterAssigned != 0, c.expectOnLead || (c.leadHasReporter && !c.expectOnLead));
  }
}

TEST_F(InvestigationTest, AutoPairsTheBestIdleStaffAndResetFreesTheTab) {
  SLead* hard = AddLead(9);
  SLead* medium = AddLead(6);
  SStaffMember* weak = AddStaff(kReporter, 2);
  SStaffMember* best = AddStaff(kReporter, 9);
  SStaffMember* good = AddStaff(kReporter, 7);
  ShowScreen();
  ClickRect(Layout::kAuto);
  // The strongest idle reporter gets the hardest lead: skill 9 goes to difficulty 9 and skill 7 to
  // difficulty 6. Skill 2 is left over because no lead remains.
  EXPECT_EQ(best->lead, hard);
  EXPECT_EQ(good->lead, medium);
  EXPECT_EQ(weak->lead, nullptr);

  // Photographers: a lead with four photos takes none, an expired one neither.
  SLead* full = AddLead(9, 4);
  SLead* dead = AddLead(9);
  dead->state = kLeadDead;
  SStaffMember* p1 = AddStaff(kPhotographer, 8);
  SStaffMember* p2 = AddStaff(kPhotographer, 6);
  AddStaff(kPhotographer, 4);
  ClickRect(Layout::kPhotographersTab);
  ClickRect(Layout::kAuto);
  EXPECT_NE(p1->lead, full);
  EXPECT_NE(p1->lead, dead);
  // Which of the two open leads each photographer gets is left open; it only has to be one of
  // them.
  EXPECT_TRUE(p1->lead == hard || p1->lead == medium);
  EXPECT_TRUE(p2->lead == hard || p2->lead == medium);
  EXPECT_EQ(full->photographerAssigned, 0);
  ClickRect(Layout::kReset);
  for (SStaffMember* m : player->photographers) EXPECT_EQ(m->lead, nullptr);
  EXPECT_EQ(best->lead, hard);  // the other tab keeps its staff
}

TEST_F(InvestigationTest, DiscardRemovesTheLeadFreesItsStaffAndPagesBack) {
  // Twelve leads put exactly one on the second page, so discarding that one empties the page.
  for (int i = 0; i < 12; ++i) AddLead(5);
  SLead* last = player->leads.back();
  SStaffMember* reporter = AddStaff(kReporter);
  reporter->AssignToLead(last);
  GetOptions()->switches[kSwitchDiscardLead] = 0;
  SInvestigationScreen* screen = ShowScreen();
  // The busy lead sorts first; page to the lead on page 2 whatever its place.
  const auto at = std::find(player->leads.begin(), player->leads.end(), last) - player->leads.begin();
  ASSERT_EQ(at, 0);
  // Read only after the screen is shown: the busy lead has moved from the end to the front and
  // pushed the others back by one.
  SLead* onPage2 = player->leads[11];
  ClickRect(Layout::kLeadNext);
  ASSERT_EQ(screen->SelectedLead(), onPage2);
  ClickRect(Layout::kDiscard);
  EXPECT_EQ(player->leads.size(), 11u);
  EXPECT_EQ(std::count(player->leads.begin(), player->leads.end(), onPage2), 0);
  // The 11 leads left fit on one page, so the screen must go back to page 0 and select the first
  // lead there instead of staying on an empty page.
  EXPECT_EQ(screen->LeadPage(), 0);
  EXPECT_EQ(screen->SelectedLead(), player->leads.front());

  // With the box: ticking don't-ask writes the switch at once; No keeps the lead and the tick.
  GetOptions()->switches[kSwitchDiscardLead] = 1;
  ClickRect(Layout::kDiscard);
  ASSERT_TRUE(screen->DiscardBoxOpen());
  ClickRect(SConfirmBox::kDontAskRect);
  EXPECT_EQ(GetOptions()->switches[kSwitchDiscardLead], 0);
  ClickRect(Layout::kDiscardNo);
  EXPECT_FALSE(screen->DiscardBoxOpen());
  EXPECT_EQ(player->leads.size(), 11u);
  // Discarding the lead with staff frees the reporter at once.
  ASSERT_EQ(screen->SelectedLead(), last);
  // The tick left the switch at 0 even though the answer was No, so this click discards without
  // opening the box.
  ClickRect(Layout::kDiscard);
  // The reporter must let go of the lead at the click, not when the lead is deleted later, or it
  // would keep pointing at freed memory.
  EXPECT_EQ(reporter->lead, nullptr);
  EXPECT_EQ(reporter->assigned, 0);
  // The discarded leads live until the screen ends; ending it deletes them (the sanitizer build checks).
  ClearQueue();
  Frame();
}

TEST_F(InvestigationTest, PhotoSlotsSelectAndAFrameWithoutSelectionReadsNothing) {
  SLead* lead = AddLead(5, 3);
  // Slots count from 0, so this is the third and last photo; slot 3 below has nothing behind it.
  lead->photos[2]->ratingA = 7;
  ShowScreen();
  ClickRect(Layout::kPhotoSlot[2]);
  EXPECT_EQ(lead->selectedPhoto, 2);
  ClickRect(Layout::kPhotoSlot[3]);  // no fourth photo
  EXPECT_EQ(lead->selectedPhoto, 2);
  // Every photo discarded, then one taken: photos and a selection of -1.
  lead->selectedPhoto = -1;
  Frames(3);
  lead->selectedPhoto = 9;
  Frames(3);
  EXPECT_EQ(lead->SelectedPhoto(), nullptr);
}

TEST_F(InvestigationTest, ReturningFromDetailsReopensThePageOfItsLead) {
  for (int i = 0; i < 15; ++i) AddLead(5);
  ShowScreen();
  ClickRect(Layout::kLeadNext);
  ClickRect(Layout::LeadRow(2));
  // Page index 1 starts at lead 11, so row 2 on it is lead 13. Coming back from the details must
  // restore the page, the lead and the row, not only the selection.
  SLead* chosen = player->leads[13];
  ClickRect(Layout::kDetails);
  auto* details = HeadAs<SLeadDetailsScreen>();
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->Lead(), chosen);
  ClickRect(SLeadDetailsBase::Layout::kDone);
  Frame();
  auto* back = HeadAs<SInvestigationScreen>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->LeadPage(), 1);
  EXPECT_EQ(back->SelectedLead(), chosen);
  EXPECT_EQ(back->SelectedRow(), 2);
}

TEST_F(InvestigationTest, TheTutorialCountsManualAssignmentsOnly) {
  // This replaces the game made in SetUp, so game and player must be taken again and the new
  // player's lists emptied before anything is added.
  game = NewGame(3, 1);
  player = game->player;
  player->DeleteStaff();
  player->DeleteLeads();
  ASSERT_NE(gTutorial, nullptr);
  SLead* first = AddLead(5);
  SLead* second = AddLead(4);
  AddStaff(kReporter);
  AddStaff(kReporter);
  gTutorialStep = 6;
  SInvestigationScreen* screen = ShowScreen();
  // Auto assigns both, and teaches nothing.
  ClickRect(Layout::kAuto);
  // The two counters are summed so that one check shows neither has moved, although both reporters
  // were just assigned.
  EXPECT_EQ(gTutorial->actionDone[5] + gTutorial->actionDone[6], 0);
  // Auto left both reporters busy; they have to be free again before they can be assigned by hand.
  ClickRect(Layout::kReset);
  for (SLead* lead : {first, second}) {
    // Row and member are looked up again on each pass, since the assignment made in the first may
    // have changed things. The second pass must pick the reporter without a lead, as clicking the
    // busy one would take it off.
    const int row = player->leads[0] == lead ? 0 : 1;
    ClickRect(Layout::LeadRow(row));
    ASSERT_EQ(screen->SelectedLead(), lead);
    const int member = player->reporters[0]->lead ? 1 : 0;
    ClickRect(Layout::StaffButton(member));
  }
  EXPECT_EQ(gTutorial->actionDone[5], 1);
  EXPECT_EQ(gTutorial->actionDone[6], 1);
}

// From the office to a written story: staff on a lead, a day of work, the day's results, the word game,
// and the lead's story and ratings in the model.
TEST_F(InvestigationTest, ClickThroughFromTheOfficeToAWrittenStory) {
  SStaffMember* reporter = AddStaff(kReporter, 8);
  SStaffMember* photographer = AddStaff(kPhotographer, 8);
  SLead* lead = AddLead(4);
  lead->Generate(kPlayerIndex);
  // Generate supplies the story text with its words. Story choice, photos, ratings and state are
  // then reset, so that whatever the lead has after the turn comes from the day's work.
  lead->userStoryIndex = -1;
  lead->photos.clear();
  lead->selectedPhoto = -1;
  lead->ratingA = lead->ratingB = lead->ratingC = lead->ratingD = 0;
  lead->state = kLeadNew;
  // The word game needs at least one word to replace; without one, the typing further down would
  // have nothing to act on.
  ASSERT_GT(lead->storyText.chosenWords.count, 0);
  GetOptions()->switches[kSwitchLeadsTurnResults] = 1;

  Show(SDestination::Office);
  ASSERT_NE(HeadAs<SOfficeScreen>(), nullptr);
  ClickRect(SHudLayout::kButtons[kHudInvestigation].rect);
  Frame();
  ASSERT_NE(HeadAs<SInvestigationScreen>(), nullptr);
  ClickRect(Layout::LeadRow(0));
  ClickRect(Layout::StaffButton(0));
  ClickRect(Layout::kPhotographersTab);
  // Row 0 now means the first photographer, because the tab was changed just before. The selected
  // lead stays the same across tabs.
  ClickRect(Layout::StaffButton(0));
  EXPECT_EQ(reporter->lead, lead);
  EXPECT_EQ(photographer->lead, lead);

  // The next day, through the HUD, and back to the office from the day's results.
  const uint32_t turn = game->turn;
  ClickRect(SHudLayout::kButtons[kHudNextTurn].rect);
  Frame();
  EXPECT_EQ(game->turn, turn + 1);
  // All four ratings were 0 before the turn, so any positive sum is the result of this one day.
  EXPECT_GT(lead->ratingA + lead->ratingB + lead->ratingC + lead->ratingD, 0);
  EXPECT_EQ(lead->state, kLeadExamined);
  // The results screen is closed when it comes up, and other frames just pass. The limit of five
  // turns a queue that never reaches the office into a failed check instead of an endless loop.
  for (int i = 0; i < 5 && !HeadAs<SOfficeScreen>(); ++i) {
    if (HeadAs<SLeadsTurnResultsScreen>()) ClickRect(SLeadsTurnResultsScreen::Layout::kOkRect);
    Frame();
  }
  ASSERT_NE(HeadAs<SOfficeScreen>(), nullptr);

  ClickRect(SHudLayout::kButtons[kHudInvestigation].rect);
  Frame();
  ClickRect(Layout::kDetails);
  auto* details = HeadAs<SLeadDetailsScreen>();
  ASSERT_NE(details, nullptr);
  ASSERT_EQ(details->Lead(), lead);
  ASSERT_TRUE(details->ShowsWordGame());
  ClickRect(SLeadDetailsBase::Layout::Word(0));
  ASSERT_TRUE(details->TypingWord());
  Type("Zeppelin");
  // Enter ends the typing and stores the word in the lead itself, which is why the next checks can
  // read it from the model without leaving the screen.
  Key(kScanEnter);
  EXPECT_FALSE(details->TypingWord());
  EXPECT_STREQ(lead->storyText.chosenWords[0].word, "Zeppelin");
  ClickRect(SLeadDetailsBase::Layout::kViewToggle);
  EXPECT_FALSE(details->ShowsWordGame());
  // The first word may belong to the headline or to the body, so both are joined before the
  // search.
  const std::string story = std::string(lead->storyText.Headline()) + " " + lead->storyText.Body();
  EXPECT_NE(story.find("Zeppelin"), std::string::npos) << story;
  EXPECT_TRUE(FrameShows("Zeppelin"));
}

}  // namespace
