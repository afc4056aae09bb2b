// The staff screen: sorting and paging the three lists, hiring within the limit and the vehicle rule, and
// firing with and without the confirmation box.
#include "screens/management/staff_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/bitmap.h"
#include "engine/bitmap_manager.h"
#include "engine/options.h"
#include "model/company.h"
#include "model/lead.h"
#include "model/staff_member.h"
#include "model/staffing.h"
#include "tests/support/screen_fixture.h"

namespace {
using Layout = SStaffScreen::Layout;

// Drives the staff screen with mouse clicks and checks the lists, the selection, the page and the
// open boxes afterwards. SetUp starts a new game, then Fill replaces a list with people of known
// names and falling pay before Open shows the screen, because the expected orders and page counts
// rest on that content. The screen reorders and edits the very vectors held by the game and the
// player, so the tests read their results there. Bitmap reference counts tell which button is
// highlighted and whether a reopened box takes a second picture.
class StaffScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game = NewGame();
    player = game->player;
    // Off here, so a click on the fire button acts at once; the box test turns it on itself.
    GetOptions()->switches[kSwitchConfirmFire] = 0;
  }

  // Replaces a list with members of the given names and pays (the list owns them).
  static void Fill(std::vector<SStaffMember*>& list, int role, const std::vector<std::string>& names,
                   SCompany* owner, float firstPay = 1000) {
    // The old members are deleted, so pointers taken from the list before this call are dead,
    // including a selection held by an open screen.
    for (SStaffMember* m : list) delete m;
    list.clear();
    float pay = firstPay;
    for (const std::string& name : names) {
      auto* m = new SStaffMember(role);
      m->name = name;
      m->pay = pay;
      // Each member earns 10 less than the one before, 1000, 990, 980 and so on, so a filled list
      // already has the highest pay first.
      pay -= 10;
      m->owner = owner;
      m->hired = owner ? 1 : 0;
      m->requiredItems = 0;
      list.push_back(m);
    }
  }
  static std::vector<std::string> Names(const std::vector<SStaffMember*>& list) {
    std::vector<std::string> names;
    for (const SStaffMember* m : list) names.push_back(m->name);
    return names;
  }
  SStaffScreen* Open() { return static_cast<SStaffScreen*>(Show(SDestination::Staff)); }
  // Whether some sprite holds the picture.
  static bool Shown(const char* picture) {
    const auto& inUse = GetBitmapManager()->inUse();
    const auto found = inUse.find(picture);
    return found != inUse.end() && found->second && found->second->refCount > 0;
  }
  void OpenTab(int tab) { ClickRect(Layout::kTabs[tab]); }

  SGame* game = nullptr;
  SCompany* player = nullptr;
};

