// The paper assembly screen: its pictures, start and end, the frame in its order, the lead list with its
// sort buttons and paging, and the selected lead's panel.
#include "screens/newsroom/paper_assembly_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/input.h"
#include "engine/options.h"
#include "engine/sound.h"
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
#include "screens/newsroom/lead_card.h"
#include "screens/newsroom/paper_assembly_pictures.h"
#include "screens/newsroom/texts.h"

// Runs one frame of the paper assembly screen at a time: each panel tests its clicks and draws
// itself in the same call, so a click can change what later panels of that frame show. The
// company's lead list is the shared state, and the page, the row and the selected lead are
// positions in it, so a sort or page change must refresh the row icons, the selection and the
// marker together. Start builds the pictures and restores the lead remembered from an earlier
// visit, while End remembers the current one. Leaving is only flagged during the frame, and End
// runs as its last step.
const SLead* gAssemblyLastLead = nullptr;
// Indexed by the same button number as kSortButtons and the layout's sort rectangles, so the three
// must keep one order.
const char* const gAssemblySortLabels[8] = {
    assembly_texts::kSortLabels[0], assembly_texts::kSortLabels[1], assembly_texts::kSortLabels[2],
    assembly_texts::kSortLabels[3], assembly_texts::kSortLabels[4], assembly_texts::kSortLabels[5],
    assembly_texts::kSortLabels[6], assembly_texts::kSortLabels[7]};

namespace {

// The game and turn the last lead belongs to: an address of a lead from another game or week (a load, a
// new game, the week's end freeing leads) must never select a new lead that happens to sit there.
const SGame* gAssemblyLastGame = nullptr;
uint32_t gAssemblyLastTurn = 0;

// Stores the game and turn together with the pointer, because LastLeadIsOfThisWeek accepts the
// lead only when all three still match. Setting gAssemblyLastLead to null is enough to forget it.
void RememberLastLead(const SLead* lead) {
  gAssemblyLastLead = lead;
  gAssemblyLastGame = gGame;
  gAssemblyLastTurn = gGame ? gGame->turn : 0;
}

// Compares addresses and the turn without reading the lead, so it can be asked even after that
// lead has been freed.
bool LastLeadIsOfThisWeek() {
  return gAssemblyLastLead && gGame && gAssemblyLastGame == gGame && gAssemblyLastTurn == gGame->turn;
}

using L = SPaperAssemblyScreen::Layout;
namespace pics = assembly_pictures;

// What a click on a sort column applies: the highlight picture, the x it is drawn at, and the
// value stored in gLeadSortKey. The x equals the left edge of the button's rectangle.
struct SSortButton {
  const char* highlight;
  int x;
  int key;
};
constexpr SSortButton kSortButtons[8] = {
    {RV_BITMAP("sort - lead new"), 17, 8},        {RV_BITMAP("sort - paper assembly lead name"), 46, 9},
    {RV_BITMAP("sort - A sel"), 216, 0},          {RV_BITMAP("sort - B sel"), 233, 1},
    {RV_BITMAP("sort - C sel"), 250, 2},          {RV_BITMAP("sort - D sel"), 267, 3},
    {RV_BITMAP("sort - lead %"), 286, 4},         {RV_BITMAP("sort - lead difficulty"), 314, 5}};
constexpr int kSortY = 39;

// The buttons with rollovers (their rollovers are rows of the picture table).
const SButton kAutoButton{L::kAuto, "pa auto button roll", 620, 484, kSfxSwitch};
const SButton kResetButton{L::kReset, "pa reset button roll", 696, 484, kSfxSwitch};
const SButton kDetailsButton{L::kDetails, "pa details button roll", 286, 484, kSfxSwitch};
// The key of the "sort - lead %" column, which the constructor uses for the first order of the
// list.
constexpr int kTruthSortKey = 4;

// Returns an index into the picture table, or -1 when the state has no icon; RunLeadRows skips
// negative indices.
int StatusIconOf(int32_t state) { return state >= 0 && state <= 5 ? pics::kStatusIcons + state : -1; }

// Groups difficulties into five colour bands. A difficulty of 7 falls in the fourth band and gives
// 6 + 3 = 9, the red picture; 15 or a negative value gives -1 and no picture.
int DifficultyIconOf(int32_t difficulty) {
  if (difficulty >= 0 && difficulty <= 2) return pics::kDifficultyIcons + 0;
  if (difficulty >= 3 && difficulty <= 4) return pics::kDifficultyIcons + 1;
  if (difficulty >= 5 && difficulty <= 6) return pics::kDifficultyIcons + 2;
  if (difficulty >= 7 && difficulty <= 8) return pics::kDifficultyIcons + 3;
  if (difficulty >= 9 && difficulty <= 14) return pics::kDifficultyIcons + 4;
  return -1;
}

}  // namespace

