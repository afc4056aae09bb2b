// The paper assembly screen's work on the issue: placing and removing stories, Auto and Reset, the spreads
// with their pictures, the issue's figures and cover price, and the Publish confirmation and commit.
#include <algorithm>
#include <cstdio>

#include "engine/input.h"
#include "engine/options.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/company.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/issue_assembly.h"
#include "model/lead.h"
#include "model/photo.h"
#include "model/player_stories.h"
#include "model/publishing.h"
#include "model/tutorial.h"
#include "screens/newsroom/investigation_screen.h"
#include "screens/newsroom/paper_assembly_pictures.h"
#include "screens/newsroom/paper_assembly_screen.h"
#include "screens/newsroom/texts.h"

// Turns the paper assembly screen's clicks into changes of the current issue and draws the figures
// and pictures that follow from them. The story edits go to model functions, guarded here against
// a missing issue, lead or company. The spread index is shared: RunSpreadButtons keeps it in
// range, the overlays and photos turn it into four story slots, and the figures turn it into two
// page numbers. Publishing runs from a Yes in the dialog to CommitPublish, which leaves the screen
// only once the model has accepted the week.
float gPriceUpPressTime = 0;
float gPriceDownPressTime = 0;
uint8_t gPriceUpPressed = 0;
uint8_t gPriceDownPressed = 0;

namespace {

using L = SPaperAssemblyScreen::Layout;
namespace pics = assembly_pictures;

}  // namespace

void SPaperAssemblyScreen::PlaceSelectedStory(SLead* lead) {
  SIssue* issue = Issue();
  if (!issue || !lead) return;
  PlaceInFirstEmptySlot(*issue, *lead);
  // Slots 0 to 3 are the first spread. The test follows each placement, so the action is reported
  // again when a later story is placed while these four stay filled.
  if (issue->stories[0] && issue->stories[1] && issue->stories[2] && issue->stories[3])
    ReportTutorialAction(tutorial_actions::kFillFourSlots);
}

void SPaperAssemblyScreen::RemoveStory(SLead* lead) {
  if (SIssue* issue = Issue(); issue && lead) RemoveLeadStory(*issue, *lead);
}

void SPaperAssemblyScreen::ReplaceStory(SLead* lead) {
  SIssue* issue = Issue();
  if (!issue || !lead) return;
  ReplaceLeadStory(*issue, *lead);
  if (issue->stories[0] && issue->stories[1] && issue->stories[2] && issue->stories[3])
    ReportTutorialAction(tutorial_actions::kFillFourSlots);
}

void SPaperAssemblyScreen::AutoFill() {
  SIssue* issue = Issue();
  if (!issue || !company) return;
  AutoFillIssue(*company, *issue);
  if (issue->stories[0] && issue->stories[1] && issue->stories[2] && issue->stories[3])
    ReportTutorialAction(tutorial_actions::kFillFourSlots);
  // Read again after the fill, so that the cached photo agrees with what the selected lead holds
  // now; without a selected lead it becomes null.
  selectedLeadPhoto = selectedLead ? selectedLead->SelectedPhoto() : nullptr;
}

void SPaperAssemblyScreen::ResetIssue() {
  if (SIssue* issue = Issue(); issue && company) EmptyIssue(*company, *issue);
}

void SPaperAssemblyScreen::DrawIssueFigures() {
  const SIssue* issue = Issue();
  // A missing company or issue is drawn as zeros instead of ending the method, so the page numbers
  // still appear.
  const float price = company ? company->price : 0.0f;
  const float rating = issue ? ApplyPageCountFactor(issue, static_cast<float>(issue->ComputeQuality())) : 0.0f;
  DrawFloatInRect(rating, L::kIssueRating, 0, 2, 1, 0, kTransparentBackground);
  DrawMoneyInRect(price, L::kCoverPrice, 0, 1, 0, kTransparentBackground);
  DrawMoneyInRect(price * 0.5f, L::kHalfPrice, 0, 1, 0, kTransparentBackground);
  DrawIntInRect(issue ? issue->AverageTruth() : 0, L::kIssueTruth, 0, 0, 1, 0, kTransparentBackground);
  // The spread counts from 0 and the pages from 1: spread 0 shows pages 1 and 2, spread 2 shows
  // pages 5 and 6.
  DrawIntInRect(static_cast<int>(2 * spread + 1), L::kLeftPageNumber, 0, 0, 1, 0, kTransparentBackground);
  DrawIntInRect(static_cast<int>(2 * spread + 2), L::kRightPageNumber, 0, 0, 1, 0, kTransparentBackground);
}

