// The investigation screen: its pictures, sorting, paging, the staff rows, the lead rows and the panel of
// the selected lead. What its buttons do to the game is in investigation_actions.cpp.
#include "screens/newsroom/investigation_screen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/input.h"
#include "engine/options.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/company.h"
#include "model/game.h"
#include "model/lead.h"
#include "model/lead_work.h"
#include "model/photo.h"
#include "model/player_stories.h"
#include "model/staff_member.h"
#include "screens/newsroom/lead_card.h"
#include "screens/newsroom/texts.h"


// Draws the investigation screen and handles its clicks, both in the same pass each frame. Start
// sorts the company's lists, builds the sprite set and selects the lead remembered from the last
// visit; Run then goes through the tabs, paging, rows, headers and panel. The screen keeps
// pointers into the company's lists along with page and row numbers, so a shown lead sits at index
// leadPage * kLeadRows + row. Row pictures are prepared ahead of drawing, so a change of page or
// order has to rebuild them. End releases the selection and disposes of discarded leads, while
// these globals outlive the screen object.
int32_t gInvestigationTab = 0;
// Serves as an address to look for in the current list and is not read through here, because the
// lead may be gone by the next visit.
const SLead* gInvestigationLastLead = nullptr;
// The serial of the game the remembered lead belongs to. Another game could place a different lead
// at the same address, so the address alone would not prove a match.
uint32_t gInvestigationLastGame = 0;

namespace {

namespace texts = investigation_texts;

constexpr int kKeyName = kStaffSortName, kKeyAssigned = kStaffSortAssigned, kKeyD = kStaffSortSkillD,
              kKeyA = kStaffSortSkillA, kKeyB = kStaffSortSkillB, kKeyMain = kStaffSortMainSkill,
              kKeyC = kStaffSortSkillC, kKeyPay = kStaffSortPay;
// Must equal the key of the assigned column in kLeadHeaders_, so that the opening sort agrees with
// the column marked at the start.
constexpr int kLeadKeyAssigned = 6;

// The action buttons, in the order of their rollovers in the sprite set (kAutoRoll on).
const SButton kButtons[] = {
    {SInvestigationScreen::Layout::kAuto, "i auto button roll", 231, 484, kSfxSwitch},
    {SInvestigationScreen::Layout::kReset, "i reset button roll", 307, 484, kSfxSwitch},
    {SInvestigationScreen::Layout::kDiscard, "i discard button roll", 602, 484, kSfxShredder},
    {SInvestigationScreen::Layout::kDetails, "i details button roll", 678, 484, kSfxSwitch},
};
// These two references pick their buttons by position, and Run pairs kButtons[i] with sprite
// kAutoRoll + i, so reordering the array means changing all of these together.
const SButton& kDiscardButton = kButtons[2];
const SButton& kDetailsButton = kButtons[3];

// The fixed pictures, from kPhotographerTab on; the staff sort mark is made once the staff is sorted.
const SSpriteRow kPictures[] = {
    {"photographer tab", 19, 36},
    {"selected lead overlay", 412, 65},
    {"selected photo frame", SInvestigationScreen::Layout::kFrameX[0], SInvestigationScreen::Layout::kFrameY[0]},
    {"bottom stats grey", 412, 372},
    {"sort - lead reporter assigned", 607, 39},
    {nullptr, 204, 39},
    {"assign staff button", 356, 87},
};

constexpr uint32_t kCentred = DT_CENTER;


void DrawFigure(int value, const SRect& rect) {
  DrawIntFitted(value, rect, kCentred, 1, 2, 0, kTransparentBackground);
}

}  // namespace

