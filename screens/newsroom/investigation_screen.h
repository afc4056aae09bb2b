// The investigation screen: every lead of the player's paper and its reporters or photographers, sorted and
// paged, with the panel of the selected lead, where the player puts staff to work on leads.
#pragma once
#include <cstdint>
#include <vector>

#include "screens/newsroom/screen.h"

class SCompany;
class SLead;
class SPhoto;
class SStaffMember;
struct SSprite;

// 0 the reporters tab, 1 the photographers tab; every visit opens on the reporters.
extern int32_t gInvestigationTab;
// The lead whose panel was shown last; only ever compared with the leads of the list, never followed.
extern const SLead* gInvestigationLastLead;
// The serial of the game that gInvestigationLastLead belongs to: a lead of an earlier game is never found.
extern uint32_t gInvestigationLastGame;

class SInvestigationScreen : public SHudScreen {
 public:
  static constexpr int kStaffRows = 7;
  static constexpr int kLeadRows = 11;
  static constexpr int kPhotoSlots = 4;
  static constexpr int kStaffHeaders = 8;
  static constexpr int kLeadHeaders = 10;
  static constexpr int kReportersScreenId = kScreenInvestigationReporters;
  static constexpr int kPhotographersScreenId = kScreenInvestigationPhotographers;

  struct Layout {
    static constexpr SRect kReportersTab{19, 60, 46, 186};
    static constexpr SRect kPhotographersTab{19, 188, 46, 314};
    static constexpr SRect kStaffPrev{58, 483, 79, 502};
    static constexpr SRect kStaffPageLabel{78, 485, 168, 504};
    static constexpr SRect kStaffNext{169, 483, 190, 502};
    static constexpr SRect kLeadPrev{416, 483, 437, 502};
    static constexpr SRect kLeadPageLabel{440, 485, 516, 504};
    static constexpr SRect kLeadNext{519, 483, 540, 502};
    static constexpr SRect kAuto{233, 486, 308, 504};
    static constexpr SRect kReset{309, 486, 390, 504};
    static constexpr SRect kDiscard{604, 486, 679, 504};
    static constexpr SRect kDetails{680, 486, 761, 504};
    static constexpr SRect kClose{506, 3, 523, 21};
    static constexpr SRect kDiscardYes{391, 270, 463, 288};
    static constexpr SRect kDiscardNo{464, 270, 541, 288};
    static constexpr SRect kPhotoSlot[kPhotoSlots] = {
        {625, 376, 684, 420}, {694, 376, 756, 420}, {625, 427, 687, 471}, {694, 427, 756, 471}};
    static constexpr int kThumbX[kPhotoSlots] = {632, 697, 632, 697};
    static constexpr int kThumbY[kPhotoSlots] = {377, 377, 427, 427};
    static constexpr int kFrameX[kPhotoSlots] = {630, 695, 630, 695};
    static constexpr int kFrameY[kPhotoSlots] = {375, 375, 425, 425};
    // Panel rows and the five columns A, B, C, D, last.
    static constexpr int kPanelPhotoTop = 397, kPanelPhotoBottom = 411;
    static constexpr int kPanelReporterTop = 437, kPanelReporterBottom = 451;
    static constexpr int kPanelPhotographerTop = 453, kPanelPhotographerBottom = 467;
    static constexpr int kPanelColumns[5][2] = {{510, 524}, {527, 541}, {544, 558}, {561, 575}, {578, 604}};

    static constexpr int StaffY(int k) { return 65 + 59 * k; }
    static constexpr int LeadY(int r) { return 65 + 27 * r; }
    static constexpr SRect StaffRow(int k) { return {55, StaffY(k), 389, StaffY(k) + 58}; }
    static constexpr SRect StaffButton(int k) { return {356, StaffY(k) + 22, 384, StaffY(k) + 50}; }
    static constexpr SRect StaffName(int k) { return {118, StaffY(k) + 4, 207, StaffY(k) + 23}; }
    static constexpr SRect StaffHeadline(int k) { return {118, StaffY(k) + 21, 347, StaffY(k) + 50}; }
    static constexpr SRect LeadRow(int r) { return {435, LeadY(r), 759, LeadY(r) + 26}; }
    static constexpr SRect LeadHeadline(int r) { return {435, LeadY(r), 578, LeadY(r) + 26}; }
    static constexpr SRect LeadStatusHover(int r) { return {412, LeadY(r) + 5, 434, LeadY(r) + 30}; }
    static constexpr SRect LeadDifficultyHover(int r) { return {734, LeadY(r) + 5, 761, LeadY(r) + 19}; }
    static constexpr SRect LeadPhotoCount(int r) { return {578, LeadY(r) + 5, 605, LeadY(r) + 19}; }
  };

