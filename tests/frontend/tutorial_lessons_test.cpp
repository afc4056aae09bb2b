// Every lesson played from the game selection's OK to its end with the real screens only: each screen a
// step waits for is opened the way a player opens it (office rooms, HUD buttons, tabs, the screens' own
// buttons), each tutorial box is closed with the button it offers, and each taught action is done with
// clicks on the rectangles the screens publish. The lesson ends back on the game selection, with the next
// lesson chosen, no tutorial left and free play as the game mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/input.h"
#include "engine/options.h"
#include "engine/text_entry.h"
#include "frontend/game_select_screen.h"
#include "frontend/in_game_menu.h"
#include "model/company.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lawsuit.h"
#include "model/lead.h"
#include "model/staff_member.h"
#include "model/tutorial.h"
#include "screens/management/award_dialog.h"
#include "screens/management/expansion_screen.h"
#include "screens/management/freelance_screen.h"
#include "screens/management/legal_screen.h"
#include "screens/management/public_relations_screen.h"
#include "screens/management/reports_screen.h"
#include "screens/management/shop_screen.h"
#include "screens/management/staff_screen.h"
#include "screens/newsroom/archive_screen.h"
#include "screens/newsroom/investigation_screen.h"
#include "screens/newsroom/issue_viewer.h"
#include "screens/newsroom/lead_details_screen.h"
#include "screens/newsroom/leads_turn_results_screen.h"
#include "screens/newsroom/newsstand_screen.h"
#include "screens/newsroom/objectives_screen.h"
#include "screens/newsroom/office_screen.h"
#include "screens/newsroom/paper_assembly_screen.h"
#include "screens/newsroom/publishing_results_screen.h"
#include "screens/newsroom/screen.h"
#include "screens/newsroom/tutorial_box.h"
#include "tests/support/screen_fixture.h"

namespace {

class LessonWalk;

using Investigation = SInvestigationScreen::Layout;
using Details = SLeadDetailsBase::Layout;
using Staff = SStaffScreen::Layout;
using Turn = SLeadsTurnResultsScreen::Layout;
using Shop = SShopScreen::Layout;
using Expansion = SExpansionScreen::Layout;
using PublicRelations = SPublicRelationsScreen::Layout;
using Archive = SArchiveScreen::Layout;
using Reports = SReportsScreen::Layout;
using Assembly = SPaperAssemblyScreen::Layout;
using Legal = SLegalScreen::Layout;

// One move of a lesson's walk: what the player does, in words for a failure message, and how.
struct SMove {
  std::string what;
  std::function<void(LessonWalk&)> act;
};

struct SLessonRow {
  int lesson;
  std::vector<SMove> moves;
};
void PrintTo(const SLessonRow& row, std::ostream* out) { *out << "lesson " << row.lesson; }

class LessonWalk : public ScreenTest {
 public:
  using ScreenTest::ClickRect;
  using ScreenTest::Frame;
  using ScreenTest::Frames;
  using ScreenTest::Head;
  using ScreenTest::HeadAs;
  using ScreenTest::Key;
  using ScreenTest::Type;
  void SetUp() override {
    ScreenTest::SetUp();
    gGameSeed = 11;
  }
  void TearDown() override {
    gGameSeed = 0;
    ScreenTest::TearDown();
  }

  // The game selection's Tutorials tab, the lesson's entry and OK, as the player chooses a lesson.
  void ChooseLesson(int lesson) {
    lesson_ = lesson;
    Show(SDestination::GameSelect);
    ClickRect(SGameSelectScreen::Layout::kTutorialsTab);
    ClickRect(SGameSelectScreen::Layout::Entry(lesson));
    ClickRect(SGameSelectScreen::Layout::kOk);
    Frames(2);
  }