// Each entry holds the click area, the mark picture with its position, the sort key and the
// tooltip. The mark need not sit at the area's corner: the name header's area starts at 65, 39 but
// its mark is placed at 44, 36, the same place RunTabs uses.
const SInvestigationScreen::Header SInvestigationScreen::kStaffHeaders_[kStaffHeaders] = {
    {{65, 39, 174, 56}, RV_BITMAP("sort - reporters sel"), 44, 36, kKeyName, texts::kStaffSortLabels[0]},
    {{204, 39, 246, 56}, RV_BITMAP("sort - staff busy sel"), 204, 39, kKeyAssigned, texts::kStaffSortLabels[1]},
    {{292, 39, 308, 56}, RV_BITMAP("sort - A sel"), 292, 39, kKeyA, texts::kStaffSortLabels[2]},
    {{309, 39, 325, 56}, RV_BITMAP("sort - B sel"), 309, 39, kKeyB, texts::kStaffSortLabels[3]},
    {{326, 39, 342, 56}, RV_BITMAP("sort - C sel"), 326, 39, kKeyC, texts::kStaffSortLabels[4]},
    {{343, 39, 360, 56}, RV_BITMAP("sort - D sel"), 343, 39, kKeyD, texts::kStaffSortLabels[5]},
    {{362, 39, 388, 56}, RV_BITMAP("sort - staff SKL sel"), 362, 39, kKeyMain, texts::kStaffSortLabels[6]},
    {{248, 39, 290, 56}, RV_BITMAP("sort - staff cost sel"), 248, 39, kKeyPay, texts::kStaffSortLabels[7]},
};

// The last number before each label is the sort key. Keys do not follow the column order: the
// first column has key 8, and the four rating columns have 0 to 3.
const SInvestigationScreen::Header SInvestigationScreen::kLeadHeaders_[kLeadHeaders] = {
    {{409, 39, 439, 56}, RV_BITMAP("sort - lead new"), 409, 39, 8, texts::kLeadSortLabels[0]},
    {{438, 39, 576, 56}, RV_BITMAP("sort - lead name"), 438, 39, 9, texts::kLeadSortLabels[1]},
    {{578, 39, 605, 56}, RV_BITMAP("sort - lead photos"), 578, 39, 7, texts::kLeadSortLabels[2]},
    {{607, 39, 634, 56}, RV_BITMAP("sort - lead reporter assigned"), 607, 39, 6, texts::kLeadSortLabels[3]},
    {{636, 39, 652, 56}, RV_BITMAP("sort - A sel"), 636, 39, 0, texts::kLeadSortLabels[4]},
    {{653, 39, 669, 56}, RV_BITMAP("sort - B sel"), 653, 39, 1, texts::kLeadSortLabels[5]},
    {{670, 39, 686, 56}, RV_BITMAP("sort - C sel"), 670, 39, 2, texts::kLeadSortLabels[6]},
    {{687, 39, 704, 56}, RV_BITMAP("sort - D sel"), 687, 39, 3, texts::kLeadSortLabels[7]},
    {{706, 39, 732, 56}, RV_BITMAP("sort - lead %"), 706, 39, 4, texts::kLeadSortLabels[8]},
    {{734, 39, 761, 56}, RV_BITMAP("sort - lead difficulty"), 734, 39, 5, texts::kLeadSortLabels[9]},
};

// The tab and the screen id are set together so they agree, and the staff key is set here because
// Start sorts the staff without choosing one.
SInvestigationScreen::SInvestigationScreen() {
  screenId = kReportersScreenId;
  leaving = 0;
  company = GetGame()->player;
  gInvestigationTab = 0;
  closeRect = Layout::kClose;
  for (int r = 0; r < kLeadRows; ++r) {
    statusHover[r] = Layout::LeadStatusHover(r);
    difficultyHover[r] = Layout::LeadDifficultyHover(r);
  }
  SetStaffSortKey(kKeyAssigned);
}

// Returns the company's own list, not a copy, so sorting it from a header reorders the staff in
// the company itself.
std::vector<SStaffMember*>& SInvestigationScreen::TabStaff() {
  return StaffOfRole(*company, TabRole());
}

// Only tab 1 means photographers; any other value falls back to reporters.
int SInvestigationScreen::TabRole() const { return gInvestigationTab == 1 ? kPhotographer : kReporter; }

bool SInvestigationScreen::ValidLead(const SLead* lead) const { return company && CompanyHasLead(*company, lead); }