// Sets up the list before any picture exists, so it must not place sprites; Start does that later.
// Without a company the row icons stay at -1 and nothing is selected.
SPaperAssemblyScreen::SPaperAssemblyScreen() {
  SGame* game = GetGame();
  company = game->player;
  screenId = kScreenId;
  for (int r = 0; r < kRowsPerPage; ++r) {
    statusRects[r] = L::StatusRect(r);
    difficultyRects[r] = L::CellRect(r, 5);
    rowStatusIcon[r] = -1;
    rowDifficultyIcon[r] = -1;
  }
  if (!company) return;
  // The key has to be set before the sort, since the comparison function receives just two leads
  // and no column.
  gLeadSortKey = kTruthSortKey;
  // A stable sort: a list already in this order keeps it, so a lead comes back where the player left it.
  std::stable_sort(company->leads.begin(), company->leads.end(), CompareLeadsReversed);
  Select(company->leads.empty() ? nullptr : company->leads.front(), 0);
}

SIssue* SPaperAssemblyScreen::Issue() const { return company ? company->currentIssue : nullptr; }

// Two slots make a page, so an issue with 8 used slots has 4 pages.
int SPaperAssemblyScreen::Pages() const {
  const SIssue* issue = Issue();
  return issue ? issue->UsedSlots() / 2 : 2;
}

// Keeps the lead, its chosen photo and its row in step. It does not move the marker or the photo
// frame, so callers do that once the sprites exist.
void SPaperAssemblyScreen::Select(SLead* lead, uint32_t row) {
  selectedLead = lead;
  selectedLeadPhoto = lead ? lead->SelectedPhoto() : nullptr;
  selectedRow = row;
}

// Looks for the pointer itself and never reads through it, so a lead that has left the list can be
// tested.
bool SPaperAssemblyScreen::LeadIsListed(const SLead* lead) const {
  return lead && company && std::find(company->leads.begin(), company->leads.end(), lead) != company->leads.end();
}

void SPaperAssemblyScreen::SelectFirstOfPage() {
  // Page 2 starts at lead 22 with 11 rows per page. A page beyond the end of the list selects
  // nothing.
  const size_t first = static_cast<size_t>(listPage) * kRowsPerPage;
  Select(company && first < company->leads.size() ? company->leads[first] : nullptr, 0);
}