  // The boxes of steps first..last open one after another over the screen the player is on; each shows
  // its step's text and is closed with the button it offers (next when the following step opens on the
  // same screen, close otherwise). A box that offers back is first taken back to the step before and
  // forward again with next.
  void CloseBoxes(int first, int last) {
    for (int step = first; step <= last; ++step) {
      Frame();
      STutorialBox* box = QueuedAs<STutorialBox>();
      ASSERT_NE(box, nullptr) << "no box for step " << step << " over screen id " << HeadId();
      EXPECT_STREQ(box->text, gTutorialTexts[lesson_][step]) << "step " << step;
      EXPECT_EQ(gTutorialStep, step + 1);
      ASSERT_NE(Head(), nullptr);
      EXPECT_EQ(box->ownerScreenId, Head()->screenId) << "step " << step;
      if (box->backAllowed) {
        ClickRect(STutorialBox::Layout::kBackRect);
        Frame();
        STutorialBox* back = QueuedAs<STutorialBox>();
        ASSERT_NE(back, nullptr) << "back " << step;
        EXPECT_STREQ(back->text, gTutorialTexts[lesson_][step - 1]) << "back " << step;
        ASSERT_TRUE(back->nextAllowed) << "back " << step;
        ClickRect(STutorialBox::Layout::kNextRect);
        Frame();
        box = QueuedAs<STutorialBox>();
        ASSERT_NE(box, nullptr) << "again " << step;
        EXPECT_STREQ(box->text, gTutorialTexts[lesson_][step]) << "again " << step;
      }
      const bool next = box->nextAllowed;
      ClickRect(next ? STutorialBox::Layout::kNextRect : STutorialBox::Layout::kCloseRect);
      if (!next) EXPECT_EQ(gTutorialBoxOpen, 0) << "step " << step;
    }
    Frame();
  }

  // Frames until the screen with the id heads the queue (an animation may play first).
  void WaitForScreen(int id) {
    for (int i = 0; i < 1200 && HeadId() != id; ++i) Frame();
    ASSERT_EQ(HeadId(), id);
  }

  int BoxesQueued() const {
    int boxes = 0;
    for (SNode* node : Queued()) boxes += dynamic_cast<STutorialBox*>(node) != nullptr;
    return boxes;
  }

  int HeadId() const { return Head() ? Head()->screenId : -999; }

  // Clicks the rectangle and lets the queue start whatever the click led to.
  void Press(const SRect& rect) {
    ClickRect(rect);
    Frames(2);
  }

  // The player's lists, read as the screens show them.
  SCompany& Player() { return *GetGame()->player; }

  // On the staff screen's applicants tab: the first applicant of the role that needs no item, paged to and
  // clicked, then Hire.
  void HireApplicantOfRole(int role) {
    auto* staff = HeadAs<SStaffScreen>();
    ASSERT_NE(staff, nullptr);
    const std::vector<SStaffMember*>& applicants = GetGame()->applicants;
    int index = -1;
    for (size_t i = 0; i < applicants.size() && index < 0; ++i)
      if (applicants[i]->role == role && applicants[i]->requiredItems == 0) index = int(i);
    ASSERT_GE(index, 0) << "no applicant of role " << role << " needs nothing";
    while (staff->Page() < index / SStaffScreen::kRows) Press(SStaffScreen::Layout::kNextPage);
    Press(SStaffScreen::Layout::RowArea(index % SStaffScreen::kRows));
    ASSERT_EQ(staff->Selected(), applicants[size_t(index)]);
    const size_t before = Player().reporters.size() + Player().photographers.size();
    Press(SStaffScreen::Layout::kHireFire);
    EXPECT_EQ(Player().reporters.size() + Player().photographers.size(), before + 1);
  }

  // On the reporters tab: the first reporter clicked, Fire, and Yes in the box that asks.
  void FireFirstReporter() {
    auto* staff = HeadAs<SStaffScreen>();
    ASSERT_NE(staff, nullptr);
    const size_t before = Player().reporters.size();
    Press(SStaffScreen::Layout::RowArea(0));
    Press(SStaffScreen::Layout::kHireFire);
    if (questions_) {
      ASSERT_TRUE(staff->ConfirmFireOpen());
      Press(SConfirmBox::kYesRect);
    }
    EXPECT_EQ(Player().reporters.size(), before - 1);
  }

