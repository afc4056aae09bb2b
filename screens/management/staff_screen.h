// The staff screen: the paper's reporters and photographers and the applicants, sorted and paged, with the
// selected person's details, and the hire and fire button with its confirmation box and staff-limit notice.
#pragma once
#include <cstdint>
#include <vector>

#include "screens/newsroom/screen.h"

class SStaffMember;
struct SSprite;

// The tab the staff screen shows: 0 reporters, 1 photographers, 2 applicants (kept until the next visit).
extern int gStaffTab;

class SStaffScreen : public SHudScreen {
 public:
  enum STab { kReportersTab = 0, kPhotographersTab = 1, kApplicantsTab = 2 };
  static constexpr int kRows = 7;
  static constexpr int kRowPitch = 59;

  struct Layout {
    // By tab value (reporters, photographers, applicants).
    static constexpr SRect kTabs[3] = {{19, 60, 46, 179}, {19, 180, 46, 296}, {19, 297, 46, 432}};
    static constexpr SRect kPreviousPage{58, 483, 79, 502};
    static constexpr SRect kNextPage{169, 483, 190, 502};
    static constexpr SRect kPageText{79, 485, 168, 501};
    static constexpr SRect kStaffLimit{260, 485, 275, 498};
    static constexpr SRect kStaffCount{361, 485, 376, 498};
    static constexpr SRect kHireFire{681, 486, 760, 504};
    static constexpr SRect kSelectedName{486, 319, 685, 339};
    static constexpr SRect kSelectedLead{555, 380, 753, 398};
    static constexpr SRect kPrerequisite{555, 416, 753, 448};
    static constexpr SRect kSelectedPay{555, 452, 753, 466};
    // Sort buttons in the order they are tested: name, assigned, pay, A, B, C, D, main skill.
    static constexpr SRect kSortButtons[8] = {{34, 40, 204, 55},  {205, 40, 245, 55}, {249, 40, 289, 55},
                                              {293, 40, 309, 55}, {309, 40, 326, 55}, {327, 40, 343, 55},
                                              {343, 40, 359, 55}, {363, 40, 387, 55}};
    // The columns of a row line, on row 0; row j adds kRowPitch * j.
    static constexpr SRect kRowArea{57, 66, 215, 125};
    static constexpr SRect kRowName{112, 66, 215, 82};
    static constexpr SRect kRowPay{249, 64, 289, 79};
    static constexpr SRect kRowSkills[5] = {
        {293, 64, 309, 79}, {309, 64, 326, 79}, {327, 64, 343, 79}, {344, 64, 359, 79}, {363, 64, 387, 79}};
    static constexpr int kPortraitX = 486, kPortraitY = 112;

    static constexpr SRect OnRow(const SRect& rect, int row) {
      return SRect{rect.left, rect.top + kRowPitch * row, rect.right, rect.bottom + kRowPitch * row};
    }
    static constexpr SRect RowArea(int row) { return OnRow(kRowArea, row); }
  };

  SStaffScreen();

  void Start() override;
  void Run(double dt) override;
  void End() override;

  // The row pictures of the current tab and page.
  void RebuildRows();
  void HireApplicant();
  void FireStaff();
  void HandleConfirmFireDialog();
  void HandleStaffLimitNotice();

  // The list of the current tab (the model's own), or null without a game.
  std::vector<SStaffMember*>* CurrentList() const;
  // The selected person while it is still in the current list, else null.
  SStaffMember* Selected() const;
  int Page() const { return page_; }
  int SelectedRow() const { return selectedRow_; }
  // The tags of the screen's box: the fire question and the staff-limit notice.
  enum SBoxTag { kFireBox, kStaffLimitBox };
  bool ConfirmFireOpen() const { return box.IsOpen(kFireBox); }
  bool StaffLimitNoticeOpen() const { return box.IsOpen(kStaffLimitBox); }
  // The sort direction the next sort click uses (true: ascending).
  bool NextSortAscending() const { return sortAscending_ != 0; }

 private:
  void SelectTab(int tab);
  void SortBy(int button);
  void ChangePage(int delta);
  // The selection after the current list lost an entry, with the portrait and marker following it.
  void SelectAfterRemoval();
  void SelectEntry(int row);
  void ReplacePortrait();
  void MoveMarker();
  void ReplaceSortHighlight(int button);
  void DrawRows();
  void DrawDetails();
  void ReleaseRowPictures();

  // The slots of the sprite set, in the order they are added in Start. A row's pictures and the portrait
  // keep their last picture while nothing is shown in their place.
  enum SPicture : size_t {
    kBackground,
    kSortHighlight,
    kPortrait,
    kMarker,
    kHireRoll,
    kFireRoll,
    kFirstRowPortrait,
    kFirstRowRole = kFirstRowPortrait + kRows,
    kFirstRowBusy = kFirstRowRole + kRows,
  };

  int selectedRow_ = 0;
  bool portraitShown_ = false;
  bool rowRoleShown_[kRows] = {};
  bool rowBusyShown_[kRows] = {};
  SStaffMember* selected_ = nullptr;
  int page_ = 0;
  uint8_t sortAscending_ = 1;
  int sortButton_ = 2;
};