void SInvestigationScreen::Start() {
  SScreen::Start();
  background = ReplaceSprite(background, "investigation screen", 0, 0);
  // Sprites are addressed by position, so the set is emptied first and then filled in the order of
  // the enumerators: rollovers, fixed pictures, full-photos icons, then the rows' places. Adding
  // one out of turn would shift every index after it.
  sprites.ReleaseAll();
  AddButtonRollovers(sprites, kButtons);
  sprites.Add(kPictures);
  for (int r = 0; r < kLeadRows; ++r) sprites.Add("max photos icon", 580, Layout::LeadY(r));
  // The rows' pictures follow the staff and the leads shown.
  for (int i = kStaffPortrait; i < kPictureCount; ++i) sprites.Add(nullptr, 0, 0);

  if (!company) return;
  gLeadSortKey = kLeadKeyAssigned;
  std::sort(company->leads.begin(), company->leads.end(), CompareLeadsReversed);
  sprites.Replace(kStaffSortMark, "sort - staff busy sel", 204, 39);
  // Both staff lists are sorted now, so the second tab is already in order when it is first
  // opened.
  std::sort(company->reporters.begin(), company->reporters.end(), CompareStaffReversed);
  std::sort(company->photographers.begin(), company->photographers.end(), CompareStaffReversed);

  // Taken after the sort, so the default is the lead shown in the first row.
  selectedLead = company->leads.empty() ? nullptr : company->leads.front();
  // A lead remembered from another game is dropped before the search, since its address could
  // match an unrelated lead.
  if (gInvestigationLastLead && gInvestigationLastGame != GetGame()->serial) gInvestigationLastLead = nullptr;
  if (gInvestigationLastLead) {
    const auto& leads = company->leads;
    auto at = std::find(leads.begin(), leads.end(), gInvestigationLastLead);
    if (at != leads.end()) {
      // Splits the list position into page and row. A lead at index kLeadRows + 2 gives page 1 and
      // row 2, so the screen opens on the page that shows it.
      const int i = static_cast<int>(at - leads.begin());
      leadPage = i / kLeadRows;
      selectedRow = i % kLeadRows;
      selectedLead = *at;
    }
  }
  RebuildStaffRows();
  SetLeadRowIcons();
  PlaceSelectionMarker();
}

void SInvestigationScreen::End() {
  SScreen::End();
  LetGoOfLeads();
}

// Remembers the selection for the next visit, clears the pointers into the company's lists, and
// only then disposes of the discarded leads. The serial falls back to 0 when there is no game.
void SInvestigationScreen::LetGoOfLeads() {
  if (selectedLead) {
    gInvestigationLastLead = selectedLead;
    gInvestigationLastGame = gGame ? gGame->serial : 0;
  }
  chosenPhotographer = chosenReporter = nullptr;
  selectedLead = nullptr;
  selectedPhoto = nullptr;
  // Nothing of this screen reads the discarded leads any more.
  SCompany* owner = gGame && gGame->player == company ? company : nullptr;
  // The remembered address is cleared before its lead is disposed of, so the next Start does not
  // search for a lead that no longer exists. The owner passed on is null when the company is no
  // longer the current game's player.
  for (SLead* lead : discarded) {
    if (gInvestigationLastLead == lead) gInvestigationLastLead = nullptr;
    DisposeDiscardedLead(owner, lead);
  }
  discarded.clear();
}

// Prepares the pictures for the staff on the current page and must be called again after a change
// of tab, page, order or assignment. Rows are 59 pixels apart, so row 2 has its portrait at y 64 +
// 118 = 182.
void SInvestigationScreen::RebuildStaffRows() {
  if (!company) return;
  const auto& staff = TabStaff();
  for (int k = 0; k < kStaffRows; ++k) {
    const size_t index = static_cast<size_t>(staffPage) * kStaffRows + k;
    // Rows past the end keep their old pictures, which do no harm because RunStaffRows stops at
    // the same index.
    if (index >= staff.size() || !staff[index]) continue;
    const SStaffMember* member = staff[index];
    sprites.Replace(kStaffPortrait + k, member->smallPortrait, 58, 64 + 59 * k);
    // The row's own button sprite always holds the unassign picture; the assign picture is one
    // shared sprite that RunStaffRows draws at the row's position.
    sprites.Replace(kStaffButton + k, "unassign staff button", 353, 87 + 59 * k);
    sprites.Replace(kStaffBusy + k, member->assigned ? "staff busy icon" : "staff not busy icon", 216, 66 + 59 * k);
  }
}

