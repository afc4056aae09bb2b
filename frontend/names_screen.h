// The names screen of a new game: the paper's name typed in, its masthead chosen from the fifteen, and OK
// names the player's paper and the four rivals and opens the office.
#pragma once
#include <cstdint>

#include "platform/core/rect.h"
#include "screens/newsroom/screen.h"

class STextEntry;

// Set while the name field shows the prompt; the first key pressed clears it.
extern uint8_t gCompanyNamePromptShown;

class SNamesScreen : public SScreen {
 public:
  static constexpr int kScreenId = kScreenNames;
  static constexpr int kNameLength = 36;

  struct Layout {
    static constexpr SRect kPrevious{321, 293, 349, 321};
    static constexpr SRect kNext{441, 293, 469, 321};
    static constexpr SRect kCounter{350, 300, 440, 316};
    static constexpr SRect kNameField{274, 361, 526, 379};
    static constexpr SRect kBack{489, 418, 561, 436};
    static constexpr SRect kOk{562, 418, 642, 436};
    static constexpr int kMastheadX = 212;
    static constexpr int kMastheadY = 181;
  };

  SNamesScreen();
  // A screen dropped without its End still frees its field and pictures.
  ~SNamesScreen() override;

  void Start() override;
  void Run(double dt) override;
  void End() override;

  int Identity() const { return identity_; }
  // The text typed so far (empty once the screen has ended).
  const char* Name() const;

 private:
  void ShowMasthead();
  void AcceptNames();

  STextEntry* nameField_ = nullptr;
  int identity_ = 0;
  // The slots of the sprite set, in the order they are added in Start.
  enum SPicture : size_t { kBackground, kOkGreyed, kMasthead, kBackRoll, kOkRoll };
};
