// The leads turn results screen and its photo disposal box.
#include "screens/newsroom/leads_turn_results_screen.h"

#include <algorithm>
#include <cstdio>

#include "engine/input.h"
#include "engine/options.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/company.h"
#include "model/game.h"
#include "model/lead.h"
#include "model/player_stories.h"
#include "model/staff_member.h"
#include "model/tutorial.h"
#include "screens/newsroom/texts.h"

namespace {

// The disposal box lets the player leave once the lead holds fewer photos than this.
constexpr int kDisposalPhotoCount = kPhotoStripSize;

// Indices into the screen's sprite set, in the order of kPictures.
enum {
  // The list draws kPanelFirst plus the row number, so the panels must stay together and in row
  // order.
  kPanelFirst = 0,  // "yellowbox 1", then eight "yellowbox 2"
  kIconBoth = 9,
  kIconReporter,
  kIconPhotographer,
  kMarkerUp,
  kMarkerDown,
  kMarkerSame,
  kSkipCheck,
  kDisposalBox,
  kSelectionFrame,
  kNoMoreCover,
  kBoxOkGrey,
  kBoxOkRoll,
};

// The entries must follow the enum above one for one. The staff icons and the arrows carry the
// position of the first row; the list draws them elsewhere for the other rows. The selection frame
// is moved at run time.
constexpr SSpriteRow kPictures[] = {
    {"yellowbox 1", 58, 67},
    {"yellowbox 2", 58, 115},
    {"yellowbox 2", 58, 163},
    {"yellowbox 2", 58, 211},
    {"yellowbox 2", 58, 259},
    {"yellowbox 2", 58, 307},
    {"yellowbox 2", 58, 355},
    {"yellowbox 2", 58, 403},
    {"yellowbox 2", 58, 451},
    {"photo and reporter", 94, 89},
    {"reporter assigned", 94, 89},
    {"photographer assigned", 94, 89},
    {"Leads turn results - up arrow", 261, 95},
    {"Leads turn results - down arrow", 261, 95},
    {"Leads turn results - grey dash", 261, 95},
    {"Turn Results check", 707, 502},
    {"Photo_Disposal", 0, 0},
    {"selected photo frame", 245, 321},
    {"no more button", 326, 377},
    {"pd ok button grey", 484, 392},
    {"pd ok button roll", 482, 390},
};

bool Clicked(const SRect& rect, bool boxButton = false) { return WasRectClicked(0, &rect, boxButton, kSfxSwitch); }

// Can be null, so callers test the result before using it.
SCompany* Player() { return GetGame()->player; }

constexpr uint32_t kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

}  // namespace

SLeadsTurnResultsScreen::SLeadsTurnResultsScreen() { screenId = kListScreenId; }

// Rounds up to whole pages: exactly kRowsPerPage leads give one page, and one lead more gives two.
// The empty case is split off because size() - 1 would wrap around on an unsigned zero, and it
// still counts as one page.
int SLeadsTurnResultsScreen::PageCount() const {
  return results.empty() ? 1 : int((results.size() - 1) / kRowsPerPage + 1);
}

void SLeadsTurnResultsScreen::Start() {
  SScreen::Start();
  background = ReplaceSprite(background, "Leads turn results", 0, 0);
  sprites.ReleaseAll();
  sprites.Add(kPictures);
  PlaceSelectionFrame();

  // The tutorial shows the screen whatever the player's option says. The option is read here once,
  // so a click on the check box during this visit does not close the screen.
  show = gGameMode == kModeTutorial ? 1 : GetOptions()->switches[kSwitchLeadsTurnResults];
  results.clear();
  SCompany* player = Player();
  if (!player) return;
  // The rows are gathered once per visit, so staff unassigned later in the disposal box do not
  // remove a lead from the list.
  for (SLead* lead : player->leads)
    if (lead && (lead->photographerAssigned || lead->reporterAssigned)) results.push_back(lead);

  // A lead that has filled its photo list drops its first worthless photo without a word; any other photo
  // there makes the screen show, so the player can choose which one goes.
  if (RunPhotoCheck(*player)) show = 1;
}

// The early return keeps a repeated call from clearing the flags and releasing the sprites twice.
// The new photo flags last until here because the rows read them while drawing.
void SLeadsTurnResultsScreen::End() {
  if (HasEnded()) return;
  if (SCompany* player = Player()) ClearNewPhotoFlags(*player);
  sprites.ReleaseAll();
  SScreen::End();
}