TEST_F(StaffScreenTest, SortClicksFlipTheDirectionWhateverTheKey) {
  // Pays run from 1000 for Bea down to 960 for Ann, so ascending pay is the exact reverse of this
  // list. The lower case adam and the pair Ann and Anna are there for the name order.
  Fill(player->reporters, kReporter, {"Bea", "Zoe", "adam", "Anna", "Ann"}, player);
  Fill(player->photographers, kPhotographer, {}, player);
  SStaffScreen* screen = Open();
  EXPECT_EQ(gStaffTab, SStaffScreen::kApplicantsTab);
  OpenTab(SStaffScreen::kReportersTab);
  EXPECT_EQ(screen->screenId, 3);
  // Opened by pay, highest first; the first click sorts ascending, the next descending.
  EXPECT_EQ(Names(player->reporters), (std::vector<std::string>{"Bea", "Zoe", "adam", "Anna", "Ann"}));
  ClickRect(Layout::kSortButtons[2]);
  EXPECT_EQ(Names(player->reporters), (std::vector<std::string>{"Ann", "Anna", "adam", "Zoe", "Bea"}));
  ClickRect(Layout::kSortButtons[2]);
  EXPECT_EQ(Names(player->reporters).front(), "Bea");
  // Name ascending: capitals first, a name before a longer one that begins with it.
  ClickRect(Layout::kSortButtons[0]);
  // This is the third sort click, so it sorts ascending although the key has changed; the
  // direction is not kept per key.
  EXPECT_EQ(Names(player->reporters), (std::vector<std::string>{"Ann", "Anna", "Bea", "Zoe", "adam"}));
  EXPECT_EQ(CurrentStaffSortKey(), kStaffSortName);
  // The name key's highlight follows the tab; any other key's stays.
  EXPECT_TRUE(Shown("staff sort - reporters sel"));
  OpenTab(SStaffScreen::kApplicantsTab);
  EXPECT_TRUE(Shown("staff sort - applicants sel"));
  EXPECT_FALSE(Shown("staff sort - reporters sel"));
  ClickRect(Layout::kSortButtons[3]);
  OpenTab(SStaffScreen::kReportersTab);
  EXPECT_TRUE(Shown("sort - A sel"));
  EXPECT_FALSE(Shown("staff sort - reporters sel"));
  // Each button sets its own key (the flags are stored in another order).
  const int keys[8] = {kStaffSortName,   kStaffSortAssigned, kStaffSortPay,   kStaffSortSkillA,
                       kStaffSortSkillB, kStaffSortSkillC,   kStaffSortSkillD, kStaffSortMainSkill};
  for (int k = 0; k < 8; ++k) {
    ClickRect(Layout::kSortButtons[k]);
    EXPECT_EQ(CurrentStaffSortKey(), keys[k]) << "button " << k;
  }
  // Assigned, ascending: the people without a lead first.
  ASSERT_GE(player->leads.size(), 2u);
  for (int i : {0, 3}) {
    player->leads[size_t(i / 3)]->reporterAssigned = 0;
    player->reporters[size_t(i)]->AssignToLead(player->leads[size_t(i / 3)]);
    ASSERT_TRUE(player->reporters[size_t(i)]->assigned);
  }
  // The direction depends on how many clicks came before, so if the next sort would descend, one
  // extra click uses that turn up.
  if (!screen->NextSortAscending()) ClickRect(Layout::kSortButtons[0]);
  ClickRect(Layout::kSortButtons[1]);
  EXPECT_EQ(CurrentStaffSortKey(), kStaffSortAssigned);
  for (size_t i = 0; i < player->reporters.size(); ++i)
    EXPECT_EQ(player->reporters[i]->assigned != 0, i >= 3) << player->reporters[i]->name;
  // An empty list still takes the key and flips the direction.
  OpenTab(SStaffScreen::kPhotographersTab);
  const bool before = screen->NextSortAscending();
  ClickRect(Layout::kSortButtons[3]);
  EXPECT_EQ(CurrentStaffSortKey(), kStaffSortSkillA);
  EXPECT_NE(screen->NextSortAscending(), before);
  EXPECT_EQ(screen->Selected(), nullptr);
  EXPECT_TRUE(FrameShows("Page 1 of 1"));
}

