// The archive and the issue viewers: which issues each of the ten pages shows, View Paper and the way back,
// the viewers' pages bounded by the issue (whatever page count it carries), and Save As HTML with its
// notice, its tutorial step and its report of a page that could not be written.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/display.h"
#include "engine/options.h"
#include "engine/text_format.h"
#include "model/company.h"
#include "model/competitor.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/player_stories.h"
#include "model/tutorial.h"
#include "platform/core/surface.h"
#include "screens/newsroom/archive_screen.h"
#include "screens/newsroom/issue_viewer.h"
#include "screens/newsroom/tutorial_box.h"
#include "tests/support/screen_fixture.h"

namespace {

using ArchiveLayout = SArchiveScreen::Layout;
using ViewerLayout = SIssueViewScreen::Layout;

class ArchiveTest : public ScreenTest {
 protected:
  // Replaces the archive by count numbered issues (issue i has number 1000 + i) of the given pages.
  void FillArchive(int count, uint32_t pages = 2) {
    SGame* game = GetGame();
    for (SIssue* issue : game->archive) delete issue;
    game->archive.clear();
    for (int i = 0; i < count; ++i) {
      auto* issue = new SIssue(game->player->identity, pages, 1.5f);
      issue->number = 1000 + static_cast<uint32_t>(i);
      game->archive.push_back(issue);
    }
  }
  // The pixels of the notice's title bar (nothing is drawn over it), from a steady frame.
  std::vector<uint16_t> NoticePixels() {
    Frames(2);
    const SSurface* back = GetBackBuffer();
    std::vector<uint16_t> pixels;
    for (int y = 197; y < 214; ++y)
      for (int x = 246; x < 586; ++x) pixels.push_back(back->PixelAt(x, y));
    return pixels;
  }
  // The issue numbers one frame draws, by entry place (-1 where none).
  std::vector<int> ShownNumbers() {
    std::vector<int> shown(SArchiveScreen::kEntriesPerPage, -1);
    for (const SDrawnText& text : DrawnTexts())
      for (int j = 0; j < SArchiveScreen::kEntriesPerPage; ++j)
        if (text.rect.left == ArchiveLayout::IssueNumber(j).left && text.rect.top == ArchiveLayout::IssueNumber(j).top)
          shown[j] = std::stoi(text.text.substr(0, 1) + text.text.substr(2));  // "1,000"
    return shown;
  }
};

TEST_F(ArchiveTest, TenPagesOfTenShowTheArchiveOldestFirst) {
  struct Case {
    int issues;
    int page;        // 0-based page to look at
    int firstShown;  // index of the first issue on it, -1 for none
    int count;
  };
  const Case cases[] = {{0, 0, -1, 0}, {11, 0, 0, 10}, {11, 1, 10, 1}, {11, 2, -1, 0},
                        {100, 9, 90, 10}, {105, 9, 90, 10}};
  NewGame();
  for (const Case& c : cases) {
    FillArchive(c.issues);
    auto* screen = static_cast<SArchiveScreen*>(Show(SDestination::Archive));
    for (int p = 0; p < c.page; ++p) ClickRect(ArchiveLayout::kNextPageRect);
    ASSERT_EQ(screen->page, static_cast<uint32_t>(c.page));
    const std::vector<int> shown = ShownNumbers();
    for (int j = 0; j < SArchiveScreen::kEntriesPerPage; ++j) {
      const int expected = j < c.count ? 1000 + c.firstShown + j : -1;
      EXPECT_EQ(shown[j], expected) << c.issues << " issues, page " << c.page + 1 << ", entry " << j;
    }
    EXPECT_TRUE(FrameShows("Page " + std::to_string(c.page + 1) + " of 10"));
  }
  auto* screen = static_cast<SArchiveScreen*>(Show(SDestination::Archive));
  ClickRect(ArchiveLayout::kPrevPageRect);
  EXPECT_EQ(screen->page, 0u);
  for (int p = 0; p < 12; ++p) ClickRect(ArchiveLayout::kNextPageRect);
  EXPECT_EQ(screen->page, 9u);
}

// Each box shows its issue's figures; the rating is the quality scaled by the issue's page count.
TEST_F(ArchiveTest, EachBoxShowsItsIssuesFiguresWithTheRatingScaledByItsPages) {
  struct Case {
    uint32_t pages;
    double factor;
  };
  const Case cases[] = {{2, 0.5}, {10, 2.5}};
  NewGame();
  ASSERT_FALSE(GetGame()->player->leads.empty());
  SLead* lead = GetGame()->player->leads[0];
  lead->ratingA = lead->ratingB = lead->ratingC = lead->ratingD = 6;
  for (const Case& c : cases) {
    FillArchive(1, c.pages);
    SIssue* issue = GetGame()->archive[0];
    issue->PlaceStory(lead, 0);
    issue->price = 2.75f;
    issue->sales = 12345;
    ASSERT_GT(issue->ComputeQuality(), 0.0);
    Show(SDestination::Archive);
    std::string rating, front, price, sales;
    for (const SDrawnText& text : DrawnTexts()) {
      if (text.rect.top == ArchiveLayout::Rating(0).top && text.rect.left == ArchiveLayout::Rating(0).left)
        rating = text.text;
      if (text.rect.top == ArchiveLayout::FrontPage(0).top && text.rect.left == ArchiveLayout::FrontPage(0).left)
        front = text.text;
      if (text.rect.top == ArchiveLayout::Price(0).top && text.rect.left == ArchiveLayout::Price(0).left)
        price = text.text;
      if (text.rect.top == ArchiveLayout::Sales(0).top && text.rect.left == ArchiveLayout::Sales(0).left)
        sales = text.text;
    }
    EXPECT_EQ(rating, FormatFloat(static_cast<float>(issue->ComputeQuality() * c.factor), 2)) << c.pages;
    EXPECT_EQ(front, FormatFloat(issue->PageScore(0), 2)) << c.pages;
    EXPECT_EQ(price, "2.75");
    EXPECT_EQ(sales, "12,345");
  }
}

TEST_F(ArchiveTest, ViewPaperOpensThatIssueAndTheViewerComesBackToTheArchive) {
  NewGame();
  FillArchive(13);
  Show(SDestination::Archive);
  ClickRect(ArchiveLayout::kNextPageRect);
  ClickRect(ArchiveLayout::ViewPaper(2));
  Frame();
  auto* viewer = HeadAs<SArchiveIssueViewScreen>();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->issue, GetGame()->archive[12]);
  EXPECT_EQ(viewer->screenId, 30);
  EXPECT_TRUE(FrameShows(GetGame()->player->name));
  ClickRect(ViewerLayout::kBackRect);
  Frame();
  auto* archive = HeadAs<SArchiveScreen>();
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(archive->page, 0u);
}