// Sets the status, staff and difficulty pictures for the leads on the current page. Whether they
// appear is decided in RunLeadRows, which leaves some of them out according to the lead's state.
void SInvestigationScreen::SetLeadRowIcons() {
  if (!company) return;
  const auto& leads = company->leads;
  for (int r = 0; r < kLeadRows; ++r) {
    const size_t index = static_cast<size_t>(leadPage) * kLeadRows + r;
    if (index >= leads.size() || !leads[index]) continue;
    const SLead* lead = leads[index];
    const int y = Layout::LeadY(r);
    sprites.Replace(kLeadStatus + r, LeadStatusIcon(lead->state), 412, y);
    sprites.Replace(kLeadStaff + r, LeadStaffIcon(*lead), 609, y);
    sprites.Replace(kLeadDifficulty + r, LeadDifficultyPicture(lead->startDifficulty, 0, 19), 732, y);
  }
}

// Moves the marker sprite to selectedRow without drawing it; RunLeadPanel draws it. A row outside
// the page leaves it where it was.
void SInvestigationScreen::PlaceSelectionMarker() {
  SSprite* marker = sprites.At(kSelectionMarker);
  if (selectedRow < 0 || selectedRow >= kLeadRows || !marker) return;
  marker->x = 412;
  marker->y = Layout::LeadY(selectedRow);
}

// A page beyond the end of the list gives no selection instead of reading past it, and
// RunLeadPanel then shows the grey panel. The marker sprite is not moved here.
void SInvestigationScreen::SelectFirstOfPage() {
  const auto& leads = company->leads;
  const size_t first = static_cast<size_t>(leadPage) * kLeadRows;
  selectedLead = first < leads.size() ? leads[first] : nullptr;
  selectedRow = 0;
}

// Checks what it still holds before using it, then draws from back to front while testing clicks.
// Tabs and paging run before the rows, so the rows drawn in a frame already belong to the tab and
// page just chosen.
void SInvestigationScreen::Run(double dt) {
  SScreen::Run(dt);
  // The base class's frame may have ended the screen, so the state is checked again before
  // anything of the company is touched.
  if (leaving || HasEnded()) return;
  // This comparison must come before the checks below, because they read the company's lists.
  if (!company || company != GetGame()->player) {
    // The game this screen was built for is gone: nothing here may be read any more.
    if (!GoTo(SDestination::Office)) leaving = 1;
    SScreen::Run(0);
    return;
  }
  // A pointer kept from an earlier frame is used only while the game still holds it.
  if (selectedLead && !ValidLead(selectedLead)) SelectFirstOfPage();
  // The search compares addresses only, so it works even if the member has already been deleted.
  if (chosenReporter && std::find(company->reporters.begin(), company->reporters.end(), chosenReporter) ==
                            company->reporters.end())
    chosenReporter = nullptr;
  if (chosenPhotographer && std::find(company->photographers.begin(), company->photographers.end(),
                                      chosenPhotographer) == company->photographers.end())
    chosenPhotographer = nullptr;

  if (background) background->Draw();
  if (photographerTabShown) sprites.Draw(kPhotographerTab);
  sprites.Draw(kStaffSortMark);
  sprites.Draw(kLeadSortMark);

  // Runs before RunTabs, so Auto and Reset act on the tab that was on show when the player
  // clicked.
  RunActionButtons();

  RunTabs();
  RunPaging();

  RunStaffRows();
  RunStaffHeaders();
  RunLeadHeaders();
  RunLeadPanel();
  RunLeadRows();

  DrawPageLabels();

  if (!leaving && WasRectClicked(0, &closeRect, false, kSfxSwitch)) GoTo(SDestination::Office);

  if (gInputActive && !gModalCapture && !leaving) {
    // The sprite index follows i, so each button keeps its own picture whatever the drawing order;
    // here the discard rollover comes last.
    for (int i : {0, 1, 3, 2}) DrawButtonRollover(kButtons[i], sprites, kAutoRoll + i);
  }
  if (!leaving) DrawHudRollovers();
  DrawHudStatus();
  HandleHudInput();

  // The boxes run after the rest of the screen, so they are drawn over it.
  if (box.IsOpen(kDiscardBox) || box.IsOpen(kReassignBox)) RunBox();
  RunHudBoxes();
  // Ending waits until the whole frame has run, because End clears the selection and disposes of
  // leads that earlier steps may still read.
  if (leaving && !HasEnded()) End();
}

