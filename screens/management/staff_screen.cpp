// The staff screen: tabs, sorting, pages, the row lines and the selected person's details.
#include "screens/management/staff_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/input.h"
#include "engine/options.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/company.h"
#include "model/game.h"
#include "model/lead.h"
#include "model/staff_member.h"
#include "model/staffing.h"
#include "model/tutorial.h"
#include "screens/management/texts.h"

// Runs the staff screen frame by frame: Start fills the sprite slots, Run draws and tests clicks
// in a fixed order, and End releases the sprites. Clicks on tabs, sort buttons, page arrows and
// rows change the shared tab, page, row and selected person, then refresh the pictures that depend
// on them. Lists are the model's own vectors, sorted in place, so the selected pointer is looked
// up in the current list before it is used. Details and the hire or fire click come after the
// rows, and the boxes they open are handled later in the same frame.
int gStaffTab = SStaffScreen::kApplicantsTab;

namespace {

// Indexed by tab value, as are the backgrounds and name highlights below, so all three must keep
// the order of STab.
constexpr SScreenId kStaffScreenIds[3] = {kScreenStaffReporters, kScreenStaffPhotographers, kScreenStaffApplicants};
// Hire on the applicants tab, fire on the others: one rectangle, two rollovers.
constexpr SButton kHireFireButtons[2] = {
    {SStaffScreen::Layout::kHireFire, "staff hire button roll", 678, 484, kSfxSwitch},
    {SStaffScreen::Layout::kHireFire, "staff fire button roll", 678, 484, kSfxSwitch},
};
constexpr const char* kBackgrounds[3] = {RV_BITMAP("staff--reporter"), RV_BITMAP("staff--photographer"),
                                         RV_BITMAP("staff--applicants")};
constexpr const char* kNameHighlights[3] = {RV_BITMAP("staff sort - reporters sel"),
                                            RV_BITMAP("staff sort - photographers sel"),
                                            RV_BITMAP("staff sort - applicants sel")};

// Sort buttons in test order and the key flag each sets (the flags are stored in another order).
struct SSortButton {
  // The model's sort key, which is not the button's index; SortBy passes it to SetStaffSortKey.
  int key;
  const char* highlight;  // null: the tab's name highlight
  int x, y;
};
// Run uses one index for this table, Layout::kSortButtons and the tooltips, so a new or moved
// button must change in all three.
constexpr SSortButton kSortButtons[8] = {
    {kStaffSortName, nullptr, 44, 36},
    {kStaffSortAssigned, RV_BITMAP("sort - staff busy sel"), 204, 39},
    {kStaffSortPay, RV_BITMAP("sort - staff cost sel"), 248, 39},
    {kStaffSortSkillA, RV_BITMAP("sort - A sel"), 292, 39},
    {kStaffSortSkillB, RV_BITMAP("sort - B sel"), 309, 39},
    {kStaffSortSkillC, RV_BITMAP("sort - C sel"), 326, 39},
    {kStaffSortSkillD, RV_BITMAP("sort - D sel"), 343, 39},
    {kStaffSortMainSkill, RV_BITMAP("sort - staff SKL sel"), 362, 39},
};
// An index into kSortButtons, not a sort key; it must follow the pay entry if the table is
// reordered.
constexpr int kPayButton = 2;

// Matches the whole value rather than testing single bits: 4 gives the jet text, but a combination
// such as 3 gives null, and DrawDetails then draws no prerequisite line.
const char* PrerequisiteText(uint32_t bits) {
  switch (bits) {
    case 0: return staff_texts::kNoPrerequisites;
    case 1: return staff_texts::kNeedsSuv;
    case 2: return staff_texts::kNeedsHelicopter;
    case 4: return staff_texts::kNeedsJet;
    case 8: return staff_texts::kNeedsMotorcycle;
    case 16: return staff_texts::kNeedsSportsCar;
    default: return nullptr;
  }
}

// Whole dollars of a pay that a saved game may hold as anything.
int WholeDollars(float value) {
  // The clamp keeps the value inside int, since converting an out-of-range double is undefined.
  // The cast drops the fraction: 499.9 becomes 499.
  return std::isfinite(value) ? int(std::clamp(double(value), -2e9, 2e9)) : 0;
}

// An empty list still counts as one page, and testing for zero first keeps the unsigned count - 1
// from wrapping. With seven rows, 7 entries give 6 / 7 + 1 = 1 page and 8 give 7 / 7 + 1 = 2.
int PageCount(size_t count) { return count == 0 ? 1 : int((count - 1) / SStaffScreen::kRows) + 1; }

}  // namespace

