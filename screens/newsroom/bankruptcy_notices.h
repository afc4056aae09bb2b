// The two notices between the publishing step and the office: a competitor went bankrupt and is replaced,
// and the warning to a player whose money has stayed negative.
#pragma once
#include "screens/newsroom/screen.h"

class SCompany;

class SCompetitorBankruptDialog : public SScreen {
 public:
  static constexpr SRect kOkRect{505, 386, 581, 403};

  // The competitor that went bankrupt (already reset as a fresh paper).
  explicit SCompetitorBankruptDialog(SCompany* paper);

  void Start() override;
  void Run(double dt) override;

  SCompany* paper = nullptr;
};

class SBankruptcyWarningDialog : public SScreen {
 public:
  static constexpr SRect kTextRect{262, 177, 531, 306};
  static constexpr SRect kCloseRect{456, 343, 539, 361};

  // turnsLeft: the publishing steps left before the game is lost (0, 1 or 2).
  explicit SBankruptcyWarningDialog(int turnsLeft);

  void Start() override;
  void Run(double dt) override;

  char message[128] = {};
};