  // One header button: its hit rectangle, its highlight picture and where that is drawn, and its key.
  struct Header {
    SRect rect;
    const char* mark;
    int markX;
    int markY;
    int key;
    const char* tooltip;
  };
  // Staff headers in the order name, assigned, A, B, C, D, main skill, pay; the name header's mark is the
  // tab's own picture.
  static const Header kStaffHeaders_[kStaffHeaders];
  // Lead headers from left to right.
  static const Header kLeadHeaders_[kLeadHeaders];

  SInvestigationScreen();

  void Start() override;
  void Run(double dt) override;
  void End() override;

  void RebuildStaffRows();
  void SetLeadRowIcons();
  void PlaceSelectionMarker();
  void DiscardLead();
  void ReassignStaff();

  // Display state the tests read.
  SLead* SelectedLead() const { return selectedLead; }
  int LeadPage() const { return leadPage; }
  int StaffPage() const { return staffPage; }
  int SelectedRow() const { return selectedRow; }
  bool SortAscending() const { return sortAscending != 0; }
  bool DiscardBoxOpen() const { return box.IsOpen(kDiscardBox); }
  bool ReassignBoxOpen() const { return box.IsOpen(kReassignBox); }

 private:
  std::vector<SStaffMember*>& TabStaff();
  int TabRole() const;
  bool ValidLead(const SLead* lead) const;
  void SelectFirstOfPage();
  // The panels of Run, in the order a frame runs them.
  void RunTabs();
  void RunPaging();
  void DrawPageLabels();
  void RunStaffRows();
  void RunStaffHeaders();
  void RunLeadHeaders();
  void RunLeadPanel();
  void RunLeadRows();
  void RunActionButtons();
  // The screen's pictures in its sprite set: the action buttons' rollovers, the fixed pictures, then the
  // pictures of each staff row and each lead row.
  enum Picture {
    kAutoRoll,
    kResetRoll,
    kDiscardRoll,
    kDetailsRoll,
    kPhotographerTab,
    kSelectionMarker,
    kPhotoFrame,
    kNoLeadPanel,
    kLeadSortMark,
    kStaffSortMark,
    kAssignButton,  // drawn on each row of a member without a lead
    kMaxPhotos,
    kStaffPortrait = kMaxPhotos + kLeadRows,
    kStaffButton = kStaffPortrait + kStaffRows,
    kStaffBusy = kStaffButton + kStaffRows,
    kLeadStatus = kStaffBusy + kStaffRows,
    kLeadStaff = kLeadStatus + kLeadRows,
    kLeadDifficulty = kLeadStaff + kLeadRows,
    kPictureCount = kLeadDifficulty + kLeadRows
  };
  // The screen's two questions, by their box tags.
  enum { kDiscardBox, kReassignBox };
  void OpenBox(int tag);
  void RunBox();
  void StaffButtonClicked(SStaffMember* member);
  // Remembers the selected lead for the next visit and disposes of the leads discarded here.
  void LetGoOfLeads();
  void DrawPanelFigures(int top, int bottom, const int values[5]);

  uint8_t sortAscending = 1;
  uint8_t photographerTabShown = 0;
  // Hover areas kept as members: the tooltip remembers the hovered one by address.
  SRect statusHover[kLeadRows] = {};
  SRect difficultyHover[kLeadRows] = {};
  SStaffMember* chosenPhotographer = nullptr;
  SStaffMember* chosenReporter = nullptr;
  SLead* selectedLead = nullptr;
  SPhoto* selectedPhoto = nullptr;
  int selectedPhotoIndex = 0;
  int selectedRow = 0;
  int staffPage = 0;
  int leadPage = 0;
  SCompany* company = nullptr;
  // Leads discarded during this visit: deleted when the screen ends, once nothing of the frame reads them.
  std::vector<SLead*> discarded;
};