// Sets the flag and asks for the next screen but does not end this one; Run calls End once the
// frame is done. The office is the destination when no publishing is due, and also the fallback
// when GoTo refuses the paper assembly.
void SLeadsTurnResultsScreen::GoOn() {
  leaving = 1;
  if (GetGame()->publishingDue == 1 && GoTo(SDestination::PaperAssembly)) return;
  GoTo(SDestination::Office);
}

// Compares addresses without reading through disposalLead, so the test also holds for a lead that
// has already been deleted.
bool SLeadsTurnResultsScreen::DisposalLeadIsHeld() const {
  const SCompany* player = GetGame()->player;
  return disposalLead && player &&
         std::find(player->leads.begin(), player->leads.end(), disposalLead) != player->leads.end();
}

// The bound for each index into the strip: a lead with more photos than slots shows the first
// kStripPhotos, and no lead gives 0.
int SLeadsTurnResultsScreen::StripCount() const {
  return disposalLead ? int(std::min<size_t>(disposalLead->photos.size(), kStripPhotos)) : 0;
}

// Changes nothing when no lead is due. Otherwise the selection goes back to the first photo before
// the frame is placed, since the frame's position is worked out from it. discardDue keeps the grey
// OK picture up until a photo is discarded.
void SLeadsTurnResultsScreen::OpenDisposalBoxIfDue() {
  SCompany* player = Player();
  SLead* lead = player ? FirstLeadToDispose(*player) : nullptr;
  if (lead) {
    discardDue = 1;
    screenId = kDisposalScreenId;
    disposalBoxOpen = 1;
    disposalLead = lead;
    selectedPhotoIndex = 0;
    PlaceSelectionFrame();
  }
}

void SLeadsTurnResultsScreen::Run(double dt) {
  SScreen::Run(dt);
  if (HasEnded()) return;
  // With nothing to show, the first frame moves straight on without drawing. End still runs, so
  // the new photo flags are cleared on this path too.
  if (!show) {
    GoOn();
    End();
    return;
  }
  if (!leaving && background) background->Draw();

  // This is tested again in each frame without an open box, so when one lead's box closes the next
  // lead due opens its own a frame later. Paging and OK react only when no lead is due.
  if (!disposalBoxOpen) {
    OpenDisposalBoxIfDue();
    if (!disposalBoxOpen) {
      // Pages count from 0: with two pages, page 0 passes because 1 < 2, and page 1 stays because
      // 2 < 2 fails.
      if (Clicked(Layout::kNextPageRect) && int(currentPage) + 1 < PageCount()) ++currentPage;
      if (Clicked(Layout::kPreviousPageRect) && currentPage > 0) --currentPage;
      if (Clicked(Layout::kOkRect)) GoOn();
    }
    if (!leaving && !disposalBoxOpen) DrawResearchStatus();
  }
  // A separate test rather than an else, so that a box opened above is drawn in the same frame.
  // The held test must come before RunDisposalBox, which reads the lead without checking it.
  if (disposalBoxOpen && !leaving) {
    if (!DisposalLeadIsHeld()) {
      // The lead has gone from the player's list: nothing is left to review.
      disposalBoxOpen = 0;
      disposalLead = nullptr;
      screenId = kListScreenId;
      DrawResearchStatus();
    } else {
      DrawResearchStatus();
      RunDisposalBox();
    }
  }

  char caption[48];
  std::snprintf(caption, sizeof caption, leads_turn_texts::kPageOf, int(currentPage) + 1, PageCount());
  DrawTextInRect(caption, Layout::kPageCaptionRect, kCentred, 1, kTextWhite, kTransparentBackground);
  SOptions* options = GetOptions();
  if (options->switches[kSwitchLeadsTurnResults] == 0 && !leaving) sprites.Draw(kSkipCheck);
  if (Clicked(Layout::kSkipCheckRect))
    options->switches[kSwitchLeadsTurnResults] = options->switches[kSwitchLeadsTurnResults] ? 0 : 1;

  // Ending comes last because End releases the sprites that the steps above still draw from.
  if (leaving) End();
}