void SPaperAssemblyScreen::Start() {
  PlayMusic(kMusicNewsreel);
  SScreen::Start();
  background = CreateSprite("paper assembly", 0, 0);
  // The table indices count from the first sprite, so the set is emptied before the rows are
  // added; a second Start would otherwise put them after the old ones.
  sprites.ReleaseAll();
  sprites.Add(pics::kRows);
  // The identity indexes the masthead names, so it is held within the array, and 0 stands in when
  // there is no company.
  const int identity = company ? std::clamp(company->identity, 0, kIdentityCount - 1) : 0;
  sprites.Replace(pics::kMastheads, gMastheadSmallNames[identity], 437, 211);
  sprites.Replace(pics::kMastheads + 1, gMastheadSmallNames[identity], 615, 211);
  // A pressed price picture never outlives its screen (the press time belongs to the clock of the
  // screen it was made on).
  gPriceUpPressed = gPriceDownPressed = 0;
  gPriceUpPressTime = gPriceDownPressTime = 0;
  // A price outside the buttons' range (a damaged save) is brought back into it.
  if (company) {
    // This must come before the clamp: a NaN fails both of its comparisons and would pass through
    // unchanged.
    if (!std::isfinite(company->price)) company->price = 2.0f;
    company->price = std::clamp(company->price, kLowestPrice, kHighestPrice);
  }

  SetLeadRowIcons();
  PlaceSelectedPhotoFrame();
  EnsureLeadPhotos();
  // The remembered lead must belong to this game and turn and still be in the list. Otherwise the
  // constructor's selection of the first lead stands.
  if (LastLeadIsOfThisWeek() && company) {
    auto found = std::find(company->leads.begin(), company->leads.end(), gAssemblyLastLead);
    if (found != company->leads.end()) {
      const size_t i = static_cast<size_t>(found - company->leads.begin());
      // Turns the list index into a page and a row: lead 25 is on page 2, row 3.
      listPage = static_cast<uint32_t>(i / kRowsPerPage);
      Select(*found, static_cast<uint32_t>(i % kRowsPerPage));
      // The page may have changed, so the icons and the frame set above are worked out again for
      // the restored lead.
      SetLeadRowIcons();
      PlaceSelectedPhotoFrame();
    }
  }
  PlaceSelectionMarker();
}

// Caches the icons of the visible rows, so it must be called after each change of page or order.
// Rows past the end of the list keep their old values, which are not drawn because RunLeadRows
// stops at the last lead.
void SPaperAssemblyScreen::SetLeadRowIcons() {
  if (!company) return;
  const size_t first = static_cast<size_t>(listPage) * kRowsPerPage;
  for (int r = 0; r < kRowsPerPage && first + r < company->leads.size(); ++r) {
    const SLead* lead = company->leads[first + r];
    rowStatusIcon[r] = StatusIconOf(lead->state);
    rowDifficultyIcon[r] = DifficultyIconOf(lead->startDifficulty);
  }
}

void SPaperAssemblyScreen::PlaceSelectionMarker() {
  SSprite* selectionMarker = sprites.At(pics::kSelectionMarker);
  if (!selectionMarker) return;
  selectionMarker->x = 20;
  // The row is capped at the last visible one, so the lowest position is 65 + 27 * 10 = 335.
  selectionMarker->y = 65 + kRowStep * static_cast<int>(std::min<uint32_t>(selectedRow, kRowsPerPage - 1));
}

// Puts the frame two pixels up and left of the chosen photo: photo 2 at 240, 427 gives 238, 425.
// An index outside the four places leaves the frame where it was.
void SPaperAssemblyScreen::PlaceSelectedPhotoFrame() {
  SSprite* photoFrame = sprites.At(pics::kPhotoFrame);
  if (!selectedLead || !photoFrame) return;
  const int32_t index = selectedLead->selectedPhoto;
  if (index < 0 || index > 3) return;
  photoFrame->x = L::kPanelPhotoX[index] - 2;
  photoFrame->y = L::kPanelPhotoY[index] - 2;
}

void SPaperAssemblyScreen::EnsureLeadPhotos() {
  if (!company) return;
  for (SLead* lead : company->leads) lead->EnsurePhoto();
}

