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

int gStaffTab = SStaffScreen::kApplicantsTab;

namespace {

constexpr int kStaffScreenIds[3] = {3, 2, 4};
constexpr const char* kBackgrounds[3] = {RV_BITMAP("staff--reporter"), RV_BITMAP("staff--photographer"),
                                         RV_BITMAP("staff--applicants")};
constexpr const char* kNameHighlights[3] = {RV_BITMAP("staff sort - reporters sel"),
                                            RV_BITMAP("staff sort - photographers sel"),
                                            RV_BITMAP("staff sort - applicants sel")};

// Sort buttons in test order and the key flag each sets (the flags are stored in another order).
struct SSortButton {
  int key;
  const char* highlight;  // null: the tab's name highlight
  int x, y;
};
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
constexpr int kPayButton = 2;

// Every portrait name the model gives its members, for the check that the bundles hold them.
[[maybe_unused]] constexpr const char* kPortraitNames[] = {
    RV_BITMAP("male reporter 1"), RV_BITMAP("male reporter 2"), RV_BITMAP("male reporter 3"),
    RV_BITMAP("male reporter 4"), RV_BITMAP("male reporter 5"), RV_BITMAP("male reporter 6"),
    RV_BITMAP("male reporter 7"), RV_BITMAP("male reporter 8"), RV_BITMAP("male reporter 9"),
    RV_BITMAP("male reporter 10"), RV_BITMAP("male reporter 11"), RV_BITMAP("male reporter 12"),
    RV_BITMAP("fem reporter 1"), RV_BITMAP("fem reporter 2"), RV_BITMAP("fem reporter 3"),
    RV_BITMAP("fem reporter 4"), RV_BITMAP("fem reporter 5"), RV_BITMAP("fem reporter 6"),
    RV_BITMAP("fem reporter 7"), RV_BITMAP("fem reporter 8"), RV_BITMAP("fem reporter 9"),
    RV_BITMAP("fem reporter 10"), RV_BITMAP("fem reporter 11"), RV_BITMAP("fem reporter 12"),
    RV_BITMAP("fem reporter 13"), RV_BITMAP("fem reporter 14"), RV_BITMAP("male photographer 1"),
    RV_BITMAP("male photographer 2"), RV_BITMAP("male photographer 3"), RV_BITMAP("male photographer 4"),
    RV_BITMAP("male photographer 5"), RV_BITMAP("male photographer 6"), RV_BITMAP("male photographer 7"),
    RV_BITMAP("male photographer 8"), RV_BITMAP("male photographer 9"), RV_BITMAP("male photographer 10"),
    RV_BITMAP("fem photographer 1"), RV_BITMAP("fem photographer 2"), RV_BITMAP("fem photographer 3"),
    RV_BITMAP("fem photographer 4"), RV_BITMAP("fem photographer 5"), RV_BITMAP("fem photographer 6"),
    RV_BITMAP("fem photographer 7"), RV_BITMAP("fem photographer 8"), RV_BITMAP("fem photographer 9"),
    RV_BITMAP("fem photographer 10"), RV_BITMAP("reporter assigned"), RV_BITMAP("photographer assigned"),
};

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
  return std::isfinite(value) ? int(std::clamp(double(value), -2e9, 2e9)) : 0;
}

int PageCount(size_t count) { return count == 0 ? 1 : int((count - 1) / SStaffScreen::kRows) + 1; }

}  // namespace