// Sets the sort key before sorting, because SortStaff is given only a list and a direction. The
// lists start in descending pay order, and the direction is left at ascending for the first sort
// click. No sprite is touched here, as the slots are added in Start.
SStaffScreen::SStaffScreen() {
  screenId = kScreenStaffApplicants;
  SetStaffSortKey(kStaffSortPay);
  SGame* game = GetGame();
  if (game->player) {
    SortStaff(game->player->reporters, false);
    SortStaff(game->player->photographers, false);
  }
  SortStaff(game->applicants, false);
  selected_ = game->applicants.empty() ? nullptr : game->applicants.front();
  sortAscending_ = 1;
  page_ = 0;
  selectedRow_ = 0;
  gStaffTab = kApplicantsTab;
  sortButton_ = kPayButton;
}

// Returns the vector itself, so sorting through it reorders the model's list. Only the two staff
// tabs need a player; the applicants belong to the game.
std::vector<SStaffMember*>* SStaffScreen::CurrentList() const {
  SGame* game = GetGame();
  if (gStaffTab == kApplicantsTab) return &game->applicants;
  if (!game->player) return nullptr;
  return gStaffTab == kReportersTab ? &game->player->reporters : &game->player->photographers;
}

// Compares pointers without reading through selected_, so a person who has left the list, or
// belongs to another tab, simply yields null.
SStaffMember* SStaffScreen::Selected() const {
  const std::vector<SStaffMember*>* list = CurrentList();
  if (!selected_ || !list || std::find(list->begin(), list->end(), selected_) == list->end()) return nullptr;
  return selected_;
}

void SStaffScreen::Start() {
  SScreen::Start();
  // The tab is a global that indexes several three-entry tables, so it is brought into range
  // before its first use here.
  if (gStaffTab < kReportersTab || gStaffTab > kApplicantsTab) gStaffTab = kApplicantsTab;
  sprites.Add(kBackgrounds[gStaffTab], 0, 0);
  // Empty pictures hold the places of the sort highlight and the portrait, because slots are
  // addressed by their position in SPicture. The Replace calls at the end of Start fill them.
  sprites.Add(nullptr, 0, 0);
  sprites.Add(nullptr, Layout::kPortraitX, Layout::kPortraitY);
  sprites.Add("selected-staff", 55, 61);
  AddButtonRollovers(sprites, kHireFireButtons);
  // Three groups of seven slots: portraits, then roles, then busy icons, matching
  // kFirstRowPortrait, kFirstRowRole and kFirstRowBusy.
  for (int j = 0; j < 3 * kRows; ++j) sprites.Add(nullptr, 0, 0);
  ReplaceSortHighlight(sortButton_);
  ReplacePortrait();
  MoveMarker();
  RebuildRows();
}

// The name button has no highlight of its own; its picture depends on the current tab.
void SStaffScreen::ReplaceSortHighlight(int button) {
  const SSortButton& row = kSortButtons[button];
  sprites.Replace(kSortHighlight, row.highlight ? row.highlight : kNameHighlights[gStaffTab], row.x, row.y);
}

// With nobody selected the old picture stays in its slot, and portraitShown_ is what keeps
// DrawDetails from drawing it.
void SStaffScreen::ReplacePortrait() {
  SStaffMember* person = Selected();
  portraitShown_ = person != nullptr;
  if (person) sprites.Replace(kPortrait, person->portrait, Layout::kPortraitX, Layout::kPortraitY);
}