void SPaperAssemblyScreen::Run(double dt) {
  SScreen::Run(dt);
  if (HasEnded()) return;
  if (background) background->Draw();
  // Drawn before the rows so that their text and icons lie over the marker.
  if (selectedLead) sprites.Draw(pics::kSelectionMarker);
  if (!company) return;

  const size_t first = static_cast<size_t>(listPage) * kRowsPerPage;
  const size_t last = std::min(first + kRowsPerPage, company->leads.size());

  // Filling comes before the rows, so the placed marks drawn below already show its result.
  if (ButtonClicked(kAutoButton)) AutoFill();

  RunLeadRows(first, last);

  RunSortButtons();
  RunSelectedLeadPanel();
  DrawIssueFigures();
  HandlePriceButtons();
  if (!leaving) DrawSlotOverlays();
  RunListPaging();
  DrawSpreadPhotos();
  if (!leaving) {
    sprites.Draw(pics::kMastheads);
    sprites.Draw(pics::kMastheads + 1);
  }

  DrawPageCaption();

  RunSpreadButtons();
  if (ButtonClicked(kResetButton)) ResetIssue();
  RunPublishButton();

  // Rollovers are held back while a dialog has captured the input, as the buttons under it should
  // not react.
  if (gInputActive && !gModalCapture) {
    DrawButtonRollover(kAutoButton, sprites, pics::kAutoRoll);
    DrawButtonRollover(kResetButton, sprites, pics::kResetRoll);
    DrawButtonRollover(kDetailsButton, sprites, pics::kDetailsRoll);
  }
  // The box comes after the panels so that it is drawn over them.
  if (box.IsOpen(kPublishBox)) HandleConfirmPublishDialog();

  DrawPressedPriceButtons(dt);
  // Ending waits until here because the panels above still use the screen's sprites and selection
  // in the frame that sets leaving.
  if (leaving) End();
}

void SPaperAssemblyScreen::RunLeadRows(size_t first, size_t last) {
  // The size is read again for each row because a click handled in this loop or by AutoFill runs
  // code that works on the leads.
  for (size_t i = first; i < last && i < company->leads.size(); ++i) {
    const int r = static_cast<int>(i - first);
    SLead* lead = company->leads[i];
    DrawTextInRect(WrapTextToWidth(lead->GetHeadline(), L::HeadlineRect(r), 0).c_str(), L::HeadlineRect(r),
                   DT_VCENTER | DT_WORD_ELLIPSIS, 2, 0, kTransparentBackground);
    const SLeadFigures card = LeadCardFigures(*lead);
    const int figures[5] = {card.a, card.b, card.c, card.d, card.truth};
    for (int cell = 0; cell < 5; ++cell)
      DrawIntFitted(figures[cell], L::CellRect(r, cell), DT_CENTER | DT_VCENTER | DT_SINGLELINE, 1, 2, 0,
                    kTransparentBackground);
    if (!leaving) {
      // One sprite serves every row with the same icon, so the row's position is passed with each
      // draw.
      if (rowDifficultyIcon[r] >= 0) sprites.DrawAt(rowDifficultyIcon[r], 314, 65 + kRowStep * r);
      if (rowStatusIcon[r] >= 0) sprites.DrawAt(rowStatusIcon[r], 20, 65 + kRowStep * r);
      sprites.Draw(pics::kSortHighlight);
    }
    const SRect placeButton = L::PlaceButton(r);
    if (!leaving) sprites.DrawAt(pics::kPlaceButton, placeButton.left, placeButton.top);
    // The same button places and removes a story, depending on whether the lead is placed. Its
    // rectangle starts at x 342 and the row's ends at 337, so using it does not also select the
    // row.
    if (WasRectClicked(0, &placeButton, false, kSfxSwitch)) {
      if (lead->placed) RemoveStory(lead);
      else PlaceSelectedStory(lead);
    }
    if (lead->placed && !leaving) sprites.DrawAt(pics::kPlacedMark, 339, 66 + kRowStep * r);
    const SRect row = L::RowRect(r);
    if (WasRectClicked(0, &row, false, kSfxSwitch)) {
      Select(lead, static_cast<uint32_t>(r));
      PlaceSelectionMarker();
    }
    ShowTooltip(difficultyRects[r], 0, LeadDifficultyWord(lead->startDifficulty));
    ShowTooltip(statusRects[r], 0, lead->state >= 0 && lead->state <= 5 ? assembly_texts::kStatusTexts[lead->state] : nullptr);
  }
}

