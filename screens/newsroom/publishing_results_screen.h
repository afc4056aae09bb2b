// The publishing results: the ranking of the five papers, the result of the player's last espionage or
// sabotage act, the court verdicts of the week and the new lawsuits; its OK announces the competitors that
// went bankrupt and returns to the office.
#pragma once
#include <vector>

#include "screens/newsroom/screen.h"

class SCompany;
class SLawsuit;

class SPublishTurnResultsScreen : public SScreen {
 public:
  static constexpr int kScreenId = kScreenPublishingResults;
  static constexpr int kRowsPerPage = 4;

  struct Layout {
    // Inside the result's box, below its title band.
    static constexpr SRect kActionText{67, 87, 385, 229};
    static constexpr SRect VerdictRow(int k) { return {408, 67 + 43 * k, 735, 99 + 43 * k}; }
    static constexpr SRect kVerdictBack{406, 239, 427, 260};
    static constexpr SRect kVerdictCaption{428, 241, 517, 262};
    static constexpr SRect kVerdictForward{518, 239, 539, 260};
    static constexpr SRect CaseHeadline(int k) { return {407, 299 + 55 * k, 735, 315 + 55 * k}; }
    // The cell reaches left into the room the panel leaves after its caption.
    static constexpr SRect CaseSettlement(int k) { return {470, 328 + 55 * k, 526, 344 + 55 * k}; }
    static constexpr SRect CaseDemand(int k) { return {660, 328 + 55 * k, 735, 344 + 55 * k}; }
    static constexpr SRect kCaseBack{406, 515, 427, 536};
    static constexpr SRect kCaseCaption{428, 517, 517, 538};
    static constexpr SRect kCaseForward{518, 515, 539, 536};
    static constexpr SRect kOk{308, 553, 493, 588};
    // The 4th and 5th places side by side, their markers inside the ranking panel.
    static constexpr int kMastheadX[5] = {135, 135, 135, 65, 228};
    static constexpr int kMastheadY[5] = {301, 356, 411, 466, 466};
    static constexpr int kMarkerX[5] = {130, 130, 130, 60, 223};
    static constexpr int kMarkerY[5] = {296, 351, 406, 461, 461};
  };

  SPublishTurnResultsScreen();

  void Start() override;
  void Run(double dt) override;
  void End() override;

  void RankPapers();
  void DrawSubversiveActionResult();
  void DrawLawsuitOutcomes();
  void DrawNewCases();

  std::vector<SLawsuit*> verdicts;
  std::vector<SLawsuit*> newCases;
  SCompany* ranked[5] = {};
  int playerPlace = 0;
  int verdictPage = 0;
  int newCasePage = 0;

 private:
  bool acknowledged = false;
};