void SStaffScreen::MoveMarker() {
  SSprite* marker = sprites.At(kMarker);
  if (!marker) return;
  marker->x = 55;
  // Row 3 puts the marker at 61 + 59 * 3 = 238.
  marker->y = 61 + kRowPitch * selectedRow_;
}

// Clears only the flags; the sprites keep their last pictures but DrawRows skips them.
void SStaffScreen::ReleaseRowPictures() {
  for (int j = 0; j < kRows; ++j) rowRoleShown_[j] = rowBusyShown_[j] = false;
}

// Fills the slots from the current page: page 1, row 2 is entry 1 * 7 + 2 = 9. Rows past the end
// are skipped with their flags untouched, so callers that change the tab, page or list length call
// ReleaseRowPictures first.
void SStaffScreen::RebuildRows() {
  const std::vector<SStaffMember*>* list = CurrentList();
  if (!list) return;
  for (int j = 0; j < kRows; ++j) {
    const size_t index = size_t(page_) * kRows + size_t(j);
    if (index >= list->size() || !(*list)[index]) continue;
    const SStaffMember& member = *(*list)[index];
    sprites.Replace(kFirstRowPortrait + j, member.smallPortrait, 57, 64 + kRowPitch * j);
    rowRoleShown_[j] = member.busyIcon != nullptr;
    if (member.busyIcon) sprites.Replace(kFirstRowRole + j, member.busyIcon, 110, 86 + kRowPitch * j);
    rowBusyShown_[j] = gStaffTab != kApplicantsTab;
    if (rowBusyShown_[j])
      sprites.Replace(kFirstRowBusy + j, member.assigned ? "staff busy icon" : "staff not busy icon", 216,
                      64 + kRowPitch * j);
  }
}

// A row past the end, as on an empty tab, clears the selection but still moves the marker's row.
void SStaffScreen::SelectEntry(int row) {
  const std::vector<SStaffMember*>* list = CurrentList();
  const size_t index = size_t(page_) * kRows + size_t(row);
  selectedRow_ = row;
  selected_ = list && index < list->size() ? (*list)[index] : nullptr;
  ReplacePortrait();
  MoveMarker();
}

// The tab is stored first because the calls below find their list and pictures through it. The new
// list is shown in the order it already has; it is not sorted again here.
void SStaffScreen::SelectTab(int tab) {
  gStaffTab = tab;
  screenId = kStaffScreenIds[tab];
  sprites.Replace(kBackground, kBackgrounds[tab], 0, 0);
  // Only the name highlight differs between tabs, so other sort highlights can stay.
  if (kSortButtons[sortButton_].key == kStaffSortName) ReplaceSortHighlight(sortButton_);
  page_ = 0;
  SelectEntry(0);
  ReleaseRowPictures();
  RebuildRows();
}

// Sorts only the current tab's list. The direction flips on each click whichever button it is,
// even with an empty list: after opening, a click on name sorts ascending and a following click on
// pay sorts descending.
void SStaffScreen::SortBy(int button) {
  sortButton_ = button;
  ReplaceSortHighlight(button);
  const int key = kSortButtons[button].key;
  SetStaffSortKey(key);
  if (key == kStaffSortPay) ReportTutorialAction(tutorial_actions::kSortStaffByPay);
  if (key == kStaffSortMainSkill) ReportTutorialAction(tutorial_actions::kSortStaffBySkill);
  std::vector<SStaffMember*>* list = CurrentList();
  const bool any = list && !list->empty();
  if (any) SortStaff(*list, sortAscending_ != 0);
  sortAscending_ = sortAscending_ ? 0 : 1;
  // Selects the top row of the page being shown, since page_ does not change.
  if (any) SelectEntry(0);
  MoveMarker();
  RebuildRows();
  ReplacePortrait();
}

// Does no range check itself; Run tests the page limits before calling.
void SStaffScreen::ChangePage(int delta) {
  page_ += delta;
  SelectEntry(0);
  ReleaseRowPictures();
  RebuildRows();
}