TEST_F(ArchiveTest, TheViewerPagesWithinTheIssueWhateverPageCountItCarries) {
  struct Case {
    uint32_t pages;
    uint32_t shown;
  };
  const Case cases[] = {{2, 2}, {10, 10}, {7, 7}, {0, 1}, {99, 10}, {0xFFFFFFFFu, 10}};
  NewGame();
  SLead* lead = GetGame()->player->leads.empty() ? nullptr : GetGame()->player->leads[0];
  for (const Case& c : cases) {
    FillArchive(1, c.pages);
    if (lead) GetGame()->archive[0]->PlaceStory(lead, 19);
    auto* viewer = static_cast<SIssueViewScreen*>(Show(SDestination::ArchiveIssueViewer, 0));
    EXPECT_EQ(viewer->PageCount(), c.shown) << c.pages;
    ClickRect(ViewerLayout::kPrevPageRect);
    EXPECT_EQ(viewer->page, 0u);
    for (uint32_t p = 0; p < c.shown + 3; ++p) ClickRect(ViewerLayout::kNextPageRect);
    EXPECT_EQ(viewer->page, c.shown - 1) << c.pages;
    EXPECT_TRUE(FrameShows("Page " + std::to_string(c.shown) + " of " + std::to_string(c.shown))) << c.pages;
  }
  // An index past the archive shows an empty viewer instead of reading past it.
  auto* viewer = static_cast<SIssueViewScreen*>(Show(SDestination::ArchiveIssueViewer, 7));
  EXPECT_EQ(viewer->issue, nullptr);
  Frames(3);
}

// A page shows the stories of its two slots: one with an empty bottom slot only its top story, an empty
// page only the paper's masthead, name, issue number and price.
TEST_F(ArchiveTest, TheViewerShowsOnlyTheStoriesAPageHolds) {
  NewGame();
  ASSERT_FALSE(GetGame()->player->leads.empty());
  SLead* lead = GetGame()->player->leads[0];
  FillArchive(1, 2);
  GetGame()->archive[0]->PlaceStory(lead, 0);
  Show(SDestination::ArchiveIssueViewer, 0);
  for (int page = 0; page < 2; ++page) {
    SCOPED_TRACE(page);
    int top = 0, bottom = 0;
    bool number = false, name = false;
    for (const SDrawnText& text : DrawnTexts()) {
      top += text.rect.top == ViewerLayout::kTopHeadlineRect.top || text.rect.top == ViewerLayout::kTopBodyRect.top;
      bottom += text.rect.top == ViewerLayout::kBottomHeadlineRect.top ||
                text.rect.top == ViewerLayout::kBottomBodyRect.top;
      number |= text.rect.top == ViewerLayout::kIssueNumberRect.top && text.text.find(',') == 1;  // "1,000"
      name |= text.text == GetGame()->player->name;
    }
    EXPECT_EQ(top, page == 0 ? 2 : 0);
    EXPECT_EQ(bottom, 0);
    EXPECT_TRUE(number);
    EXPECT_TRUE(name);
    ClickRect(ViewerLayout::kNextPageRect);
  }
}