void SPaperAssemblyScreen::HandlePriceButtons() {
  if (!company) return;
  // A reference into the company, so each click below changes the stored price at once and a
  // second click in the same frame builds on the first.
  float& price = company->price;
  const float clock = static_cast<float>(elapsed);
  // Both buttons share one rectangle: button 0 moves the price by 0.1, button 1 by 0.5.
  if (WasRectClicked(0, &L::kPriceUp, false, kSfxSwitch)) {
    gPriceUpPressTime = clock;
    gPriceUpPressed = 1;
    price = RaiseCoverPrice(price, 0.1f);
  }
  if (WasRectClicked(1, &L::kPriceUp, false, kSfxSwitch)) {
    gPriceUpPressTime = clock;
    gPriceUpPressed = 1;
    price = RaiseCoverPrice(price, 0.5f);
  }
  if (WasRectClicked(0, &L::kPriceDown, false, kSfxSwitch)) {
    gPriceDownPressTime = clock;
    gPriceDownPressed = 1;
    price = LowerCoverPrice(price, 0.1f);
  }
  if (WasRectClicked(1, &L::kPriceDown, false, kSfxSwitch)) {
    gPriceDownPressTime = clock;
    gPriceDownPressed = 1;
    price = LowerCoverPrice(price, 0.5f);
  }
  // A float cannot hold 0.1 exactly, so a price stepped to 3.00 may be slightly off. The window
  // accepts that and still excludes 2.90 and 3.10. It is tested on every call, so no click is
  // needed in this frame.
  if (price > 2.95f && price < 3.05f) ReportTutorialAction(tutorial_actions::kSetPriceThree);
}

void SPaperAssemblyScreen::DrawSlotOverlays() {
  const SIssue* issue = Issue();
  if (!issue) return;
  for (int k = 0; k < 4; ++k) {
    // Position 2 of spread 1 is slot 6. The overlay pictures belong to the position, so the same
    // four serve every spread.
    const int slot = static_cast<int>(4 * spread) + k;
    if (slot < issue->UsedSlots() && issue->stories[slot]) sprites.Draw(pics::kSlotOverlays + k);
  }
}

void SPaperAssemblyScreen::DrawSpreadPhotos() {
  const SIssue* issue = Issue();
  if (!issue) return;
  for (int k = 0; k < 4; ++k) {
    const int slot = static_cast<int>(4 * spread) + k;
    // Later positions only have higher slots, so the loop can stop here.
    if (slot >= issue->UsedSlots()) break;
    const SLead* story = issue->stories[slot];
    if (!story) continue;
    // An index of -1 marks a lead without a player's story. A player's story without a small photo
    // gives null and falls through to the lead's selected photo.
    SSprite* own = story->userStoryIndex != -1 ? GetUserContent().SmallPhoto(story->userStoryIndex) : nullptr;
    if (own) {
      own->x = L::kSpreadPhotoX[k];
      own->y = L::kSpreadPhotoY[k];
      own->Draw();
    } else if (SPhoto* photo = story->SelectedPhoto()) {
      photo->PlaceSprites(L::kSpreadPhotoX[k], L::kSpreadPhotoY[k]);
      photo->DrawSmall();
    }
  }
}

void SPaperAssemblyScreen::RunSpreadButtons() {
  // At least one spread is kept, so spread 0 stays valid even without pages.
  const int spreads = std::max(Pages() / 2, 1);
  // The issue may have fewer pages than before: with 4 pages there are 2 spreads, and a spread of
  // 3 goes back to 0.
  if (spread >= static_cast<uint32_t>(spreads)) spread = 0;
  for (int s = 0; s < spreads && s < 5; ++s) {
    const SRect button = L::SpreadButton(s);
    if (WasRectClicked(0, &button, false, kSfxSwitch)) spread = static_cast<uint32_t>(s);
  }
  // The first button has no picture in this run, hence the start at 1 and the offset of s - 1.
  for (int s = 1; s < spreads && s < 5; ++s) sprites.Draw(pics::kSpreadButtons + s - 1);
  if (const SIssue* issue = Issue()) {
    // A page counts as filled when both its stories are there: page index 3 needs slots 6 and 7.
    for (int page = 0; page < Pages() && page < 10; ++page)
      if (issue->stories[2 * page] && issue->stories[2 * page + 1]) sprites.Draw(pics::kFilledPages + page);
  }
  if (!leaving) sprites.Draw(pics::kSpreadHighlights + static_cast<int>(spread));
}

void SPaperAssemblyScreen::HandleConfirmPublishDialog() {
  box.Draw();
  const SBoxAnswer answer = box.AnswerThenHide();
  if (answer == SBoxAnswer::None) return;
  // No answer has returned above and left the box open for the next frame; Yes and any other
  // answer both close it, before the commit can change the screen.
  box.Close();
  if (answer == SBoxAnswer::Yes) CommitPublish();
}

void SPaperAssemblyScreen::CommitPublish() {
  SGame* game = GetGame();
  if (leaving) return;
  // A week that is not due to be published is not published: the newsstand would file an issue nobody
  // sold. The screen then stays as it is.
  if (!::CommitPublish(*game)) return;
  // Set only after the model has accepted the week; the test at the top then stops a second commit
  // while the screen is leaving.
  leaving = 1;
  // The week's end deletes placed and expired leads: neither screen may find one again at a reused address.
  gAssemblyLastLead = nullptr;
  gInvestigationLastLead = nullptr;
  // The office is the fallback when the newsstand refuses the move.
  if (!GoTo(SDestination::Newsstand)) GoTo(SDestination::Office);
}
