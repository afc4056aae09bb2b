// The in-game menu: the paper's masthead, name, issue and weekday over six buttons (save, load, options,
// quit to the main menu, exit the program, resume). Quitting and exiting ask first.
#pragma once
#include <cstdint>

#include "screens/newsroom/screen.h"

class SInGameMenuScreen : public SScreen {
 public:
  enum BoxState { kMenu = 0, kExitBox = 1, kQuitBox = 2 };
  enum Button { kSave, kLoad, kOptions, kQuit, kExit, kResume, kButtonCount };

  struct Layout {
    static constexpr SRect kButtons[kButtonCount] = {
        {244, 182, 557, 226}, {244, 233, 557, 277}, {244, 284, 557, 328},
        {244, 335, 557, 379}, {244, 386, 557, 430}, {244, 437, 557, 481},
    };
    static constexpr SRect kIssueRect{252, 136, 400, 152};
    static constexpr SRect kWeekdayRect{401, 136, 549, 152};
    static constexpr SRect kNameRect{310, 61, 489, 78};
  };

  SInGameMenuScreen();

  void Start() override;
  void Run(double dt) override;
  void End() override;
  void DrawIssueDate();

  int boxState = kMenu;

 private:
  enum Picture { kBackground, kSaveGrey, kLoadGrey, kMasthead };
  void RunMenu();
  void RunBox();
};
