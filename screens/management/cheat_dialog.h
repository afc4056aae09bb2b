// The cheat-code box over the office: a one-line entry, OK (or Return) and Cancel. A typed code is handed to
// the model, which applies it when it matches one of its codes.
#pragma once
#include "screens/newsroom/screen.h"

class STextEntry;

class SCheatDialog : public SScreen {
 public:
  static constexpr SRect kOkRect{260, 424, 336, 442};
  static constexpr SRect kCancelRect{187, 425, 259, 443};
  static constexpr SRect kEntryRect{73, 399, 220, 420};
  static constexpr int kEntryLength = 255;

  SCheatDialog();
  void Start() override;
  void Run(double dt) override;
  void End() override;

  STextEntry* Entry() const { return entry_; }
  // The code last accepted by OK (false after OK with a text no code matches).
  bool accepted = false;

 private:
  STextEntry* entry_ = nullptr;
};

// The hot key opens the box only over the office, outside tutorials, when no box of the office is open and
// no cheat box is open already.
bool CheatDialogAllowedNow();