  // Next on the HUD, and Yes to each question the end of the turn asks (the turn itself, then idle staff).
  void EndTurn() {
    SScreen* screen = Head();
    ASSERT_NE(screen, nullptr);
    const uint32_t turn = GetGame()->turn;
    ClickRect(SHudLayout::kButtons[kHudNextTurn].rect);
    Frame();
    if (Head() == screen && screen->hud.endTurnBoxOpen) {
      ClickRect(screen->box.yesRect);
      Frame();
    }
    if (Head() == screen && screen->hud.unassignedBoxOpen) {
      ClickRect(screen->box.yesRect);
      Frame();
    }
    Frames(2);
    EXPECT_GT(GetGame()->turn, turn) << "the turn did not end";
  }

  // On the investigation screen: the lead of row leadRow selected, then the assign button of staff row
  // staffRow of the tab shown; the member is on the lead afterwards, or off it when it was on it.
  void PressStaffButton(int leadRow, int staffRow) {
    auto* screen = HeadAs<SInvestigationScreen>();
    ASSERT_NE(screen, nullptr);
    Press(Investigation::LeadRow(leadRow));
    SLead* lead = screen->SelectedLead();
    ASSERT_EQ(lead, Player().leads[size_t(leadRow)]);
    std::vector<SStaffMember*>& staff = gInvestigationTab == 1 ? Player().photographers : Player().reporters;
    SStaffMember* member = staff[size_t(staffRow)];
    const bool wasOn = member->lead == lead;
    Press(Investigation::StaffButton(staffRow));
    EXPECT_EQ(member->lead == lead, !wasOn);
  }

  // On the investigation screen: the first lead selected, Discard, and Yes in the box that asks.
  void DiscardFirstLead() {
    auto* screen = HeadAs<SInvestigationScreen>();
    ASSERT_NE(screen, nullptr);
    const size_t before = Player().leads.size();
    Press(Investigation::LeadRow(0));
    Press(Investigation::kDiscard);
    if (questions_) {
      ASSERT_TRUE(screen->DiscardBoxOpen());
      Press(Investigation::kDiscardYes);
    }
    EXPECT_EQ(Player().leads.size(), before - 1);
  }

  // On the lead details screen: the word box of the row clicked, the word typed and Return.
  void TypeWord(int row, const std::string& word) {
    auto* details = HeadAs<SLeadDetailsBase>();
    ASSERT_NE(details, nullptr);
    ASSERT_GT(details->WordRows(), row);
    Press(Details::Word(row));
    ASSERT_TRUE(details->TypingWord());
    Type(word);
    Key(kScanEnter);
    EXPECT_FALSE(details->TypingWord());
    EXPECT_STREQ(details->Lead()->storyText.chosenWords[row].word, word.c_str());
  }

  // On the lead details screen: the word box of the row clicked, the word typed and Tab, which moves the
  // typing on to the next row's box.
  void TypeWordAndTab(int row, const std::string& word) {
    auto* details = HeadAs<SLeadDetailsBase>();
    ASSERT_NE(details, nullptr);
    ASSERT_GT(details->WordRows(), row + 1);
    Press(Details::Word(row));
    Type(word);
    Key(kScanTab);
    EXPECT_STREQ(details->Lead()->storyText.chosenWords[row].word, word.c_str());
    EXPECT_TRUE(details->TypingWord());
    EXPECT_EQ(details->ActiveBlank(), row + 1);
  }

  // Typing, Backspace and Return while the tutorial box is up reach neither the screen's open text entry
  // nor the screen (expectUntouched checks the screen's side).
  void TypeUnderTheBox(STextEntry* entry, const std::function<void()>& expectUntouched) {
    ASSERT_NE(QueuedAs<STutorialBox>(), nullptr);
    ASSERT_NE(entry, nullptr);
    const std::string before = entry->text;
    Type("7a");
    Key(kScanBackspace);
    Key(kScanEnter);
    EXPECT_EQ(std::string(entry->text), before) << "keys typed under the box reached the entry";
    expectUntouched();
  }

