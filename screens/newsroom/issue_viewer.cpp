// The issue viewers.
#include "screens/newsroom/issue_viewer.h"

#include <algorithm>
#include <cstdio>

#include "engine/input.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/company.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/mastheads.h"
#include "model/photo.h"
#include "model/player_stories.h"
#include "screens/newsroom/archive_screen.h"
#include "screens/newsroom/export_notice.h"
#include "screens/newsroom/texts.h"

// Runs a newspaper viewer whose subclasses supply the paper shown and the way back. Start loads
// the background and the masthead; Run takes the page clicks first, so the page drawn is the one
// just chosen, then handles the export, its notice and the back buttons, and ends the screen last.
// DrawPage turns a page into two story slots and passes each to DrawStory. The archive viewer
// wraps Start and End to hold its issue, and the newsstand viewer must look up its company before
// the shared Start reads it.
SIssueViewScreen::SIssueViewScreen(SIssue* shown, int id) : issue(shown) { screenId = id; }

SIssueViewScreen::~SIssueViewScreen() = default;

uint32_t SIssueViewScreen::PageCount() const {
  if (!issue) return 1;
  // A stored count of 0 gives 1 and one of 14 gives 10, so paging stays within indices 0 to 9.
  return std::clamp<uint32_t>(issue->pages, 1, kMaxPages);
}

void SIssueViewScreen::Start() {
  SScreen::Start();
  background = CreateSprite("newspaper display", 0, 0);
  const SCompany* shown = ShownCompany();
  // Without a paper, or with an identity outside the name table, masthead 0 is used.
  const int identity = shown ? shown->identity : 0;
  // Emptied first, so that the masthead gets index 0, which DrawPage draws, on a repeated Start as
  // well.
  sprites.ReleaseAll();
  // The shown paper's masthead, sprite 0.
  sprites.Add(gMastheadLargeNames[identity >= 0 && identity < kIdentityCount ? identity : 0], 215, 44);
}

void SIssueViewScreen::Run(double dt) {
  SScreen::Run(dt);
  if (HasEnded()) return;
  if (background) background->Draw();
  // The page is unsigned: without the test against 0, stepping back from the first page would wrap
  // to a huge number.
  if (WasRectClicked(0, &Layout::kPrevPageRect, false, kSfxTurnPage) && page > 0) --page;
  if (WasRectClicked(0, &Layout::kNextPageRect, false, kSfxTurnPage) && page + 1 < PageCount()) ++page;
  if (!leaving) DrawPage(page);
  if (WasRectClicked(0, &Layout::kSaveHtmlRect, false, kSfxSwitch)) {
    const SCompany* shown = ShownCompany();
    // Without an issue nothing is exported and the result is false, which the notice then
    // receives.
    lastExportWritten = issue && ExportIssueForPlayer(shown ? shown->name : "", *issue);
    SExportNotice::Open(box, lastExportWritten);
  }
  if (gInputActive && !gModalCapture) ShowTooltip(Layout::kSaveHtmlRect, 0, archive_texts::kSaveAsHtmlTooltip);
  char label[64];
  std::snprintf(label, sizeof label, archive_texts::kPageLabel, static_cast<int>(page) + 1,
                static_cast<int>(PageCount()));
  DrawTextInRect(label, DrawRectOf(Layout::kPageLabelRect), DT_CENTER, 1, kTextWhite, kTransparentBackground);
  if (WasRectClicked(0, &Layout::kBackRect, false, kSfxSwitch) || WasRectClicked(0, &closeRect, false, kSfxSwitch))
    GoBack();
  if (HtmlNoticeOpen()) HandleHtmlSavedDialog();
  // Ending waits until here because End releases the sprites that the steps above draw.
  if (leaving) End();
}

