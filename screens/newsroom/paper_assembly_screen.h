// The paper assembly screen of the publishing step: the player's leads as a sortable list, the selected
// lead's panel with its photos, the current spread of the paper with its figures and cover price, and the
// Publish button with its confirmation.
#pragma once
#include <cstdint>

#include "screens/newsroom/screen.h"

class SCompany;
class SIssue;
class SLead;
class SPhoto;

// The lead last shown in the assembly panel (compared by identity only, never read); survives a visit to
// the lead details screen.
extern const SLead* gAssemblyLastLead;
extern const char* const gAssemblySortLabels[8];
// The price buttons' pressed pictures: the screen clock at the last click and whether it shows.
extern float gPriceUpPressTime;
extern float gPriceDownPressTime;
extern uint8_t gPriceUpPressed;
extern uint8_t gPriceDownPressed;

class SPaperAssemblyScreen : public SScreen {
 public:
  static constexpr int kScreenId = kScreenPaperAssembly;
  static constexpr int kRowsPerPage = 11;
  static constexpr int kRowStep = 27;
  static constexpr float kLowestPrice = 1.0f;
  static constexpr float kHighestPrice = 10.0f;
  // A pressed price button shows for this much of the screen clock.
  static constexpr float kPressedShowTime = 0.5f;

  struct Layout {
    static constexpr SRect kSortButtons[8] = {{17, 39, 44, 56},   {46, 39, 214, 56},  {216, 39, 232, 56},
                                              {233, 39, 249, 56}, {250, 39, 266, 56}, {267, 39, 284, 56},
                                              {286, 39, 312, 56}, {314, 39, 341, 56}};
    static constexpr SRect StatusRect(int r) { return {20, 65 + kRowStep * r, 39, 90 + kRowStep * r}; }
    static constexpr SRect HeadlineRect(int r) { return {45, 65 + kRowStep * r, 214, 91 + kRowStep * r}; }
    static constexpr SRect RowRect(int r) { return {45, 65 + kRowStep * r, 337, 91 + kRowStep * r}; }
    // Cells 0..5: A, B, C, D, truth, difficulty.
    static constexpr SRect CellRect(int r, int cell) {
      constexpr int kLeft[6] = {218, 235, 252, 269, 289, 315};
      constexpr int kRight[6] = {233, 250, 267, 284, 310, 340};
      return {kLeft[cell], 70 + kRowStep * r, kRight[cell], 86 + kRowStep * r};
    }
    static constexpr SRect PlaceButton(int r) { return {342, 67 + kRowStep * r, 362, 87 + kRowStep * r}; }
    static constexpr SRect kPageBack{22, 482, 43, 501};
    static constexpr SRect kPageForward{134, 482, 155, 501};
    static constexpr SRect kPageCaption{44, 485, 133, 505};
    static constexpr SRect kPanelPhotos[4] = {
        {240, 377, 295, 421}, {305, 377, 360, 421}, {240, 427, 295, 471}, {305, 427, 360, 471}};
    static constexpr SRect kPanelHeadline{25, 377, 214, 421};
    static constexpr SRect kPanelFigures[5] = {
        {122, 450, 135, 466}, {139, 450, 152, 466}, {156, 450, 169, 466}, {173, 450, 186, 466}, {192, 450, 213, 466}};
    static constexpr SRect kDetails{288, 486, 368, 504};
    static constexpr SRect kPublish{308, 553, 493, 588};
    // The issue's rectangles.
    static constexpr SRect SpreadButton(int s) { return {452 + 58 * s, 415, 497 + 58 * s, 454}; }
    static constexpr SRect kPriceUp{570, 96, 592, 118};
    static constexpr SRect kPriceDown{593, 96, 614, 118};
    static constexpr SRect kCoverPrice{515, 100, 559, 116};
    static constexpr SRect kHalfPrice{710, 100, 754, 116};
    static constexpr SRect kIssueRating{515, 171, 559, 187};
    static constexpr SRect kIssueTruth{710, 171, 754, 187};
    static constexpr SRect kLeftPageNumber{512, 378, 541, 392};
    static constexpr SRect kRightPageNumber{690, 378, 719, 392};
    static constexpr SRect kAuto{622, 486, 697, 504};
    static constexpr SRect kReset{698, 486, 778, 504};
    static constexpr int kSpreadPhotoX[4] = {423, 528, 601, 706};
    static constexpr int kSpreadPhotoY[4] = {263, 328, 263, 328};
    static constexpr int kPanelPhotoX[4] = {240, 305, 240, 305};
    static constexpr int kPanelPhotoY[4] = {377, 377, 427, 427};
    // The publish confirmation box (the kit's tall question box).
    static constexpr SRect kBoxYes = kTallQuestionBox.yes;
    static constexpr SRect kBoxNo = kTallQuestionBox.no;
    static constexpr SRect kBoxDontAsk = kTallQuestionBox.dontAsk;
  };

  SPaperAssemblyScreen();

  void Start() override;
  void Run(double dt) override;
  void End() override;

  void SetLeadRowIcons();
  void PlaceSelectionMarker();
  void RunSortButtons();
  void RunListPaging();
  void RunSelectedLeadPanel();
  void DrawLeadPhotos();
  void PlaceSelectedPhotoFrame();
  void EnsureLeadPhotos();

  // The issue (paper assembly's operations on the player's current issue).
  void PlaceSelectedStory(SLead* lead);
  void RemoveStory(SLead* lead);
  void ReplaceStory(SLead* lead);
  void AutoFill();
  void ResetIssue();
  void DrawIssueFigures();
  void HandlePriceButtons();
  void DrawSlotOverlays();
  void DrawSpreadPhotos();
  void RunSpreadButtons();

  void HandleConfirmPublishDialog();
  // The panels of Run, in the order a frame runs them.
  void RunLeadRows(size_t first, size_t last);
  void DrawPageCaption();
  void RunPublishButton();
  void DrawPressedPriceButtons(double dt);
  void CommitPublish();

  // The player's issue being assembled, or null.
  SIssue* Issue() const;
  // The page count the slots follow (the issue's, 2 when there is no issue).
  int Pages() const;

  uint8_t sortAscendingNext = 0;
  uint32_t listPage = 0;
  uint32_t spread = 0;
  SLead* selectedLead = nullptr;
  SPhoto* selectedLeadPhoto = nullptr;
  uint32_t selectedRow = 0;
  SCompany* company = nullptr;
  // The publish confirmation is up.
  bool PublishBoxOpen() const { return box.IsOpen(kPublishBox); }
  enum { kPublishBox };
  // The status and difficulty picture of each visible row (indices into the screen's pictures, -1 none).
  int rowStatusIcon[kRowsPerPage] = {};
  int rowDifficultyIcon[kRowsPerPage] = {};
  // Hover rectangles, one per row so that each keeps its own tooltip wait.
  SRect statusRects[kRowsPerPage] = {};
  SRect difficultyRects[kRowsPerPage] = {};

 private:
  // Selects the first lead of the current page (none when it is empty), on row 0.
  void SelectFirstOfPage();
  void Select(SLead* lead, uint32_t row);
  bool LeadIsListed(const SLead* lead) const;

};
