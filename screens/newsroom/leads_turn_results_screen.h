// The results of a day: every lead a reporter or photographer worked on, whether each rating and the
// truth went up, down or stayed, which leads got a new photo; and the photo disposal box that makes the
// player get rid of a photo whenever a lead holds five.
#pragma once
#include <cstdint>
#include <vector>

#include "screens/newsroom/screen.h"

class SLead;

class SLeadsTurnResultsScreen : public SScreen {
 public:
  static constexpr int kListScreenId = kScreenLeadsTurnResults;
  static constexpr int kDisposalScreenId = kScreenPhotoDisposal;
  static constexpr int kRowsPerPage = 9;
  // The box shows and offers the first five photos of a lead.
  static constexpr int kStripPhotos = 5;

  struct Layout {
    static constexpr SRect kSkipCheckRect{706, 506, 724, 523};
    static constexpr SRect kPreviousPageRect{66, 505, 87, 526};
    static constexpr SRect kPageCaptionRect{88, 508, 171, 526};
    static constexpr SRect kNextPageRect{172, 505, 193, 526};
    static constexpr SRect kOkRect{308, 553, 493, 588};
    static constexpr SRect kDisposalHeadlineRect{419, 182, 555, 248};
    static constexpr SRect kPhotoFigureRects[5] = {
        {460, 279, 474, 293}, {477, 279, 491, 293}, {494, 279, 508, 293}, {511, 279, 525, 293}, {529, 279, 553, 293}};
    static constexpr SRect kLeadFigureRects[5] = {
        {460, 296, 474, 310}, {477, 296, 491, 310}, {494, 296, 508, 310}, {511, 296, 525, 310}, {529, 296, 553, 310}};
    static constexpr SRect kStripRects[kStripPhotos] = {{245, 321, 304, 369},
                                                        {308, 321, 367, 369},
                                                        {371, 321, 430, 369},
                                                        {434, 321, 493, 369},
                                                        {497, 321, 556, 369}};
    static constexpr SRect kNoMoreRect{326, 377, 430, 403};
    static constexpr SRect kDiscardRect{245, 376, 275, 408};
    static constexpr SRect kBoxOkRect{484, 392, 567, 410};
    static constexpr int kMarkerX[5] = {261, 288, 317, 345, 380};
    static constexpr int kFrameX[kStripPhotos] = {245, 308, 371, 434, 496};
    static constexpr int kLargePhotoX = 245;
    static constexpr int kLargePhotoY = 184;

    static constexpr SRect HeadlineRect(int row) { return {63, 74 + 48 * row, 712, 105 + 48 * row}; }
    static constexpr SRect StatusRect(int row) { return {130, 95 + 48 * row, 580, 119 + 48 * row}; }
    static constexpr SRect NewPhotoRect(int row) { return {586, 95 + 48 * row, 720, 119 + 48 * row}; }
  };

  SLeadsTurnResultsScreen();

  void Start() override;
  void Run(double dt) override;
  void End() override;

  void DrawResearchStatus();
  void PlaceSelectionFrame();
  void DiscardSelectedPhoto();
  void HandlePhotoDisposalDialog();

  // The number of pages of the result list (at least 1).
  int PageCount() const;

  std::vector<SLead*> results;
  uint32_t currentPage = 0;
  uint8_t show = 0;
  int disposalBoxOpen = 0;
  // The confirmation of throwing the selected photo away is up.
  bool ConfirmationOpen() const { return box.IsOpen(); }
  SLead* disposalLead = nullptr;  // borrowed from the player's list, checked against it every frame
  int selectedPhotoIndex = 0;     // the photo is looked up by index, never kept by pointer
  uint8_t discardDue = 0;

 private:
  void GoOn();
  void OpenDisposalBoxIfDue();
  void RunDisposalBox();
  void DrawPhotoStrip();
  void DrawSelectedPhoto();
  bool DisposalLeadIsHeld() const;
  int StripCount() const;
};