TEST_F(StaffScreenTest, PagesOfSevenAndTheArrowsStopAtTheEnds) {
  struct Case {
    int count;
    const char* pages;
    int lastPage;
  };
  // Pages are the count divided by 7 and rounded up, but at least one: 8 people need 2 pages, 15
  // need 3, and an empty list still has one. lastPage counts from 0.
  const Case cases[] = {{0, "Page 1 of 1", 0}, {7, "Page 1 of 1", 0}, {8, "Page 1 of 2", 1}, {15, "Page 1 of 3", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    std::vector<std::string> names;
    for (int i = 0; i < c.count; ++i) names.push_back("Name" + std::to_string(i));
    Fill(game->applicants, kReporter, names, nullptr);
    SStaffScreen* screen = Open();
    EXPECT_TRUE(FrameShows(c.pages));
    ClickRect(Layout::kPreviousPage);
    EXPECT_EQ(screen->Page(), 0);
    // The longest case needs only two clicks, so the others test the stop at the last page.
    for (int i = 0; i < 4; ++i) ClickRect(Layout::kNextPage);
    EXPECT_EQ(screen->Page(), c.lastPage);
    if (c.count > 0) {
      // A page change selects the first person of the new page.
      EXPECT_EQ(screen->Selected(), game->applicants[size_t(7 * c.lastPage)]);
      EXPECT_EQ(screen->SelectedRow(), 0);
      // The tab already shown, clicked again, starts over like any tab change.
      ClickRect(Layout::RowArea(std::min(c.count - 1 - 7 * c.lastPage, 6)));
      // The row clicked just before is the last filled one. For 7 people that is row 6, so the
      // return to row 0 shows; for 8 and 15 the page has to go back.
      OpenTab(SStaffScreen::kApplicantsTab);
      EXPECT_EQ(screen->Page(), 0);
      EXPECT_EQ(screen->SelectedRow(), 0);
      EXPECT_EQ(screen->Selected(), game->applicants.front());
    }
  }
}

TEST_F(StaffScreenTest, HiringStopsAtTheLimitHoweverTheClicksCome) {
  // Four reporters and three photographers make 7, and the checks below expect this size level to
  // stop at 8, so exactly one place is left.
  player->sizeLevel = 1;
  Fill(player->reporters, kReporter, {"R1", "R2", "R3", "R4"}, player);
  Fill(player->photographers, kPhotographer, {"P1", "P2", "P3"}, player);
  Fill(game->applicants, kPhotographer, {"A1", "A2", "A3"}, nullptr);
  SStaffScreen* screen = Open();
  ClickRect(Layout::kHireFire);
  EXPECT_EQ(StaffCount(*player), 8);
  EXPECT_EQ(player->photographers.back()->name, "A1");
  EXPECT_EQ(screen->Selected(), game->applicants.front());
  // Full: the notice opens and nothing else changes; while it is open nothing else answers.
  ClickRect(Layout::kHireFire);
  EXPECT_TRUE(screen->StaffLimitNoticeOpen());
  EXPECT_EQ(StaffCount(*player), 8);
  EXPECT_EQ(game->applicants.size(), 2u);
  for (int i = 0; i < 3; ++i) ClickRect(Layout::kHireFire);
  ClickRect(Layout::kTabs[SStaffScreen::kReportersTab]);
  ClickRect(Layout::kSortButtons[0]);
  ClickRect(SScreen::kCloseRect);
  EXPECT_EQ(gStaffTab, SStaffScreen::kApplicantsTab);
  EXPECT_EQ(StaffCount(*player), 8);
  EXPECT_EQ(Head(), screen);
  // Counted while the notice is open, to compare with its second opening; a greater number then
  // would mean a picture was taken and not given back.
  const long withNotice = BitmapReferences();
  ClickRect(SConfirmBox::kNoRect);  // the notice's OK
  EXPECT_FALSE(screen->StaffLimitNoticeOpen());
  ClickRect(Layout::kHireFire);
  EXPECT_EQ(StaffCount(*player), 8);
  EXPECT_TRUE(screen->StaffLimitNoticeOpen());
  EXPECT_EQ(BitmapReferences(), withNotice) << "the notice picture is replaced, not stacked";
}

TEST_F(StaffScreenTest, AVehicleApplicantNeedsItsVehicle) {
  struct Case {
    uint32_t needs, owned;
    bool hired;
  };
  // The numbers are bit masks: a need of 1 is met by 1 | 4 | 16, which is 21, but not by 2. A need
  // of 0 is met by owning nothing.
  const Case cases[] = {{0, 0, true}, {1, 1 | 4 | 16, true}, {1, 2, false}, {16, 16, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.needs << " " << c.owned);
    // A larger size level keeps the staff limit from deciding the result, as the hires of earlier
    // cases stay in the company.
    player->sizeLevel = 5;
    Fill(game->applicants, kReporter, {"Needy"}, nullptr);
    game->applicants[0]->requiredItems = c.needs;
    player->equipmentMask = c.owned;
    const size_t reporters = player->reporters.size();
    SStaffScreen* screen = Open();
    ClickRect(Layout::kHireFire);
    EXPECT_EQ(player->reporters.size(), reporters + (c.hired ? 1 : 0));
    EXPECT_FALSE(screen->StaffLimitNoticeOpen());
    if (c.hired) EXPECT_TRUE(FrameShows("Page 1 of 1"));
  }
}

TEST_F(StaffScreenTest, FiringSelectsTheNextAndTheBoxAsksWhileTheSwitchIsOn) {
  Fill(player->reporters, kReporter, {"A", "B", "C", "D", "E"}, player);
  SStaffScreen* screen = Open();
  OpenTab(SStaffScreen::kReportersTab);
  // Row 2 is C. After it goes, D moves up into row 2 and becomes the selection.
  ClickRect(Layout::RowArea(2));
  ClickRect(Layout::kHireFire);
  EXPECT_EQ(Names(player->reporters), (std::vector<std::string>{"A", "B", "D", "E"}));
  EXPECT_EQ(screen->Selected(), player->reporters[2]);
  EXPECT_EQ(screen->SelectedRow(), 2);
  // Row 3 is now E, the last one; nobody follows it, so the selection goes back to D in row 2.
  ClickRect(Layout::RowArea(3));
  ClickRect(Layout::kHireFire);
  EXPECT_EQ(screen->Selected(), player->reporters.back());
  EXPECT_EQ(screen->SelectedRow(), 2);

  // With the switch on the box asks; no changes nothing, the tick turns the box off for the next click.
  GetOptions()->switches[kSwitchConfirmFire] = 1;
  ClickRect(Layout::kHireFire);
  EXPECT_TRUE(screen->ConfirmFireOpen());
  EXPECT_EQ(player->reporters.size(), 3u);
  const long withBox = BitmapReferences();
  ClickRect(SConfirmBox::kNoRect);
  ClickRect(Layout::kHireFire);
  EXPECT_EQ(BitmapReferences(), withBox) << "the box picture is replaced, not stacked";
  // The tick counts even though the answer is no: nobody is fired, but the switch goes to 0.
  ClickRect(SConfirmBox::kDontAskRect);
  ClickRect(SConfirmBox::kNoRect);
  EXPECT_FALSE(screen->ConfirmFireOpen());
  EXPECT_EQ(player->reporters.size(), 3u);
  EXPECT_EQ(GetOptions()->switches[kSwitchConfirmFire], 0);
  ClickRect(Layout::kHireFire);
  EXPECT_FALSE(screen->ConfirmFireOpen());
  EXPECT_EQ(player->reporters.size(), 2u);
  GetOptions()->switches[kSwitchConfirmFire] = 1;
  ClickRect(Layout::kHireFire);
  ClickRect(SConfirmBox::kYesRect);
  EXPECT_EQ(player->reporters.size(), 1u);
}

TEST_F(StaffScreenTest, FiringTheOnlyMemberOfTheLastPageTurnsBackAPage) {
  std::vector<std::string> names;
  // Fifteen reporters fill pages of 7, 7 and 1, so M14 stands alone on page index 2. Without it 14
  // are left, two full pages, and the selection lands on M13 in row 6 of page index 1.
  for (int i = 0; i < 15; ++i) names.push_back("M" + std::to_string(i));
  Fill(player->reporters, kReporter, names, player);
  SStaffScreen* screen = Open();
  OpenTab(SStaffScreen::kReportersTab);
  ClickRect(Layout::kNextPage);
  ClickRect(Layout::kNextPage);
  ASSERT_EQ(screen->Page(), 2);
  ClickRect(Layout::kHireFire);
  EXPECT_EQ(screen->Page(), 1);
  EXPECT_EQ(screen->SelectedRow(), 6);
  EXPECT_EQ(screen->Selected(), player->reporters.back());
}

TEST_F(StaffScreenTest, AFiredReporterFreesItsLeadAndASavedNameIsCutToItsCell) {
  Fill(player->reporters, kReporter, {std::string(400, 'W') + " the longest name a save ever held"}, player);
  ASSERT_FALSE(player->leads.empty());
  SLead* lead = player->leads.front();
  player->reporters[0]->AssignToLead(lead);
  ASSERT_TRUE(lead->reporterAssigned);
  Open();
  OpenTab(SStaffScreen::kReportersTab);
  bool cut = false;
  // One draw of the full name inside the selected person's cell is enough; the same name drawn
  // elsewhere does not have to pass.
  for (const SDrawnText& text : DrawnTexts())
    if (text.text == player->reporters[0]->name)
      cut = cut || (text.rect.right <= Layout::kSelectedName.right + 1 && (text.format & 0x20) != 0);
  EXPECT_TRUE(cut) << "the name is drawn within its cell on one line";
  ClickRect(Layout::kHireFire);
  EXPECT_TRUE(player->reporters.empty());
  // The mark sits on the lead, not on the reporter, so firing has to clear it or the lead would
  // still count as taken.
  EXPECT_FALSE(lead->reporterAssigned);
}

}  // namespace