// Changes the list the staff rows show. The tab number must be set before RebuildStaffRows, which
// picks its list through TabStaff.
void SInvestigationScreen::RunTabs() {
  if (WasRectClicked(0, &Layout::kReportersTab, false, kSfxSwitch)) {
    gInvestigationTab = 0;
    screenId = kReportersScreenId;
    photographerTabShown = 0;
    // Only the name column has a different mark for each tab; the other marks stay valid across
    // the switch.
    if (CurrentStaffSortKey() == kKeyName) sprites.Replace(kStaffSortMark, "sort - reporters sel", 44, 36);
    // The two lists can differ in length, so a page number from one may lie beyond the end of the
    // other.
    staffPage = 0;
    RebuildStaffRows();
  }
  if (WasRectClicked(0, &Layout::kPhotographersTab, false, kSfxSwitch)) {
    gInvestigationTab = 1;
    screenId = kPhotographersScreenId;
    photographerTabShown = 1;
    if (CurrentStaffSortKey() == kKeyName)
      sprites.Replace(kStaffSortMark, "sort - photographers sel", 44, 36);
    staffPage = 0;
    RebuildStaffRows();
  }
}

void SInvestigationScreen::RunPaging() {
  const int leadCount = static_cast<int>(company->leads.size());
  // The count less one, divided without remainder, gives the last page counted from 0: exactly
  // kLeadRows leads give 0, and one more gives 1. An empty list is handled apart and still has
  // page 0.
  const int lastLeadPage = leadCount > 0 ? (leadCount - 1) / kLeadRows : 0;
  bool leadPaged = false;
  if (WasRectClicked(0, &Layout::kLeadNext, false, kSfxSwitch)) {
    if (leadPage < lastLeadPage) ++leadPage;
    // Set even when the page cannot move, so a click at either end still selects the first lead of
    // the page.
    leadPaged = true;
  }
  if (WasRectClicked(0, &Layout::kLeadPrev, false, kSfxSwitch)) {
    if (leadPage > 0) --leadPage;
    leadPaged = true;
  }
  if (leadPaged) {
    SelectFirstOfPage();
    PlaceSelectionMarker();
    SetLeadRowIcons();
  }

  // Counted after RunTabs, so the limit is that of the list now on show.
  const int count = static_cast<int>(TabStaff().size());
  const int lastStaffPage = count > 0 ? (count - 1) / kStaffRows : 0;
  if (WasRectClicked(0, &Layout::kStaffNext, false, kSfxSwitch)) {
    if (staffPage < lastStaffPage) ++staffPage;
    RebuildStaffRows();
  }
  if (WasRectClicked(0, &Layout::kStaffPrev, false, kSfxSwitch)) {
    if (staffPage > 0) --staffPage;
    RebuildStaffRows();
  }
}

void SInvestigationScreen::DrawPageLabels() {
  char label[64];
  {
    const int n = static_cast<int>(company->leads.size());
    // Pages are counted from 0 inside and from 1 on screen. An empty list shows page 1 with a
    // total of 1.
    std::snprintf(label, sizeof label, texts::kPageLabel, leadPage + 1, n > 0 ? (n - 1) / kLeadRows + 1 : 1);
    DrawTextInRect(label, Layout::kLeadPageLabel, kCentred, 1, kTextWhite, kTransparentBackground);
    const int m = static_cast<int>(TabStaff().size());
    std::snprintf(label, sizeof label, texts::kPageLabel, staffPage + 1, m > 0 ? (m - 1) / kStaffRows + 1 : 1);
    DrawTextInRect(label, Layout::kStaffPageLabel, kCentred, 1, kTextWhite, kTransparentBackground);
  }
}