// Needs a disposalLead that is still held, which Run has just checked. The drawing order is the
// stacking order: box, photos, selection frame, then the buttons and the question on top.
void SLeadsTurnResultsScreen::RunDisposalBox() {
  SLead* lead = disposalLead;
  sprites.Draw(kDisposalBox);
  if (!lead->photographerAssigned) sprites.Draw(kNoMoreCover);
  DrawTextFitted(lead->GetHeadline(), Layout::kDisposalHeadlineRect, DT_WORDBREAK | DT_WORD_ELLIPSIS, 1, 2, 0,
                 kTransparentBackground);
  DrawSelectedPhoto();
  DrawPhotoStrip();

  // The link is kept on both sides, so the photographers working on this lead are released and the
  // lead's own flag is cleared. The cover over the button follows that flag and appears in the
  // next frame.
  if (Clicked(Layout::kNoMoreRect)) {
    if (SCompany* player = Player())
      for (SStaffMember* member : player->photographers)
        if (member && member->lead == lead) member->Unassign();
    lead->photographerAssigned = 0;
  }
  // With the option at 1 the discard waits for the answer, which HandlePhotoDisposalDialog picks
  // up; otherwise the photo goes at once.
  if (Clicked(Layout::kDiscardRect)) {
    if (GetOptions()->switches[kSwitchDiscardPhoto] == 1)
      box.OpenQuestion(0, RV_BITMAP("db discard photo"), kSwitchDiscardPhoto, WithSound(kQuestionBox, kSfxSwitch));
    else
      DiscardSelectedPhoto();
  }
  sprites.Draw(kSelectionFrame);

  // Counted after the discard button has run, so a photo discarded without a question enables OK
  // in the same frame.
  const bool fewerThanFive = lead->photos.size() < size_t(kDisposalPhotoCount);
  const SButton ok{Layout::kBoxOkRect, "", 0, 0, kSfxSwitch};
  if (ButtonClicked(ok) && fewerThanFive) {
    disposalBoxOpen = 0;
    disposalLead = nullptr;
    screenId = kListScreenId;
  }
  if (discardDue) sprites.Draw(kBoxOkGrey);
  if (fewerThanFive) DrawButtonRollover(ok, sprites, kBoxOkRoll);
  if (box.IsOpen()) HandlePhotoDisposalDialog();
}

void SLeadsTurnResultsScreen::DrawSelectedPhoto() {
  SLead* lead = disposalLead;
  // Also covers the -1 left behind when the last photo has been discarded.
  if (selectedPhotoIndex < 0 || selectedPhotoIndex >= StripCount()) return;
  SPhoto* photo = lead->photos[selectedPhotoIndex].get();
  if (!photo) return;
  SUserContent& store = GetUserContent();
  // A picture of the player's own story replaces the photo's picture, but the figures below still
  // come from the photo.
  SSprite* own = store.Names(lead->userStoryIndex) ? store.LargePhoto(lead->userStoryIndex) : nullptr;
  if (own) {
    own->x = Layout::kLargePhotoX;
    own->y = Layout::kLargePhotoY;
    own->Draw();
  } else {
    photo->PlaceSprites(Layout::kLargePhotoX, Layout::kLargePhotoY);
    photo->DrawLarge();
  }
  // Only the upper limit is applied, so a negative figure is shown as it is and lowers the lead's
  // sum.
  const int own5[5] = {std::min(photo->ratingA, 10), std::min(photo->ratingB, 10), std::min(photo->ratingC, 10),
                       std::min(photo->ratingD, 10), std::min(photo->truth, 100)};
  const int leadOwn[5] = {lead->ratingA, lead->ratingB, lead->ratingC, lead->ratingD, lead->truth};
  for (int i = 0; i < 5; ++i) {
    const int cap = i < 4 ? 10 : 100;
    // The lead's figure is capped before the photo's is added: 13 and -3 give 10 - 3 = 7. The sum
    // is then held to the range, so 8 and 4 show as 10.
    const int64_t both = int64_t(std::min(leadOwn[i], cap)) + own5[i];
    DrawIntFitted(own5[i], Layout::kPhotoFigureRects[i], kCentred, 1, 2, 0, kTransparentBackground);
    DrawIntFitted(int(std::clamp<int64_t>(both, 0, cap)), Layout::kLeadFigureRects[i], kCentred, 1, 2, 0,
                  kTransparentBackground);
  }
}

void SLeadsTurnResultsScreen::DrawPhotoStrip() {
  SLead* lead = disposalLead;
  SUserContent& store = GetUserContent();
  // One sprite serves all slots: it is moved and drawn again for each, so the whole strip shows
  // the same picture.
  SSprite* own = store.Names(lead->userStoryIndex) ? store.SmallPhoto(lead->userStoryIndex) : nullptr;
  for (int i = 0; i < StripCount(); ++i) {
    // The large photo was drawn before the strip, so a new selection shows there in the next
    // frame, while the frame, drawn later, moves at once.
    if (Clicked(Layout::kStripRects[i])) {
      selectedPhotoIndex = i;
      PlaceSelectionFrame();
    }
    const int x = 247 + 63 * i;
    const int y = 323;
    if (own) {
      own->x = x;
      own->y = y;
      own->Draw();
    } else if (SPhoto* photo = lead->photos[i].get()) {
      photo->PlaceSprites(x, y);
      photo->DrawSmall();
    }
  }
}