// Call it after the model has removed the entry, because the count is read from the shortened
// list. A negative index means nobody is left to select.
void SStaffScreen::SelectAfterRemoval() {
  const std::vector<SStaffMember*>* list = CurrentList();
  const int count = list ? int(list->size()) : 0;
  const int index = NextSelectionAfterRemoval(count, page_, selectedRow_);
  selected_ = index >= 0 ? (*list)[size_t(index)] : nullptr;
  ReplacePortrait();
  MoveMarker();
  ReleaseRowPictures();
  RebuildRows();
}

void SStaffScreen::Run(double dt) {
  SScreen::Run(dt);
  if (leaving || HasEnded()) return;
  sprites.Draw(kBackground);
  sprites.Draw(kSortHighlight);

  // Tabs: applicants, photographers, reporters.
  for (int tab : {kApplicantsTab, kPhotographersTab, kReportersTab})
    if (WasRectClicked(0, &Layout::kTabs[tab], false, kSfxSwitch)) SelectTab(tab);

  for (int k = 0; k < 8; ++k) {
    ShowTooltip(Layout::kSortButtons[k], 0, staff_texts::kSortTooltips[k]);
    if (WasRectClicked(0, &Layout::kSortButtons[k], false, kSfxPaperRustle)) SortBy(k);
  }

  // Fetched after the tab and sort clicks, as a tab click changes which list is current.
  const std::vector<SStaffMember*>* list = CurrentList();
  const int count = list ? int(list->size()) : 0;
  char pageText[48];
  std::snprintf(pageText, sizeof pageText, staff_texts::kPageFormat, page_ + 1, PageCount(size_t(count)));
  DrawTextInRect(pageText, DrawRectOf(Layout::kPageText), DT_CENTER | DT_VCENTER | DT_SINGLELINE, 1, kTextWhite,
                 kTransparentBackground);
  // The last page index is (count - 1) / 7, so 8 entries allow a move from page 0 to page 1 and 7
  // entries do not.
  if (WasRectClicked(0, &Layout::kNextPage, false, kSfxTurnPage) && count > 0 && page_ < (count - 1) / kRows)
    ChangePage(1);
  if (WasRectClicked(0, &Layout::kPreviousPage, false, kSfxTurnPage) && page_ > 0) ChangePage(-1);

  const int hireOrFire = gStaffTab == kApplicantsTab ? 0 : 1;
  DrawButtonRollover(kHireFireButtons[hireOrFire], sprites, kHireRoll + hireOrFire);

  DrawRows();
  DrawDetails();
  if (leaving) return;

  DrawHudRollovers();
  DrawHudStatus();
  if (WasRectClicked(0, &closeRect, false, kSfxSwitch)) {
    GoTo(SDestination::Office);
    End();
    return;
  }

  // Handled after the rows and details so that the box is drawn over them, and a question opened
  // by this frame's click is handled at once.
  if (box.IsOpen(kFireBox)) HandleConfirmFireDialog();
  if (box.IsOpen(kStaffLimitBox)) HandleStaffLimitNotice();
  RunHudBoxes();

  SGame* game = GetGame();
  // Counted after the boxes, so a firing just confirmed is already reflected.
  const int staff = game->player ? StaffCount(*game->player) : 0;
  const int limit = game->player ? StaffLimit(game->player->sizeLevel) : 0;
  constexpr uint32_t kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  DrawIntInRect(staff, DrawRectOf(Layout::kStaffCount), kCentred, 0, 1, kTextWhite, kTransparentBackground);
  DrawIntInRect(limit, DrawRectOf(Layout::kStaffLimit), kCentred, 0, 1, kTextWhite, kTransparentBackground);

  HandleHudInput();
  // The HUD input may have started leaving; the second test keeps End from running twice.
  if (leaving && !HasEnded()) End();
}