// Draws the staff on the current page and handles clicks on each row. The button is tested before
// the row, so a click taken by the button does not also go through the row's branch.
void SInvestigationScreen::RunStaffRows() {
  auto& staff = TabStaff();
  for (int k = 0; k < kStaffRows; ++k) {
    // The list is read again each row: a click may have changed a member.
    const size_t index = static_cast<size_t>(staffPage) * kStaffRows + k;
    // The first missing member ends the page, so the remaining rows are neither drawn nor
    // clickable.
    if (index >= staff.size() || !staff[index]) break;
    SStaffMember* member = staff[index];
    const int y = Layout::StaffY(k);
    // An assigned member shows the row's own unassign picture. Otherwise the shared assign sprite
    // is drawn in its place: for row 1 at y 87 + 59 = 146.
    if (member->assigned)
      sprites.Draw(kStaffButton + k);
    else
      sprites.DrawAt(kAssignButton, 356, 87 + 59 * k);
    sprites.Draw(kStaffPortrait + k);
    sprites.Draw(kStaffBusy + k);
    DrawTextInRect(member->name.c_str(), Layout::StaffName(k), DT_LEFT, 1, 0, kTransparentBackground);
    DrawFigure(member->GetSkillA(), SRect{292, y, 309, y + 15});
    DrawFigure(member->GetSkillB(), SRect{309, y, 325, y + 15});
    DrawFigure(member->GetSkillC(), SRect{326, y, 342, y + 15});
    DrawFigure(member->GetSkillD(), SRect{343, y, 360, y + 15});
    DrawFigure(member->GetMainSkill(), SRect{362, y, 388, y + 15});
    DrawFloatInRect(member->pay, SRect{248, y, 290, y + 15}, kCentred, 0, 1, 0, kTransparentBackground);
    if (member->lead)
      DrawTextInRect(member->lead->GetHeadline(), Layout::StaffHeadline(k), DT_LEFT | DT_WORDBREAK | DT_WORD_ELLIPSIS,
                     1, 0, kTransparentBackground);

    const SRect button = Layout::StaffButton(k);
    const SRect row = Layout::StaffRow(k);
    if (WasRectClicked(0, &button, false, kSfxSwitch)) {
      StaffButtonClicked(member);
    } else if (WasRectClicked(0, &row, false, gInvestigationTab == 1 ? kSfxSwitch : nullptr)) {
      (gInvestigationTab == 1 ? chosenPhotographer : chosenReporter) = member;
    }
  }
}

// The key is set before the sort, and the direction flips afterwards, so a second click on the
// same header reverses the list. With sortAscending at 1 the click sorts by CompareStaff and
// leaves 0 for the next one.
void SInvestigationScreen::RunStaffHeaders() {
  for (int k = 0; k < kStaffHeaders; ++k) {
    const Header& header = kStaffHeaders_[k];
    ShowTooltip(header.rect, 0, header.tooltip);
    if (!WasRectClicked(0, &header.rect, false, kSfxPaperRustle)) continue;
    SetStaffSortKey(header.key);
    // The table holds the reporters' picture for the name column, so the photographers' tab needs
    // its own here.
    const char* mark = header.key == kKeyName && gInvestigationTab == 1 ? "sort - photographers sel" : header.mark;
    sprites.Replace(kStaffSortMark, mark, header.markX, header.markY);
    auto& staff = TabStaff();
    if (!staff.empty()) {
      std::sort(staff.begin(), staff.end(), sortAscending ? CompareStaff : CompareStaffReversed);
      // The lead headers use this same flag, so a click on either set of headers turns the
      // direction for both. An empty staff list leaves it unchanged.
      sortAscending = sortAscending ? 0 : 1;
      RebuildStaffRows();
    }
  }
}

// The page number is kept through the sort, so the new selection is whichever lead now comes first
// on that page, not the one selected before.
void SInvestigationScreen::RunLeadHeaders() {
  for (int k = 0; k < kLeadHeaders; ++k) {
    const Header& header = kLeadHeaders_[k];
    ShowTooltip(header.rect, 0, header.tooltip);
    if (!WasRectClicked(0, &header.rect, false, kSfxPaperRustle)) continue;
    selectedLead = nullptr;
    gLeadSortKey = header.key;
    sprites.Replace(kLeadSortMark, header.mark, header.markX, header.markY);
    auto& leads = company->leads;
    std::sort(leads.begin(), leads.end(), sortAscending ? CompareLeads : CompareLeadsReversed);
    sortAscending = sortAscending ? 0 : 1;
    SetLeadRowIcons();
    if (!leads.empty()) SelectFirstOfPage();
    selectedRow = 0;
    PlaceSelectionMarker();
  }
}