void SIssueViewScreen::DrawStory(const SLead* story, const SRect& headline, const SRect& body, int pictureX,
                                 int pictureY) {
  if (!story) return;
  // One line above the story and its photo: a size smaller when long, and ending in "..." past that.
  DrawTextFitted(story->GetHeadline(), DrawRectOf(headline), DT_SINGLELINE | DT_END_ELLIPSIS, 0, 1, 0,
                 kTransparentBackground);
  DrawTextInRect(story->GetStoryBody(), DrawRectOf(body), DT_WORDBREAK, 1, 0, kTransparentBackground);
  if (story->userStoryIndex != -1) {
    // A player's own large photo takes precedence; when there is none, the lead's selected photo
    // is drawn instead.
    if (SSprite* own = GetUserContent().LargePhoto(story->userStoryIndex)) {
      own->x = pictureX;
      own->y = pictureY;
      own->Draw();
      return;
    }
  }
  if (SPhoto* photo = story->SelectedPhoto()) {
    photo->PlaceSprites(pictureX, pictureY);
    photo->DrawLarge();
  }
}

void SIssueViewScreen::DrawPage(uint32_t p) {
  sprites.Draw(0);
  const SCompany* shown = ShownCompany();
  if (shown)
    DrawTextInRect(shown->name, DrawRectOf(Layout::kPaperNameRect),
                   DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX, 1, 0, kTransparentBackground);
  // The masthead and the paper's name are already drawn, so they appear even without an issue.
  if (!issue) return;
  DrawIntInRect(static_cast<int>(issue->number), DrawRectOf(Layout::kIssueNumberRect), DT_LEFT, 0, 1, 0,
                kTransparentBackground);
  DrawFloatInRect(issue->price, DrawRectOf(Layout::kPriceRect), DT_LEFT, 2, 1, 0, kTransparentBackground);
  if (p >= PageCount()) return;
  // Page index 3 shows slots 6 and 7. The second slot is the one tested below, so a page is drawn
  // only when both lie within the issue.
  const uint32_t top = 2 * p;
  if (top + 1 >= static_cast<uint32_t>(kIssueSlots)) return;
  DrawStory(issue->stories[top], Layout::kTopHeadlineRect, Layout::kTopBodyRect, Layout::kTopPictureX,
            Layout::kTopPictureY);
  DrawStory(issue->stories[top + 1], Layout::kBottomHeadlineRect, Layout::kBottomBodyRect, Layout::kBottomPictureX,
            Layout::kBottomPictureY);
}

void SIssueViewScreen::HandleHtmlSavedDialog() {
  SExportNotice::Run(box, lastExportWritten);
}

void SIssueViewScreen::End() {
  sprites.ReleaseAll();
  SScreen::End();
}

SArchiveIssueViewScreen::SArchiveIssueViewScreen(SIssue* shown) : SIssueViewScreen(shown, kScreenArchiveIssueView) {}

SCompany* SArchiveIssueViewScreen::ShownCompany() const { return GetGame()->player; }

void SArchiveIssueViewScreen::GoBack() { GoTo(SDestination::Archive); }

void SArchiveIssueViewScreen::Start() {
  // The flag keeps a repeated Start from holding twice, so one Hold is matched by at most one
  // Release.
  if (issue && !held_) {
    issue->Hold();
    held_ = true;
  }
  SIssueViewScreen::Start();
}

void SArchiveIssueViewScreen::End() {
  // The shared End runs first, so the issue is still held while the screen closes.
  SIssueViewScreen::End();
  if (!held_) return;
  // Cleared before the search, so a second End does nothing more even when the issue was not
  // found.
  held_ = false;
  // Only an issue the archive still holds is given back (a new game may have replaced the archive).
  const std::vector<SIssue*>& archive = GetGame()->archive;
  // The search compares addresses only; the issue is not followed unless the archive still lists
  // it.
  if (std::find(archive.begin(), archive.end(), issue) != archive.end()) issue->Release();
}

SNewsstandIssueViewScreen::SNewsstandIssueViewScreen(SIssue* shown, int index)
    : SIssueViewScreen(shown, kScreenNewsstandIssueView), competitorIndex(index) {}

void SNewsstandIssueViewScreen::Start() {
  // Set before the shared Start, which asks ShownCompany for the masthead; the other way round it
  // would find null and use masthead 0.
  company = GetGame()->Company(competitorIndex);
  SIssueViewScreen::Start();
}

void SNewsstandIssueViewScreen::GoBack() {
  if (!GoTo(SDestination::Newsstand)) GoTo(SDestination::Office);
}