// A story that uses a player-written story shows that story's own photo; one whose player-written story
// has no photo shows its composed photo, as a story of the game does; an empty slot shows nothing.
TEST_F(ArchiveTest, TheViewerShowsAPlayerStorysOwnPhotoOrElseTheComposedOne) {
  NewGame();
  ASSERT_FALSE(GetGame()->player->leads.empty());
  SLead* lead = GetGame()->player->leads[0];
  ASSERT_NE(lead->SelectedPhoto(), nullptr);
  // Story 0 has a photo of one colour, story 1 none (its thumbnail all white).
  constexpr uint16_t kOwnColour = 0x1234;
  std::vector<uint8_t> file(kStoryRecordSize * 2, 0);
  for (size_t w = 0; w < kStoryLargePixels; ++w) {
    file[kStoryLargePhotoOffset + 2 * w] = kOwnColour & 0xFF;
    file[kStoryLargePhotoOffset + 2 * w + 1] = kOwnColour >> 8;
  }
  std::memset(&file[kStoryRecordSize + kStorySmallPhotoOffset], 0xFF, 2 * kStorySmallPixels);
  GetUserContent().LoadFromBytes(file.data(), file.size());
  ASSERT_TRUE(GetUserContent().HasOwnPhoto(0));
  ASSERT_FALSE(GetUserContent().HasOwnPhoto(1));

  // The pixels of the top story's picture place, with the story of the given player story in slot 0.
  auto picture = [&](int userStory, bool placed) {
    lead->userStoryIndex = userStory;
    FillArchive(1);
    if (placed) GetGame()->archive[0]->PlaceStory(lead, 0);
    Show(SDestination::ArchiveIssueViewer, 0);
    MoveMouse(799, 0);
    Frames(2);
    std::vector<uint16_t> pixels;
    for (int y = ViewerLayout::kTopPictureY; y < ViewerLayout::kTopPictureY + 132; ++y)
      for (int x = ViewerLayout::kTopPictureX; x < ViewerLayout::kTopPictureX + 165; ++x)
        pixels.push_back(GetBackBuffer()->PixelAt(x, y));
    return pixels;
  };
  const std::vector<uint16_t> empty = picture(-1, false);
  const std::vector<uint16_t> composed = picture(-1, true);
  EXPECT_NE(composed, empty);
  EXPECT_EQ(picture(1, true), composed);
  EXPECT_EQ(picture(0, true), std::vector<uint16_t>(composed.size(), kOwnColour));
  EXPECT_EQ(picture(5, true), composed) << "a story the store does not hold";
  lead->userStoryIndex = -1;
  GetUserContent().LoadFromBytes(nullptr, 0);
}

TEST_F(ArchiveTest, SaveAsHtmlWritesThePageShowsTheNoticeAndTeachesItsLesson) {
  NewGame(3, 4);
  ASSERT_NE(FindTutorial(), nullptr);
  ASSERT_FALSE(GetGame()->archive.empty());
  gTutorialStep = 8;
  auto* screen = static_cast<SArchiveScreen*>(Show(SDestination::Archive));
  Frame();
  ClickRect(ArchiveLayout::SaveHtml(0));
  ASSERT_TRUE(screen->HtmlNoticeOpen());
  EXPECT_EQ(gModalCapture, 1);
  EXPECT_TRUE(screen->lastExportWritten);
  bool written = false;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(GetOptions()->htmlPapersFolder))
    written |= entry.path().extension() == ".htm";
  EXPECT_TRUE(written);
  ClickRect(ArchiveLayout::SaveHtml(0));  // a second click is impossible under the notice
  ClickRect(ArchiveLayout::ViewPaper(0));
  EXPECT_FALSE(screen->leaving);
  const size_t sounds = shell_->backend.audio.EventsOf(SHeadlessAudio::Call::Create).size();
  ClickRect(ArchiveLayout::kNoticeOkRect);
  EXPECT_EQ(shell_->backend.audio.EventsOf(SHeadlessAudio::Call::Create).size(), sounds) << "the OK is silent";
  EXPECT_FALSE(screen->HtmlNoticeOpen());
  EXPECT_EQ(gModalCapture, 0);
  EXPECT_EQ(FindTutorial()->actionDone[22], 1);

  // The lesson's next box opens; once it is closed, a second export, within the same second or not, gets
  // a page of its own.
  Frame();
  ASSERT_NE(QueuedAs<STutorialBox>(), nullptr);
  ClickRect(STutorialBox::Layout::kCloseRect);
  ClickRect(ArchiveLayout::SaveHtml(0));
  ClickRect(ArchiveLayout::kNoticeOkRect);
  int pages = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(GetOptions()->htmlPapersFolder))
    pages += entry.path().extension() == ".htm";
  EXPECT_EQ(pages, 2);
}

