// The archive screen.
#include "screens/newsroom/archive_screen.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/input.h"
#include "engine/options.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/text_format.h"
#include "model/company.h"
#include "model/game.h"
#include "model/html_export.h"
#include "model/issue.h"
#include "model/tutorial.h"
#include "screens/newsroom/export_notice.h"
#include "screens/newsroom/issue_viewer.h"
#include "screens/newsroom/texts.h"

namespace {
// The choice follows the place on the page: 0 is the top of the left column, 1 to 4 the rest of
// it, 5 the top of the right column and 6 to 9 the rest.
const char* BoxName(int j) {
  if (j == 0) return RV_BITMAP("archive box 1");
  if (j < 5) return RV_BITMAP("archive box 2");
  if (j == 5) return RV_BITMAP("archive box 3");
  return RV_BITMAP("archive box 4");
}

void DrawFigure(const std::string& text, const SRect& rect) {
  DrawTextInRect(text.c_str(), DrawRectOf(rect), DT_LEFT | DT_TOP, 1, 0, kTransparentBackground);
}
}  // namespace

bool ExportIssueForPlayer(const char* paperName, const SIssue& issue) {
  SBitmapPictureSource pictures;
  // A null name becomes an empty one before it reaches the export. Of the export's result only the
  // page flag is passed on.
  return ExportIssueAsHtml(GetOptions()->htmlPapersFolder, paperName ? paperName : "", issue, pictures,
                           std::time(nullptr))
      .pageWritten;
}

SArchiveScreen::SArchiveScreen() {
  screenId = kScreenArchive;
  for (int j = 0; j < kEntriesPerPage; ++j) {
    // Entry 7 is column 1, row 2, so its View Paper button starts at x = 327 + 354 = 681 and y =
    // 104 + 84 * 2 = 272.
    viewPaperRects[j] = Layout::ViewPaper(j);
    saveHtmlRects[j] = Layout::SaveHtml(j);
  }
}

void SArchiveScreen::Start() {
  SScreen::Start();
  background = CreateSprite("archive", 0, 0);
  // All ten boxes are made whatever the archive holds. They depend only on the place on the page,
  // so turning a page needs no new sprites.
  for (int j = 0; j < kEntriesPerPage; ++j) sprites.Add(BoxName(j), Layout::BoxX(j), Layout::BoxY(j));
}

// The clamp makes a page past the last issue an empty range: with 25 issues, page 3 would begin at
// 30 but gives 25, and PageEnd gives 25 as well. The page arrows rely on this, as they check only
// the fixed page count.
size_t SArchiveScreen::PageBegin() const {
  return std::min(static_cast<size_t>(page) * kEntriesPerPage, GetGame()->archive.size());
}

size_t SArchiveScreen::PageEnd() const {
  return std::min(PageBegin() + kEntriesPerPage, GetGame()->archive.size());
}

void SArchiveScreen::Run(double dt) {
  SScreen::Run(dt);
  if (leaving || HasEnded()) return;
  if (background) background->Draw();
  DrawIssueEntries();
  DrawHudRollovers();
  DrawHudStatus();

  SGame* game = GetGame();
  const char* paperName = game->player ? game->player->name : "";
  for (size_t i = PageBegin(); i < PageEnd() && !leaving; ++i) {
    // i counts through the whole archive and j through the page: on page 2, issue 23 uses
    // rectangle 3. The viewer is given i, so it does not depend on the page.
    const int j = static_cast<int>(i - PageBegin());
    SIssue* issue = game->archive[i];
    if (WasRectClicked(0, &viewPaperRects[j], false, kSfxSwitch)) {
      GoTo(SDestination::ArchiveIssueViewer, static_cast<int>(i));
      break;
    }
    if (WasRectClicked(0, &saveHtmlRects[j], false, kSfxSwitch)) {
      // An empty archive entry counts as a failed export and opens the failure notice. The short
      // circuit keeps the null from being dereferenced.
      lastExportWritten = issue && ExportIssueForPlayer(paperName, *issue);
      SExportNotice::Open(box, lastExportWritten);
    }
    if (gInputActive && !gModalCapture) {
      ShowTooltip(saveHtmlRects[j], 0, archive_texts::kSaveAsHtmlTooltip);
      ShowTooltip(viewPaperRects[j], 0, archive_texts::kViewPaperTooltip);
    }
  }
  if (!leaving) {
    // page is unsigned, so stepping back from 0 would wrap to a huge number without the second
    // test. The entries were drawn earlier in the frame, so a turned page shows them on the next
    // one.
    if (WasRectClicked(0, &Layout::kPrevPageRect, false, kSfxTurnPage) && page > 0) --page;
    if (WasRectClicked(0, &Layout::kNextPageRect, false, kSfxTurnPage) && page < kPageCount - 1) ++page;
    char label[64];
    std::snprintf(label, sizeof label, archive_texts::kPageLabel, static_cast<int>(page) + 1, kPageCount);
    DrawTextInRect(label, DrawRectOf(Layout::kPageLabelRect), DT_CENTER, 1, kTextWhite, kTransparentBackground);
    // The notice comes after the entries and the page label so that it lies over them. One opened
    // by a click in the loop above is already drawn in this frame.
    if (HtmlNoticeOpen()) HandleHtmlSavedDialog();
    HandleHudInput();
    RunHudBoxes();
    if (WasRectClicked(0, &closeRect, false, kSfxSwitch)) GoTo(SDestination::Office);
  }
  if (leaving) End();
}

void SArchiveScreen::DrawIssueEntries() {
  SGame* game = GetGame();
  for (size_t i = PageBegin(); i < PageEnd(); ++i) {
    const int j = static_cast<int>(i - PageBegin());
    const SIssue* issue = game->archive[i];
    // An empty entry still shows its box, only without figures.
    sprites.Draw(kFirstBox + j);
    if (!issue) continue;
    DrawFigure(FormatFloat(issue->number, 0), Layout::IssueNumber(j));
    // The rating is the issue's quality adjusted by the page count factor, and is worked out again
    // on each frame rather than stored.
    DrawFigure(FormatFloat(ApplyPageCountFactor(issue, static_cast<float>(issue->ComputeQuality())), 2),
               Layout::Rating(j));
    DrawFigure(FormatFloat(issue->PageScore(0), 2), Layout::FrontPage(j));
    DrawFigure(FormatFloat(issue->price, 2), Layout::Price(j));
    DrawFigure(FormatInt(issue->sales, 0), Layout::Sales(j));
  }
}

void SArchiveScreen::HandleHtmlSavedDialog() {
  // Run returns true only in the frame that closes the notice, so the tutorial hears of each
  // closing once.
  if (SExportNotice::Run(box, lastExportWritten)) ReportTutorialAction(tutorial_actions::kCloseHtmlNotice);
}

void SArchiveScreen::End() {
  sprites.ReleaseAll();
  SScreen::End();
}