// Writes five values into the five panel columns in order; the caller chooses the row by its top
// and bottom.
void SInvestigationScreen::DrawPanelFigures(int top, int bottom, const int values[5]) {
  for (int c = 0; c < 5; ++c)
    DrawFigure(values[c], SRect{Layout::kPanelColumns[c][0], top, Layout::kPanelColumns[c][1], bottom});
}

// Shows the selected lead's assigned staff and photos, and handles the photo slots and the details
// button. Without a selected lead it draws the grey panel and stops, so everything below can rely
// on a lead.
void SInvestigationScreen::RunLeadPanel() {
  if (!selectedLead) {
    sprites.Draw(kNoLeadPanel);
    return;
  }
  SLead* lead = selectedLead;
  // Fetched again each frame, since the photo kept from the last frame may belong to another lead
  // or have been discarded.
  selectedPhoto = lead->SelectedPhoto();
  if (!leaving) sprites.Draw(kSelectionMarker);

  for (SStaffMember* member : company->reporters) {
    // Assignment is found through the member's own lead pointer, so the whole staff list is
    // searched, not just the page on show.
    if (!member || member->lead != lead) continue;
    const int values[5] = {member->GetSkillA(), member->GetSkillB(), member->GetSkillC(), member->GetSkillD(),
                           member->GetMainSkill()};
    DrawPanelFigures(Layout::kPanelReporterTop, Layout::kPanelReporterBottom, values);
  }
  for (SStaffMember* member : company->photographers) {
    if (!member || member->lead != lead) continue;
    const int values[5] = {member->GetSkillA(), member->GetSkillB(), member->GetSkillC(), member->GetSkillD(),
                           member->GetMainSkill()};
    DrawPanelFigures(Layout::kPanelPhotographerTop, Layout::kPanelPhotographerBottom, values);
  }

  const int photoCount = static_cast<int>(lead->photos.size());
  for (int k = 0; k < kPhotoSlots; ++k) {
    if (!WasRectClicked(0, &Layout::kPhotoSlot[k], false, kSfxSwitch)) continue;
    // The count is tested first, so a click on an empty slot never reaches SelectLeadPhoto.
    if (photoCount > k && SelectLeadPhoto(*lead, k)) {
      selectedPhotoIndex = k;
      selectedPhoto = lead->SelectedPhoto();
    }
  }

  // Only a slot that exists moves the frame: a selection of -1 (every photo discarded) or past the fourth
  // photo leaves it, and no frame is drawn for it.
  selectedPhotoIndex = photoCount > 0 ? lead->selectedPhoto : 0;
  // The frame needs a visible slot, but the figures below need only a selected photo: with index 4
  // the ratings are still written while no frame is drawn.
  const bool frameOnSlot = selectedPhotoIndex >= 0 && selectedPhotoIndex < kPhotoSlots;
  SSprite* photoFrame = sprites.At(kPhotoFrame);
  if (!leaving && frameOnSlot && photoFrame) {
    photoFrame->x = Layout::kFrameX[selectedPhotoIndex];
    photoFrame->y = Layout::kFrameY[selectedPhotoIndex];
  }
  if (selectedPhoto) {
    const int values[5] = {selectedPhoto->ratingA, selectedPhoto->ratingB, selectedPhoto->ratingC,
                           selectedPhoto->ratingD, selectedPhoto->truth};
    DrawPanelFigures(Layout::kPanelPhotoTop, Layout::kPanelPhotoBottom, values);
    if (!leaving && frameOnSlot && photoFrame) photoFrame->Draw();
  }

  SUserContent& store = GetUserContent();
  // A lead made from a player's story uses that story's one small picture for all its photos; an
  // index below 0 means the lead has none.
  SSprite* ownThumb = lead->userStoryIndex >= 0 ? store.SmallPhoto(lead->userStoryIndex) : nullptr;
  for (int k = 0; k < kPhotoSlots && k < photoCount; ++k) {
    SPhoto* photo = lead->photos[k].get();
    if (!photo) continue;
    if (ownThumb) {
      // The same sprite serves every slot, so it has to be drawn right after each move, before the
      // next slot moves it again.
      ownThumb->x = Layout::kThumbX[k];
      ownThumb->y = Layout::kThumbY[k];
      ownThumb->Draw();
    } else {
      photo->PlaceSprites(Layout::kThumbX[k], Layout::kThumbY[k]);
      photo->DrawSmall();
    }
  }
  for (int k = 0; k < kPhotoSlots && k < photoCount; ++k) {
    const SPhoto* photo = lead->photos[k].get();
    if (!photo) continue;
    char hover[96];
    FormatPhotoFigures(*photo, hover, sizeof hover);
    ShowTooltip(Layout::kPhotoSlot[k], -12, hover);
  }

  if (!leaving && WasRectClicked(0, &kDetailsButton.rect, false, kDetailsButton.sound)) {
    // The lead is remembered before leaving, so that the next Start can return to its page and
    // row.
    gInvestigationLastLead = lead;
    gInvestigationLastGame = GetGame()->serial;
    const auto at = std::find(company->leads.begin(), company->leads.end(), lead);
    // The details screen is given a position in the list, so the pointer is turned into an index
    // first, and a lead no longer in the list opens nothing.
    if (at != company->leads.end()) GoTo(SDestination::LeadDetails, static_cast<int>(at - company->leads.begin()));
  }
}