void SLeadsTurnResultsScreen::DrawResearchStatus() {
  using namespace leads_turn_texts;
  // If the page starts past the end of the results, first is not below last and no row is drawn.
  const size_t first = size_t(currentPage) * kRowsPerPage;
  const size_t last = std::min(first + kRowsPerPage, results.size());
  for (size_t index = first; index < last; ++index) {
    const int row = int(index - first);
    const SLead* lead = results[index];
    if (!lead) continue;
    sprites.Draw(kPanelFirst + row);
    DrawTextInRect(lead->GetHeadline(), Layout::HeadlineRect(row), DT_SINGLELINE | DT_END_ELLIPSIS, 1, 0,
                   kTransparentBackground);
    if (lead->newPhoto) DrawTextInRect(kNewPhoto, Layout::NewPhotoRect(row), 0, 2, 0, kTransparentBackground);
    DrawTextInRect(kResearchStatus, Layout::StatusRect(row), 0, 1, 0, kTransparentBackground);
    const int icon = lead->reporterAssigned && lead->photographerAssigned ? kIconBoth
                     : lead->reporterAssigned                            ? kIconReporter
                                                                         : kIconPhotographer;
    // Rows are 48 pixels apart, so row 2 puts its icon at 89 + 96 = 185.
    sprites.DrawAt(icon, 94, 89 + 48 * row);
    // Both days are capped before they are compared, so a rise from 11 to 12 counts as 10 against
    // 10 and gets the dash.
    const int now[5] = {std::min(lead->ratingA, 10), std::min(lead->ratingB, 10), std::min(lead->ratingC, 10),
                        std::min(lead->ratingD, 10), std::min(lead->truth, 100)};
    const int before[5] = {std::min(lead->prevRatingA, 10), std::min(lead->prevRatingB, 10),
                           std::min(lead->prevRatingC, 10), std::min(lead->prevRatingD, 10),
                           std::min(lead->prevTruth, 100)};
    for (int v = 0; v < 5; ++v) {
      // The previous values are a reporter's day's: a lead only a photographer worked on shows no change.
      int marker = kMarkerSame;
      if (lead->reporterAssigned && now[v] > before[v]) marker = kMarkerUp;
      if (lead->reporterAssigned && now[v] < before[v]) marker = kMarkerDown;
      sprites.DrawAt(marker, Layout::kMarkerX[v], 95 + 48 * row);
    }
  }
}

// Must be called after each change of selectedPhotoIndex, as the frame is drawn from the position
// stored in its sprite.
void SLeadsTurnResultsScreen::PlaceSelectionFrame() {
  SSprite* frame = sprites.At(kSelectionFrame);
  if (!frame) return;
  if (selectedPhotoIndex >= 0 && selectedPhotoIndex < kStripPhotos) {
    frame->x = Layout::kFrameX[selectedPhotoIndex];
    frame->y = 321;
  } else {
    // The box draws the frame unconditionally, so it is hidden by moving it off the screen.
    frame->x = -100;
    frame->y = -100;
  }
}

void SLeadsTurnResultsScreen::DiscardSelectedPhoto() {
  SLead* lead = disposalLead;
  // A question can still be open when the box has let go of its lead; a late Yes then ends here.
  if (!lead || selectedPhotoIndex < 0 || selectedPhotoIndex >= StripCount()) return;
  discardDue = 0;
  DiscardPhoto(*GetGame(), lead, selectedPhotoIndex);
  const int remaining = int(lead->photos.size());
  if (remaining > 0) {
    // Removing the last of five photos, index 4, leaves four, and 4 > 3 moves the selection to 3.
    // Removing index 1 keeps the index, which now points at the photo that followed.
    if (selectedPhotoIndex > remaining - 1) --selectedPhotoIndex;
  } else {
    selectedPhotoIndex = -1;
  }
  PlaceSelectionFrame();
}

void SLeadsTurnResultsScreen::HandlePhotoDisposalDialog() {
  const SBoxAnswer answer = box.Run();
  // No answer yet leaves the question open for the next frame. Any answer closes it, and only Yes
  // discards.
  if (answer == SBoxAnswer::None) return;
  box.Close();
  if (answer == SBoxAnswer::Yes) DiscardSelectedPhoto();
}