void SPaperAssemblyScreen::DrawPageCaption() {
  char caption[48];
  // Rounds up: 11 leads make one page and 12 make two. The empty list is handled apart because
  // size() - 1 would wrap around; it still reads as one page.
  const int pages = company->leads.empty() ? 1 : static_cast<int>((company->leads.size() - 1) / kRowsPerPage + 1);
  std::snprintf(caption, sizeof caption, assembly_texts::kPageOfPages, static_cast<int>(listPage) + 1, pages);
  DrawTextInRect(caption, L::kPageCaption, DT_CENTER, 1, kTextWhite, kTransparentBackground);
}

void SPaperAssemblyScreen::RunPublishButton() {
  if (!leaving && WasRectClicked(0, &L::kPublish, false, kSfxSwitch)) {
    // Both steps are needed to forget the lead: End would remember a lead that was still selected.
    Select(nullptr, selectedRow);
    gAssemblyLastLead = nullptr;
    if (GetOptions()->switches[kSwitchConfirmPublish] == 1) {
      box.OpenQuestion(kPublishBox, RV_BITMAP("db confirm publish"), kSwitchConfirmPublish, kTallQuestionBox);
    } else {
      CommitPublish();
    }
  }
}

void SPaperAssemblyScreen::DrawPressedPriceButtons(double dt) {
  // The clock advances by dt and is compared with the press times. A click at 3.0 shows its
  // picture up to 3.5, and the first later frame clears both the flag and the time.
  elapsed += dt;
  const float clock = static_cast<float>(elapsed);
  // A press time ahead of the clock (a tooltip restarted it) counts as expired.
  if (gPriceUpPressed && (clock <= gPriceUpPressTime + kPressedShowTime && clock >= gPriceUpPressTime)) {
    sprites.Draw(pics::kPriceUpPressed);
  } else {
    gPriceUpPressed = 0;
    gPriceUpPressTime = 0;
  }
  if (gPriceDownPressed && (clock <= gPriceDownPressTime + kPressedShowTime && clock >= gPriceDownPressTime)) {
    sprites.Draw(pics::kPriceDownPressed);
  } else {
    gPriceDownPressed = 0;
    gPriceDownPressTime = 0;
  }
}

// Each click flips the direction for the next one. The flag is shared by all eight columns, so
// choosing another column also takes the opposite direction to the last click.
void SPaperAssemblyScreen::RunSortButtons() {
  for (int b = 0; b < 8; ++b) {
    ShowTooltip(L::kSortButtons[b], 0, gAssemblySortLabels[b]);
    if (!WasRectClicked(0, &L::kSortButtons[b], false, kSfxPaperRustle)) continue;
    sprites.Replace(pics::kSortHighlight, kSortButtons[b].highlight, kSortButtons[b].x, kSortY);
    selectedLead = nullptr;
    gLeadSortKey = kSortButtons[b].key;
    if (company) {
      if (sortAscendingNext) std::stable_sort(company->leads.begin(), company->leads.end(), CompareLeads);
      else std::stable_sort(company->leads.begin(), company->leads.end(), CompareLeadsReversed);
    }
    sortAscendingNext = sortAscendingNext ? 0 : 1;
    if (!leaving) SetLeadRowIcons();
    // The page number is kept but holds other leads after the sort, so the selection moves to the
    // page's first row.
    SelectFirstOfPage();
    if (!leaving) PlaceSelectionMarker();
  }
}

void SPaperAssemblyScreen::RunListPaging() {
  if (!company) return;
  // The highest page index, counted from 0: 23 leads give 2.
  const uint32_t lastPage =
      company->leads.empty() ? 0 : static_cast<uint32_t>((company->leads.size() - 1) / kRowsPerPage);
  bool moved = false;
  if (WasRectClicked(0, &L::kPageBack, false, kSfxSwitch) && listPage > 0) {
    --listPage;
    moved = true;
  }
  if (WasRectClicked(0, &L::kPageForward, false, kSfxSwitch) && listPage < lastPage) {
    ++listPage;
    moved = true;
  }
  if (!moved) return;
  SelectFirstOfPage();
  if (!leaving) {
    PlaceSelectionMarker();
    SetLeadRowIcons();
  }
}