// A page that could not be written is reported, and never under the notice that says it was saved.
TEST_F(ArchiveTest, APageThatCannotBeWrittenIsReportedOnTheNotice) {
  NewGame();
  FillArchive(1);
  const std::string folder = GetOptions()->htmlPapersFolder;
  const std::string blocker = home_->Path() + "/not-a-folder";
  std::ofstream(blocker) << "x";
  struct Case {
    SDestination screen;
    SRect saveHtml;
  };
  const Case cases[] = {{SDestination::Archive, ArchiveLayout::SaveHtml(0)},
                        {SDestination::ArchiveIssueViewer, ViewerLayout::kSaveHtmlRect}};
  for (const Case& c : cases) {
    SCOPED_TRACE(DestinationName(c.screen));
    std::vector<uint16_t> notices[2];
    for (bool written : {true, false}) {
      GetOptions()->htmlPapersFolder = written ? folder : blocker;
      Show(c.screen);
      ClickRect(c.saveHtml);
      MoveMouse(799, 0);
      EXPECT_EQ(FrameShows("could not be written"), !written);
      notices[written] = NoticePixels();
      ClickRect(ArchiveLayout::kNoticeOkRect);
    }
    EXPECT_NE(notices[0], notices[1]) << "the failure shows the title of the saved notice";
  }
  auto* screen = static_cast<SArchiveScreen*>(Show(SDestination::Archive));
  ClickRect(ArchiveLayout::SaveHtml(0));
  ASSERT_TRUE(screen->HtmlNoticeOpen());
  EXPECT_FALSE(screen->lastExportWritten);
}

// The HUD's end-turn box, opened and cancelled on the archive again and again, leaves the notice its own
// picture and takes no more pictures than one box holds.
TEST_F(ArchiveTest, TheHudsBoxesLeaveTheNoticeItsPicture) {
  NewGame();
  FillArchive(1);
  auto* screen = static_cast<SArchiveScreen*>(Show(SDestination::Archive));
  ClickRect(ArchiveLayout::SaveHtml(0));
  MoveMouse(799, 0);
  const std::vector<uint16_t> notice = NoticePixels();
  ClickRect(ArchiveLayout::kNoticeOkRect);
  long withOneBox = 0;
  for (int i = 0; i < 20; ++i) {
    ClickRect(SHudLayout::kButtons[kHudNextTurn].rect);
    ASSERT_TRUE(screen->hud.endTurnBoxOpen) << i;
    ClickRect(SConfirmBox::kNoRect);
    ASSERT_FALSE(screen->hud.endTurnBoxOpen);
    if (i == 0) withOneBox = BitmapReferences();
  }
  EXPECT_EQ(BitmapReferences(), withOneBox);
  ClickRect(ArchiveLayout::SaveHtml(0));
  MoveMouse(799, 0);
  EXPECT_EQ(NoticePixels(), notice);
}

TEST_F(ArchiveTest, TheNewsstandViewerShowsTheCompetitorsPaperAndExportsUnderItsName) {
  NewGame();
  PlayWeeks(1);
  SCompany* rival = GetGame()->Company(2);
  ASSERT_NE(rival, nullptr);
  auto* viewer = static_cast<SNewsstandIssueViewScreen*>(Show(SDestination::NewsstandIssueViewer, 2));
  EXPECT_EQ(viewer->company, rival);
  EXPECT_EQ(viewer->issue, rival->currentIssue);
  EXPECT_EQ(viewer->screenId, 31);
  EXPECT_TRUE(FrameShows(rival->name));
  if (viewer->issue) {
    ClickRect(ViewerLayout::kSaveHtmlRect);
    bool underRival = false;
    for (const auto& entry : std::filesystem::directory_iterator(GetOptions()->htmlPapersFolder))
      underRival |= entry.path().filename().string().find(rival->name) != std::string::npos;
    EXPECT_TRUE(underRival);
  }
}

}  // namespace