SStaffScreen::SStaffScreen() {
  screenId = 4;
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

std::vector<SStaffMember*>* SStaffScreen::CurrentList() const {
  SGame* game = GetGame();
  if (gStaffTab == kApplicantsTab) return &game->applicants;
  if (!game->player) return nullptr;
  return gStaffTab == kReportersTab ? &game->player->reporters : &game->player->photographers;
}

SStaffMember* SStaffScreen::Selected() const {
  const std::vector<SStaffMember*>* list = CurrentList();
  if (!selected_ || !list || std::find(list->begin(), list->end(), selected_) == list->end()) return nullptr;
  return selected_;
}

void SStaffScreen::Start() {
  SScreen::Start();
  if (gStaffTab < kReportersTab || gStaffTab > kApplicantsTab) gStaffTab = kApplicantsTab;
  background = ReplaceSprite(background, kBackgrounds[gStaffTab], 0, 0);
  box.checkSprite = ReplaceSprite(box.checkSprite, "db check", 269, 267);
  okRoll_ = ReplaceSprite(okRoll_, "db ok 1 button roll", 464, 267);
  yesRoll_ = ReplaceSprite(yesRoll_, "db yes button roll", 391, 267);
  noRoll_ = ReplaceSprite(noRoll_, "db no button roll", 464, 267);
  marker_ = ReplaceSprite(marker_, "selected-staff", 55, 61);
  ReplaceSortHighlight(sortButton_);
  hireRoll_ = ReplaceSprite(hireRoll_, "staff hire button roll", 678, 484);
  fireRoll_ = ReplaceSprite(fireRoll_, "staff fire button roll", 678, 484);
  ReplacePortrait();
  MoveMarker();
  RebuildRows();
}

void SStaffScreen::ReplaceSortHighlight(int button) {
  const SSortButton& row = kSortButtons[button];
  sortHighlight_ = ReplaceSprite(sortHighlight_, row.highlight ? row.highlight : kNameHighlights[gStaffTab], row.x,
                                 row.y);
}

void SStaffScreen::ReplacePortrait() {
  SStaffMember* person = Selected();
  if (person) {
    portrait_ = ReplaceSprite(portrait_, person->portrait, Layout::kPortraitX, Layout::kPortraitY);
  } else {
    FreeSprite(portrait_);
  }
}

void SStaffScreen::MoveMarker() {
  if (!marker_) return;
  marker_->x = 55;
  marker_->y = 61 + kRowPitch * selectedRow_;
}

void SStaffScreen::ReleaseRowPictures() {
  for (int j = 0; j < kRows; ++j) {
    FreeSprite(rowBusy_[j]);
    FreeSprite(rowRole_[j]);
    FreeSprite(rowPortrait_[j]);
  }
}

void SStaffScreen::RebuildRows() {
  const std::vector<SStaffMember*>* list = CurrentList();
  if (!list) return;
  for (int j = 0; j < kRows; ++j) {
    const size_t index = size_t(page_) * kRows + size_t(j);
    if (index >= list->size() || !(*list)[index]) continue;
    const SStaffMember& member = *(*list)[index];
    // The new picture is taken before the old one is given back, so a picture shown on both stays loaded.
    SSprite* small = CreateSprite(member.smallPortrait, 57, 64 + kRowPitch * j);
    FreeSprite(rowPortrait_[j]);
    rowPortrait_[j] = small;
    SSprite* role = member.busyIcon ? CreateSprite(member.busyIcon, 110, 86 + kRowPitch * j) : nullptr;
    FreeSprite(rowRole_[j]);
    rowRole_[j] = role;
    if (gStaffTab != kApplicantsTab) {
      SSprite* busy = CreateSprite(member.assigned ? "staff busy icon" : "staff not busy icon", 216, 64 + kRowPitch * j);
      FreeSprite(rowBusy_[j]);
      rowBusy_[j] = busy;
    } else {
      FreeSprite(rowBusy_[j]);
    }
  }
}

void SStaffScreen::SelectEntry(int row) {
  const std::vector<SStaffMember*>* list = CurrentList();
  const size_t index = size_t(page_) * kRows + size_t(row);
  selectedRow_ = row;
  selected_ = list && index < list->size() ? (*list)[index] : nullptr;
  ReplacePortrait();
  MoveMarker();
}

void SStaffScreen::SelectTab(int tab) {
  gStaffTab = tab;
  screenId = kStaffScreenIds[tab];
  background = ReplaceSprite(background, kBackgrounds[tab], 0, 0);
  if (kSortButtons[sortButton_].key == kStaffSortName) ReplaceSortHighlight(sortButton_);
  page_ = 0;
  SelectEntry(0);
  ReleaseRowPictures();
  RebuildRows();
}

void SStaffScreen::SortBy(int button) {
  sortButton_ = button;
  ReplaceSortHighlight(button);
  const int key = kSortButtons[button].key;
  SetStaffSortKey(key);
  if (key == kStaffSortPay) ReportTutorialAction(0, 12, 4);
  if (key == kStaffSortMainSkill) ReportTutorialAction(0, 12, 3);
  std::vector<SStaffMember*>* list = CurrentList();
  const bool any = list && !list->empty();
  if (any) SortStaff(*list, sortAscending_ != 0);
  sortAscending_ = sortAscending_ ? 0 : 1;
  if (any) SelectEntry(0);
  MoveMarker();
  RebuildRows();
  ReplacePortrait();
}

void SStaffScreen::ChangePage(int delta) {
  page_ += delta;
  SelectEntry(0);
  ReleaseRowPictures();
  RebuildRows();
}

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
  if (background) background->Draw();
  if (sortHighlight_) sortHighlight_->Draw();

  // Tabs: applicants, photographers, reporters.
  for (int tab : {kApplicantsTab, kPhotographersTab, kReportersTab})
    if (WasRectClicked(0, &Layout::kTabs[tab], false, kSfxSwitch)) SelectTab(tab);

  for (int k = 0; k < 8; ++k) {
    ShowTooltip(Layout::kSortButtons[k], 0, staff_texts::kSortTooltips[k]);
    if (WasRectClicked(0, &Layout::kSortButtons[k], false, kSfxPaperRustle)) SortBy(k);
  }

  const std::vector<SStaffMember*>* list = CurrentList();
  const int count = list ? int(list->size()) : 0;
  char pageText[48];
  std::snprintf(pageText, sizeof pageText, staff_texts::kPageFormat, page_ + 1, PageCount(size_t(count)));
  DrawTextInRect(pageText, DrawRectOf(Layout::kPageText), DT_CENTER | DT_VCENTER | DT_SINGLELINE, 1, kTextWhite,
                 kTransparentBackground);
  if (WasRectClicked(0, &Layout::kNextPage, false, kSfxTurnPage) && count > 0 && page_ < (count - 1) / kRows)
    ChangePage(1);
  if (WasRectClicked(0, &Layout::kPreviousPage, false, kSfxTurnPage) && page_ > 0) ChangePage(-1);

  if (gInputActive && !gModalCapture && IsMouseInRect(&Layout::kHireFire, false)) {
    SSprite* roll = gStaffTab == kApplicantsTab ? hireRoll_ : fireRoll_;
    if (roll) roll->Draw();
  }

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

  if (confirmFireOpen_) HandleConfirmFireDialog();
  if (staffLimitOpen_) HandleStaffLimitNotice();
  if (hud.endTurnBoxOpen) HandleEndTurnDialog();
  if (hud.unassignedBoxOpen) HandleUnassignedDialog();

  SGame* game = GetGame();
  const int staff = game->player ? StaffCount(*game->player) : 0;
  const int limit = game->player ? StaffLimit(game->player->sizeLevel) : 0;
  constexpr uint32_t kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  DrawIntInRect(staff, DrawRectOf(Layout::kStaffCount), kCentred, 0, 1, kTextWhite, kTransparentBackground);
  DrawIntInRect(limit, DrawRectOf(Layout::kStaffLimit), kCentred, 0, 1, kTextWhite, kTransparentBackground);

  HandleHudInput();
  if (leaving && !HasEnded()) End();
}