  // The HUD's objectives (the tutorial button) show the text of the step shown last; their close box
  // leads back to the office.
  void CheckObjectives() {
    const int shown = gTutorialStep > 0 ? gTutorialStep - 1 : 0;
    Press(SHudLayout::kButtons[kHudObjectives].rect);
    ASSERT_NE(HeadAs<SObjectivesScreen>(), nullptr);
    EXPECT_TRUE(FrameShows(gTutorialTexts[lesson_][shown])) << "the objectives do not show step " << shown;
    Press(SObjectivesScreen::Layout::kCloseRect);
    WaitForScreen(0);
  }

  // On the lead details screen: the list button of the row and the first of its ten words (the last row
  // when the story has fewer).
  void PickListedWord(int wantedRow) {
    auto* details = HeadAs<SLeadDetailsBase>();
    ASSERT_NE(details, nullptr);
    ASSERT_GT(details->WordRows(), 0);
    const int row = std::min(wantedRow, details->WordRows() - 1);
    Press(Details::WordList(row));
    ASSERT_TRUE(details->WordListOpen());
    const std::string word = details->CandidateWord(0);
    Press(Details::Candidate(row, 0));
    EXPECT_FALSE(details->WordListOpen());
    EXPECT_EQ(details->Lead()->storyText.chosenWords[row].word, word);
  }

  // On the paper assembly screen: the green arrows of the first four rows, which fill the first four slots.
  void PlaceFourStories() {
    auto* assembly = HeadAs<SPaperAssemblyScreen>();
    ASSERT_NE(assembly, nullptr);
    ASSERT_GE(Player().leads.size(), 4u);
    for (int row = 0; row < 4; ++row) Press(Assembly::PlaceButton(row));
    SIssue* issue = assembly->Issue();
    ASSERT_NE(issue, nullptr);
    for (int slot = 0; slot < 4; ++slot) EXPECT_NE(issue->stories[slot], nullptr) << "slot " << slot;
  }

  // On the paper assembly screen: the price's up arrow until the cover price reads 3.00.
  void RaisePriceToThree() {
    for (int i = 0; i < 40 && Player().price < 2.95f; ++i) Press(Assembly::kPriceUp);
    EXPECT_NEAR(Player().price, 3.0f, 0.01f);
  }

  // A right click at the centre of the rectangle, and the frame after it.
  void RightPress(const SRect& rect) {
    shell_->Click(CentreX(rect), CentreY(rect), 1);
    Frame();
  }

  // On the paper assembly screen: Publish and Yes; the newsstand follows.
  void Publish() {
    Press(Assembly::kPublish);
    if (questions_) {
      ASSERT_EQ(gModalCapture, 1) << "Publish does not ask";
      Press(Head()->box.yesRect);
    }
    WaitForScreen(27);
  }

  // On the newsstand: Continue; the publishing results follow.
  void LeaveNewsstand() {
    Press(SNewsstandScreen::Layout::kContinue);
    WaitForScreen(SPublishTurnResultsScreen::kScreenId);
  }

  // On the publishing results: OK, then OK on each award the week brought, up to the office.
  void LeavePublishingResults() {
    Press(SPublishTurnResultsScreen::Layout::kOk);
    for (int i = 0; i < 60 && HeadId() != 0; ++i) {
      if (HeadAs<SAwardDialog>()) Press(SAwardDialog::kOkRect);
      Frame();
    }
    ASSERT_EQ(HeadId(), 0);
  }

  // Over the negotiation: digits typed under the box neither reach the counter-offer box nor move the talks.
  void TypeUnderTheNegotiationBox() {
    auto* legal = HeadAs<SLegalScreen>();
    ASSERT_NE(legal, nullptr);
    ASSERT_TRUE(legal->NegotiationOpen());
    const int32_t demand = legal->CurrentLawsuit()->askedSettlement;
    TypeUnderTheBox(legal->OfferBox(), [&] {
      EXPECT_TRUE(legal->NegotiationOpen());
      EXPECT_EQ(legal->CurrentLawsuit()->askedSettlement, demand);
    });
  }

