// The save screen: the player picks a slot (2 to 24; slot 1 is the autosave's), types a name on its row
// and confirms it with Return, keypad Enter or Select. An empty slot is written at once; a slot that holds
// a file asks first.
#pragma once
#include <cstdint>
#include <string>

#include "frontend/slot_list.h"
#include "screens/newsroom/screen.h"

class STextEntry;

class SSaveGameScreen : public SScreen {
 public:
  struct Layout : SSlotListLayout {
    static constexpr SRect kPageTextRect{242, 445, 319, 462};
    // Under the list, when a write failed.
    static constexpr SRect kMessageRect{259, 414, 572, 434};
  };
  static constexpr int kMaxNameLength = 23;

  SSaveGameScreen();

  void Start() override;
  void Run(double dt) override;
  void End() override;
  void ReadSlotLabels() { list.Read(page); }
  void OpenNameEntry(int row);
  void HandleConfirmSaveDialog();

  // The overwrite question is up.
  bool BoxOpen() const { return box.IsOpen(); }
  STextEntry* nameEntry = nullptr;
  // The name kept for the overwrite question, as typed.
  std::string saveName;
  SSlotList list;
  std::string chosenPath;
  int page = 0;
  int selectedRow = -1;
  // What the last write gave (kDone before any).
  SSlotResult lastWrite = SSlotResult::kDone;

 private:
  enum Picture { kBackground, kFirstHighlight, kBackRoll = kFirstHighlight + kSlotsPerPage, kSelectRoll };
  void CloseNameEntry();
  void ConfirmName();
  void Write(const std::string& name, SSlotWriteMode mode);
};