// Draws the leads of the current page and takes clicks on them. It runs after RunLeadPanel, so a
// lead clicked here appears in the panel from the next frame.
void SInvestigationScreen::RunLeadRows() {
  for (int r = 0; r < kLeadRows; ++r) {
    // Read the list again for every row: a discard in an earlier row shortens it.
    const auto& leads = company->leads;
    const size_t index = static_cast<size_t>(leadPage) * kLeadRows + r;
    if (index >= leads.size()) break;
    SLead* lead = leads[index];
    if (!lead) continue;
    const int y = Layout::LeadY(r);
    // The headline is broken into lines for the row's width before drawing, and the wrapped copy
    // stays alive through the call that reads its characters.
    const std::string headline = WrapTextToWidth(lead->GetHeadline(), Layout::LeadHeadline(r), 0);
    DrawTextInRect(headline.c_str(), Layout::LeadHeadline(r), DT_WORDBREAK | DT_WORD_ELLIPSIS | DT_VCENTER, 2, 0,
                   kTransparentBackground);
    const int photoCount = static_cast<int>(lead->photos.size());
    DrawFigure(photoCount, Layout::LeadPhotoCount(r));
    // The icon appears from four photos on, while the figure beside it shows the true count.
    if (photoCount >= 4 && !leaving) sprites.Draw(kMaxPhotos + r);
    const SLeadFigures figures = LeadCardFigures(*lead);
    DrawFigure(figures.a, SRect{636, y + 5, 652, y + 19});
    DrawFigure(figures.b, SRect{653, y + 5, 669, y + 19});
    DrawFigure(figures.c, SRect{670, y + 5, 686, y + 19});
    DrawFigure(figures.d, SRect{687, y + 5, 704, y + 19});
    DrawFigure(figures.truth, SRect{706, y + 5, 732, y + 19});
    if (!leaving) sprites.Draw(kLeadDifficulty + r);
    ShowTooltip(difficultyHover[r], 0, LeadDifficultyWord(lead->startDifficulty));
    if (!leaving) {
      if (lead->reporterAssigned || lead->photographerAssigned) sprites.Draw(kLeadStaff + r);
      // A fading lead has neither a status picture nor a status tooltip; the same test guards the
      // tooltip below.
      if (lead->state != kLeadFading) sprites.Draw(kLeadStatus + r);
    }
    const SRect row = Layout::LeadRow(r);
    if (WasRectClicked(0, &row, false, kSfxSwitch)) {
      selectedLead = lead;
      // The row is stored along with the lead because PlaceSelectionMarker finds the marker's
      // height from the row alone.
      selectedRow = r;
      selectedPhoto = lead->SelectedPhoto();
      PlaceSelectionMarker();
    }
    if (lead->state != kLeadFading) ShowTooltip(statusHover[r], 0, LeadStatusText(lead->state));

    if (!leaving && WasRectClicked(0, &kDiscardButton.rect, false, kDiscardButton.sound) && selectedLead) {
      if (GetOptions()->switches[kSwitchDiscardLead] == 1)
        OpenBox(kDiscardBox);
      else
        DiscardLead();
    }
  }
}