void SPaperAssemblyScreen::RunSelectedLeadPanel() {
  if (!selectedLead) return;
  // The lead may have left the list since it was selected, so this check must precede every read
  // through the pointer.
  if (!LeadIsListed(selectedLead)) {
    Select(nullptr, 0);
    return;
  }
  SLead* lead = selectedLead;
  lead->EnsurePhoto();
  // The panel has four photo places, so further photos are neither shown nor selectable.
  const int photoCount = static_cast<int>(std::min<size_t>(lead->photos.size(), 4));
  for (int i = 0; i < photoCount; ++i) {
    if (!WasRectClicked(0, &L::kPanelPhotos[i], false, kSfxSwitch)) continue;
    lead->selectedPhoto = i;
    selectedLeadPhoto = lead->SelectedPhoto();
    // The new choice is stored first, so ReplaceStory finds it in the lead.
    if (lead->placed) ReplaceStory(lead);
  }
  if (!leaving) {
    // The frame is drawn before the photos, which cover its middle and leave the border visible.
    sprites.Draw(pics::kPhotoFrame);
    DrawLeadPhotos();
    PlaceSelectedPhotoFrame();
  }
  DrawTextInRect(lead->GetHeadline(), L::kPanelHeadline, DT_WORDBREAK | DT_WORD_ELLIPSIS, 2, 0,
                 kTransparentBackground);
  if (const SPhoto* photo = selectedLeadPhoto) {
    const int32_t figures[5] = {photo->ratingA, photo->ratingB, photo->ratingC, photo->ratingD, photo->truth};
    for (int k = 0; k < 5; ++k)
      DrawIntFitted(figures[k], L::kPanelFigures[k], DT_CENTER | DT_VCENTER | DT_SINGLELINE, 1, 2, 0,
                    kTransparentBackground);
  }
  if (ButtonClicked(kDetailsButton)) {
    // Remembered before leaving so that coming back selects this lead again; if GoTo refuses, the
    // memory is dropped.
    RememberLastLead(lead);
    const auto at = std::find(company->leads.begin(), company->leads.end(), lead);
    if (!GoTo(SDestination::LeadDetailsNoHud, static_cast<int>(at - company->leads.begin())))
      gAssemblyLastLead = nullptr;
  }
}

void SPaperAssemblyScreen::DrawLeadPhotos() {
  SLead* lead = selectedLead;
  if (!lead) return;
  const int count = static_cast<int>(std::min<size_t>(lead->photos.size(), 4));
  // A lead with a user story index shows that story's single picture in each of its photo places,
  // moved before each draw.
  SSprite* own = lead->userStoryIndex != -1 ? GetUserContent().SmallPhoto(lead->userStoryIndex) : nullptr;
  for (int i = 0; i < count; ++i) {
    if (own) {
      own->x = L::kPanelPhotoX[i];
      own->y = L::kPanelPhotoY[i];
      own->Draw();
    } else if (SPhoto* photo = lead->photos[i].get()) {
      photo->PlaceSprites(L::kPanelPhotoX[i], L::kPanelPhotoY[i]);
      photo->DrawSmall();
    }
  }
  // The tooltips get their own pass, after all the photos have been drawn.
  for (int i = 0; i < count; ++i) {
    const SPhoto* photo = lead->photos[i].get();
    if (!photo) continue;
    char text[96];
    FormatPhotoFigures(*photo, text, sizeof text);
    ShowTooltip(L::kPanelPhotos[i], -12, text);
  }
}

void SPaperAssemblyScreen::End() {
  // With nothing selected the earlier memory is left alone, which keeps it null after publishing.
  if (selectedLead) RememberLastLead(selectedLead);
  SScreen::End();
}