void SStaffScreen::DrawRows() {
  const std::vector<SStaffMember*>* list = CurrentList();
  if (!list || list->empty()) return;
  // Drawn before the row pictures so they lie over it. A click in the loop below moves it for the
  // next frame.
  if (Selected()) sprites.Draw(kMarker);
  constexpr uint32_t kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  for (int j = 0; j < kRows; ++j) {
    // The list may have changed under a click above (a hire or fire); read it afresh each row.
    const size_t index = size_t(page_) * kRows + size_t(j);
    if (index >= list->size()) break;
    SStaffMember* member = (*list)[index];
    if (!member) continue;
    const SRect area = Layout::RowArea(j);
    if (WasRectClicked(0, &area, false, kSfxSwitch)) {
      selectedRow_ = j;
      selected_ = member;
      ReplacePortrait();
      MoveMarker();
    }
    sprites.Draw(kFirstRowPortrait + j);
    if (rowRoleShown_[j]) sprites.Draw(kFirstRowRole + j);
    if (gStaffTab != kApplicantsTab && rowBusyShown_[j]) sprites.Draw(kFirstRowBusy + j);
    // A name from a saved game can be any length: it is cut to its cell.
    DrawTextInRect(member->name.c_str(), DrawRectOf(Layout::OnRow(Layout::kRowName, j)),
                   DT_LEFT | DT_SINGLELINE | DT_WORD_ELLIPSIS | DT_NOPREFIX, 1, 0, kTransparentBackground);
    // Rounds to the nearest dollar, unlike the details panel: a pay of 499.6 shows as 500 here and
    // 499 there.
    DrawIntInRect(int(std::lround(std::isfinite(member->pay) ? std::clamp(double(member->pay), -2e9, 2e9) : 0.0)),
                  DrawRectOf(Layout::OnRow(Layout::kRowPay, j)), kCentred, 0, 1, 0, kTransparentBackground);
    // Same order as the rectangles in Layout::kRowSkills, which share the index s.
    const int32_t skills[5] = {member->GetSkillA(), member->GetSkillB(), member->GetSkillC(), member->GetSkillD(),
                               member->GetMainSkill()};
    for (int s = 0; s < 5; ++s)
      DrawIntFitted(skills[s], DrawRectOf(Layout::OnRow(Layout::kRowSkills[s], j)), kCentred, 1, 2, 0,
                    kTransparentBackground);
  }
}

// Also handles the hire and fire button, so with nobody selected that button does nothing.
void SStaffScreen::DrawDetails() {
  SStaffMember* person = Selected();
  if (!person) return;
  // The pay cut to whole dollars.
  DrawIntInRect(WholeDollars(person->pay), DrawRectOf(Layout::kSelectedPay), DT_LEFT | DT_SINGLELINE, 0, 1, 0, kTransparentBackground);
  DrawTextInRect(person->name.c_str(), DrawRectOf(Layout::kSelectedName),
                 DT_CENTER | DT_SINGLELINE | DT_WORD_ELLIPSIS | DT_NOPREFIX, 1, 0, kTransparentBackground);
  const char* lead = person->lead ? person->lead->GetHeadline() : staff_texts::kNoLead;
  DrawTextInRect(lead ? lead : "", DrawRectOf(Layout::kSelectedLead), DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX, 1, 0,
                 kTransparentBackground);
  if (const char* prerequisite = PrerequisiteText(person->requiredItems))
    DrawTextInRect(prerequisite, DrawRectOf(Layout::kPrerequisite),
                   person->requiredItems == 0 ? DT_SINGLELINE : DT_WORDBREAK, 1, 0, kTransparentBackground);

  // Hiring acts at once; firing asks first only when the confirm switch is 1. Either action can
  // remove the person from the list, so person must not be used below this point.
  if (ButtonClicked(kHireFireButtons[gStaffTab == kApplicantsTab ? 0 : 1])) {
    if (gStaffTab == kApplicantsTab) {
      HireApplicant();
    } else if (GetOptions()->switches[kSwitchConfirmFire] == 1) {
      box.OpenQuestion(kFireBox, RV_BITMAP("db confirm fire"), kSwitchConfirmFire);
    } else {
      FireStaff();
    }
  }
  // Looks the selection up again because the click above may have changed or emptied it.
  if (portraitShown_ && Selected()) sprites.Draw(kPortrait);
}

void SStaffScreen::End() {
  sprites.ReleaseAll();
  SScreen::End();
}