  // On the negotiation: the demand typed as a counter offer and Offer; the accepted talks close by
  // themselves and the lawsuits show again.
  void OfferTheDemand() {
    auto* legal = HeadAs<SLegalScreen>();
    ASSERT_NE(legal, nullptr);
    ASSERT_TRUE(legal->NegotiationOpen());
    ASSERT_NE(legal->CurrentLawsuit(), nullptr);
    const int32_t demand = legal->CurrentLawsuit()->askedSettlement;
    Type(std::to_string(demand));
    Press(Legal::kOffer);
    EXPECT_TRUE(legal->OfferAccepted());
    WaitForScreen(SLegalScreen::kListScreenId);
    EXPECT_FALSE(legal->NegotiationOpen());
  }

  // After the lesson's last box: the game selection, its Tutorials tab on the next lesson, no tutorial
  // and free play.
  void ExpectLessonOver() {
    Frames(3);
    auto* select = HeadAs<SGameSelectScreen>();
    ASSERT_NE(select, nullptr) << "the lesson did not end; head screen id " << HeadId() << ", step "
                               << gTutorialStep;
    EXPECT_EQ(select->CurrentTab(), SGameSelectScreen::kTabTutorials);
    EXPECT_EQ(select->SelectedTutorial(), (lesson_ + 1) % kTutorialLessonCount);
    EXPECT_EQ(gTutorial, nullptr);
    EXPECT_EQ(gGameMode, 0u);
    EXPECT_EQ(QueuedAs<STutorialBox>(), nullptr);
  }

  // The moves of the lesson from its office on, then its end.
  void Walk(const SLessonRow& row) {
    lesson_ = row.lesson;
    ASSERT_NE(HeadAs<SOfficeScreen>(), nullptr) << "OK did not open the office";
    ASSERT_EQ(gGameMode, 3u);
    for (const SMove& move : row.moves) {
      SCOPED_TRACE("lesson " + std::to_string(row.lesson) + ": " + move.what);
      move.act(*this);
      if (HasFatalFailure()) return;
      EXPECT_LE(BoxesQueued(), 1) << "more than one tutorial box";
    }
    ExpectLessonOver();
  }

  // Every don't-ask switch of the options off: the actions happen at once, without their boxes, and the
  // leads turn results are set to be skipped (a lesson shows them all the same).
  void AskNoQuestions() {
    questions_ = false;
    for (uint8_t& each : GetOptions()->switches) each = 0;
  }