void SStaffScreen::DrawRows() {
  const std::vector<SStaffMember*>* list = CurrentList();
  if (!list || list->empty()) return;
  if (Selected() && marker_) marker_->Draw();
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
    if (rowPortrait_[j]) rowPortrait_[j]->Draw();
    if (rowRole_[j]) rowRole_[j]->Draw();
    if (gStaffTab != kApplicantsTab && rowBusy_[j]) rowBusy_[j]->Draw();
    // A name from a saved game can be any length: it is cut to its cell.
    DrawTextInRect(member->name.c_str(), DrawRectOf(Layout::OnRow(Layout::kRowName, j)),
                   DT_LEFT | DT_SINGLELINE | DT_WORD_ELLIPSIS | DT_NOPREFIX, 1, 0, kTransparentBackground);
    DrawIntInRect(int(std::lround(std::isfinite(member->pay) ? std::clamp(double(member->pay), -2e9, 2e9) : 0.0)),
                  DrawRectOf(Layout::OnRow(Layout::kRowPay, j)), kCentred, 0, 1, 0, kTransparentBackground);
    const int32_t skills[5] = {member->GetSkillA(), member->GetSkillB(), member->GetSkillC(), member->GetSkillD(),
                               member->GetMainSkill()};
    for (int s = 0; s < 5; ++s)
      DrawIntFitted(skills[s], DrawRectOf(Layout::OnRow(Layout::kRowSkills[s], j)), kCentred, 1, 2, 0,
                    kTransparentBackground);
  }
}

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

  if (WasRectClicked(0, &Layout::kHireFire, false, kSfxSwitch)) {
    if (gStaffTab == kApplicantsTab) {
      HireApplicant();
    } else if (GetOptions()->switches[kSwitchConfirmFire] == 1) {
      gModalCapture = 1;
      confirmFireOpen_ = 1;
      box.boxSprite = ReplaceSprite(box.boxSprite, "db confirm fire", 246, 196);
    } else {
      FireStaff();
    }
  }
  if (portrait_ && Selected()) portrait_->Draw();
}

void SStaffScreen::End() {
  FreeSprite(sortHighlight_);
  FreeSprite(portrait_);
  ReleaseRowPictures();
  FreeSprite(marker_);
  FreeSprite(okRoll_);
  FreeSprite(hireRoll_);
  FreeSprite(fireRoll_);
  FreeSprite(yesRoll_);
  FreeSprite(noRoll_);
  sprites.ReleaseAll();
  SScreen::End();
}
