// The load screens: the 24 save slots, six to a page, and the game of the chosen slot continued in a new
// office. The main menu's screen loads at once; the in-game one asks first.
#pragma once
#include <cstdint>
#include <string>

#include "frontend/slot_list.h"
#include "screens/newsroom/screen.h"

class SLoadGameScreen : public SScreen {
 public:
  struct Layout : SSlotListLayout {
    static constexpr SRect kPageTextRect{241, 445, 318, 462};
    // The in-game screen's question box.
    static constexpr SRect kBoxOkRect{501, 380, 577, 398};
    static constexpr SRect kBoxCancelRect{428, 380, 500, 398};
  };

  SLoadGameScreen();

  void Start() override;
  void Run(double dt) override;
  void End() override;
  void ReadSlotLabels() { list.Read(page); }

  SSlotList list;
  // The path of the chosen slot; empty until a row is chosen.
  std::string chosenPath;
  int page = 0;
  int selectedRow = -1;
  // What the last load attempt gave (kDone before any).
  SSlotResult lastLoad = SSlotResult::kDone;

 protected:
  // Loads the chosen slot; on success the game goes on in a new office.
  void LoadSlot();
  // Select was clicked.
  virtual void OnSelect() { LoadSlot(); }
  virtual void GoBack();
  virtual const char* BackgroundName() const { return "Load Game Menu"; }
  // Between the rollovers and the end of the frame (the in-game screen's box).
  virtual void RunOverlay() {}

  enum Picture { kBackground, kFirstHighlight, kBackRoll = kFirstHighlight + kSlotsPerPage, kSelectRoll };
};

class SInGameLoadScreen : public SLoadGameScreen {
 public:
  SInGameLoadScreen();
  void HandleConfirmLoadDialog();

  // The load question is up.
  bool BoxOpen() const { return box.IsOpen(); }

 protected:
  void OnSelect() override;
  void GoBack() override;
  const char* BackgroundName() const override { return "Load Game Menu - in game"; }
  void RunOverlay() override;
};