  int lesson_ = 0;
  // Whether the screens ask before they act (the options' default).
  bool questions_ = true;
};

// The moves a lesson is made of.
SMove Boxes(int first, int last) {
  return {"the boxes of steps " + std::to_string(first) + " to " + std::to_string(last),
          [=](LessonWalk& w) { w.CloseBoxes(first, last); }};
}
SMove Box(int step) { return Boxes(step, step); }
SMove Press(std::string what, SRect rect) {
  return {"click " + what, [=](LessonWalk& w) { w.Press(rect); }};
}
SMove Do(std::string what, std::function<void(LessonWalk&)> act) { return {std::move(what), std::move(act)}; }

// Rooms of the office and buttons of the HUD.
SMove Room(std::string what, OfficeRoom room) {
  return Press("the office's " + what, SOfficeScreen::Layout::kRoomRects[room]);
}
SMove Hud(std::string what, SHudButton button) {
  return Press("the HUD's " + what + " button", SHudLayout::kButtons[button].rect);
}
SMove CloseX() {
  return {"the screen's close box", [](LessonWalk& w) { w.Press(SScreen::kCloseRect); }};
}

// Yes in the box the screen has just opened to ask.
SMove Yes() {
  return {"Yes in the screen's box", [](LessonWalk& w) {
            if (!w.questions_) return;
            ASSERT_EQ(gModalCapture, 1) << "no box asks";
            ASSERT_NE(w.Head(), nullptr);
            w.Press(w.Head()->box.yesRect);
          }};
}

SMove Objectives() {
  return {"the objectives", [](LessonWalk& w) { w.CheckObjectives(); }};
}

SMove WaitFor(std::string what, int id) {
  return {"wait for " + what, [=](LessonWalk& w) { w.WaitForScreen(id); }};
}

SMove EndTurn() {
  return {"Next on the HUD, Yes to its questions", [](LessonWalk& w) { w.EndTurn(); }};
}

const SLessonRow kLessons[] = {
    {0,
     {Boxes(0, 3), Hud("options", kHudOptions), Box(4),
      Press("Resume", SInGameMenuScreen::Layout::kButtons[SInGameMenuScreen::kResume]), Box(5),
      Room("staff desk", kRoomStaff), Boxes(6, 8),
      Do("hire a reporter", [](LessonWalk& w) { w.HireApplicantOfRole(kReporter); }),
      Do("hire a photographer", [](LessonWalk& w) { w.HireApplicantOfRole(kPhotographer); }), Box(9),
      Press("the reporters tab", Staff::kTabs[SStaffScreen::kReportersTab]), Box(10),
      Do("fire a reporter", [](LessonWalk& w) { w.FireFirstReporter(); }), Box(11),
      Press("the applicants tab", Staff::kTabs[SStaffScreen::kApplicantsTab]),
      Press("sort by main skill", Staff::kSortButtons[7]), Press("sort by pay", Staff::kSortButtons[2]), Box(12),
      CloseX(), Box(13)}},
    {1,
     {Box(0), Objectives(), Room("sleeping reporter", kRoomInvestigation), Boxes(1, 5),
      Do("assign reporter 0 to lead 0", [](LessonWalk& w) { w.PressStaffButton(0, 0); }),
      Do("assign reporter 1 to lead 1", [](LessonWalk& w) { w.PressStaffButton(1, 1); }), Box(6),
      Do("unassign reporter 1", [](LessonWalk& w) { w.PressStaffButton(1, 1); }), Boxes(7, 8),
      Do("discard a lead", [](LessonWalk& w) { w.DiscardFirstLead(); }),
      Do("discard another lead", [](LessonWalk& w) { w.DiscardFirstLead(); }), Box(9), EndTurn(), Boxes(10, 11)}},
    {2,
     {Box(0), Room("sleeping reporter", kRoomInvestigation),
      Press("the photographers tab", Investigation::kPhotographersTab), Boxes(1, 2),
      Do("assign photographer 0 to lead 0", [](LessonWalk& w) { w.PressStaffButton(0, 0); }),
      Do("assign photographer 1 to lead 1", [](LessonWalk& w) { w.PressStaffButton(1, 1); }), Box(3), EndTurn(),
      Box(4), Press("the trash can", Turn::kDiscardRect), Yes(), Box(5)}},
    {3,
     {Box(0), Room("shopper on the bench", kRoomShop), Box(1), Press("the voice recorder", Shop::kItemAreas[5]),
      Box(2),
      Press("Buy", Shop::kBuyButton), Yes(), Box(3), Press("the motor bike", Shop::kItemAreas[10]),
      Press("Buy", Shop::kBuyButton), Yes(), Box(4), CloseX(), Box(5), Room("blueprints", kRoomExpansion), Boxes(6, 7),
      Press("two more pages", Expansion::kPageButton), Yes(), Box(8),
      Press("the next company size", Expansion::kSizeButton), Yes(), Box(9), CloseX(), Box(10),
      Room("freelance reporter", kRoomFreelance), Box(11),
      Press("Buy on the first lead", SFreelanceScreen::Layout::BuyButton(0)), Yes(), Box(12)}},
    {4,
     {Box(0), Room("ninja", kRoomPublicRelations), Box(1),
      Press("the second competitor", PublicRelations::kCompetitors[1]), Press("Tap Phones", PublicRelations::ActRow(3)),
      Box(2), Press("Confirm", PublicRelations::kConfirm),
      WaitFor("the office after the act", 0), Boxes(3, 4), Room("archive door", kRoomArchive), Box(5),
      Press("view the first issue", Archive::ViewPaper(0)), Box(6), Press("back", SIssueViewScreen::Layout::kBackRect),
      Box(7), Press("HTML on the first issue", Archive::SaveHtml(0)), Press("OK on the notice", Archive::kNoticeOkRect),
      Box(8), CloseX(), Box(9), Objectives(), Room("lady at the dollar desk", kRoomReports), Box(10),
      Press("the graphs tab", Reports::kGraphsTab), Box(11), CloseX(), Box(12)}},
    {5,
     {Boxes(0, 1), Room("sleeping reporter", kRoomInvestigation), Press("the first lead", Investigation::LeadRow(0)),
      Press("Details", Investigation::kDetails), Boxes(2, 3),
      Do("type a word in the first box", [](LessonWalk& w) { w.TypeWord(0, "walrus"); }),
      Do("type a word in the second box and Tab on", [](LessonWalk& w) { w.TypeWordAndTab(1, "Quiche"); }),
      Do("type under the box that opened", [](LessonWalk& w) {
        w.Frame();
        auto* details = w.HeadAs<SLeadDetailsBase>();
        const int row = details->ActiveBlank();
        w.TypeUnderTheBox(details->ActiveEntry(), [&] {
          EXPECT_TRUE(details->TypingWord());
          EXPECT_STREQ(details->Lead()->storyText.chosenWords[row].word, "");
        });
      }),
      Box(4), Do("end the typing with Return", [](LessonWalk& w) { w.Key(kScanEnter); }),
      Do("pick a listed word for the fourth box", [](LessonWalk& w) { w.PickListedWord(3); }), Box(5),
      Press("Random", Details::kRandomRoll), Box(6)}},
    {6,
     {Box(0), EndTurn(), Press("OK on the turn's results", Turn::kOkRect), Boxes(1, 2),
      Do("place four stories", [](LessonWalk& w) { w.PlaceFourStories(); }), Boxes(3, 4),
      Do("raise the price to 3.00", [](LessonWalk& w) { w.RaisePriceToThree(); }), Box(5),
      Do("publish", [](LessonWalk& w) { w.Publish(); }), Box(6),
      Do("leave the newsstand", [](LessonWalk& w) { w.LeaveNewsstand(); }), Boxes(7, 8)}},
    {7,
     {Box(0), EndTurn(), Press("OK on the turn's results", Turn::kOkRect),
      Do("place four stories", [](LessonWalk& w) { w.PlaceFourStories(); }),
      Do("publish", [](LessonWalk& w) { w.Publish(); }),
      Do("leave the newsstand", [](LessonWalk& w) { w.LeaveNewsstand(); }), Boxes(1, 3),
      Do("OK on the publishing results and the awards", [](LessonWalk& w) { w.LeavePublishingResults(); }),
      Room("lawyer on the bench", kRoomLegal), Boxes(4, 6), Press("Settle on the first case", Legal::kSettleSettle),
      Yes(), Box(7), Press("Negotiate on the first case", Legal::kSettleNegotiate),
      Do("type under the box over the talks", [](LessonWalk& w) { w.Frame(); w.TypeUnderTheNegotiationBox(); }),
      Boxes(8, 10),
      Do("offer what the plaintiff asks", [](LessonWalk& w) { w.OfferTheDemand(); }), Box(11),
      Press("Apology on the first case", Legal::kSettleApology), Yes(), Boxes(12, 13)}},
};

// Other ways through the same lessons that a player may take: Auto and the right-click steps of the price,
// words committed by a click on the next box, a negotiation left with Close and an apology on a case that
// went to court.
const SLessonRow kOtherWays[] = {
    {5,
     {Boxes(0, 1), Room("sleeping reporter", kRoomInvestigation),
      Press("the second lead", Investigation::LeadRow(1)), Press("Details", Investigation::kDetails), Boxes(2, 3),
      Press("the first word box", Details::Word(0)),
      Do("type a word", [](LessonWalk& w) { w.Type("comet"); }), Press("the second word box", Details::Word(1)),
      Do("type a word", [](LessonWalk& w) { w.Type("goose"); }), Press("the third word box", Details::Word(2)),
      Box(4), Do("end the typing with Return", [](LessonWalk& w) { w.Key(kScanEnter); }),
      Do("pick a listed word for the fourth box", [](LessonWalk& w) { w.PickListedWord(3); }), Box(5),
      Press("Random", Details::kRandomRoll), Box(6)}},
    {6,
     {Box(0), EndTurn(), Press("OK on the turn's results", Turn::kOkRect), Boxes(1, 2), Press("Auto", Assembly::kAuto),
      Boxes(3, 4),
      Do("the price up by right clicks to 3.50, then down by left clicks to 3.00",
         [](LessonWalk& w) {
           for (int i = 0; i < 5; ++i) w.RightPress(Assembly::kPriceUp);
           for (int i = 0; i < 5; ++i) w.Press(Assembly::kPriceDown);
           EXPECT_NEAR(w.Player().price, 3.0f, 0.01f);
         }),
      Box(5), Do("publish", [](LessonWalk& w) { w.Publish(); }), Box(6),
      Do("leave the newsstand", [](LessonWalk& w) { w.LeaveNewsstand(); }), Boxes(7, 8)}},
    {7,
     {Box(0), Hud("next turn", kHudNextTurn), Yes(), Yes(), Press("OK on the turn's results", Turn::kOkRect),
      Press("Auto", Assembly::kAuto), Do("publish", [](LessonWalk& w) { w.Publish(); }),
      Do("leave the newsstand", [](LessonWalk& w) { w.LeaveNewsstand(); }), Boxes(1, 3),
      Do("OK on the publishing results and the awards", [](LessonWalk& w) { w.LeavePublishingResults(); }),
      Hud("legal defense", kHudLegal), Boxes(4, 6), Press("Settle on the first case", Legal::kSettleSettle), Yes(),
      Box(7), Press("Negotiate on the first case", Legal::kSettleNegotiate), Boxes(8, 10),
      Press("Close on the talks", Legal::kNegClose), Box(11), Press("Court on the first case", Legal::kSettleCourt),
      Press("Apology on the first lawsuit waiting for court", Legal::kSuitApology), Yes(), Boxes(12, 13)}},
};

// A lesson, with the options' questions asked (true) or all switched off.
using SLessonCase = std::tuple<SLessonRow, bool>;

class TutorialLessons : public LessonWalk, public ::testing::WithParamInterface<SLessonCase> {};

TEST_P(TutorialLessons, WalkToTheEnd) {
  const auto& [row, questions] = GetParam();
  if (!questions) AskNoQuestions();
  ChooseLesson(row.lesson);
  Walk(row);
}

std::string LessonCaseName(const ::testing::TestParamInfo<SLessonCase>& info) {
  return "lesson" + std::to_string(std::get<0>(info.param).lesson) +
         (std::get<1>(info.param) ? "_asking" : "_withoutQuestions");
}

class OtherWays : public LessonWalk, public ::testing::WithParamInterface<SLessonRow> {};

TEST_P(OtherWays, WalkToTheEnd) {
  ChooseLesson(GetParam().lesson);
  Walk(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lessons, OtherWays, ::testing::ValuesIn(kOtherWays),
                         [](const ::testing::TestParamInfo<SLessonRow>& info) {
                           return "lesson" + std::to_string(info.param.lesson);
                         });

// The lessons one after another as the game offers them: each lesson's end opens the game selection on
// the next one, whose OK starts it; nothing one lesson leaves behind (tabs, sort keys, the screens' kept
// state) keeps the next one from its end.
TEST_F(LessonWalk, EveryLessonInOneSittingFromTheNextLessonsOk) {
  ChooseLesson(0);
  for (const SLessonRow& row : kLessons) {
    if (row.lesson > 0) {
      ASSERT_NE(HeadAs<SGameSelectScreen>(), nullptr);
      ClickRect(SGameSelectScreen::Layout::kOk);
      Frames(2);
    }
    Walk(row);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Lessons, TutorialLessons,
                         ::testing::Combine(::testing::ValuesIn(kLessons), ::testing::Bool()), LessonCaseName);

}  // namespace
