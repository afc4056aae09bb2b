// The award dialog: a cheer and the trophy of an award the player's paper has just won or raised, over the
// office picture, until OK.
#pragma once
#include <string>

#include "screens/newsroom/screen.h"

class SAward;

class SAwardDialog : public SScreen {
 public:
  static constexpr int kScreenId = kScreenAwardDialog;
  static constexpr SRect kOkRect{501, 380, 577, 398};

  // The award whose level has just risen (a level of 1 to 3 names its picture; any other shows none).
  explicit SAwardDialog(SAward* award);

  void Start() override;
  void Run(double dt) override;
  void End() override;

  SAward* award = nullptr;
  // "<format> bronze|silver|gold", filled by hand from the award's picture-name format.
  std::string pictureName;

 private:
  // The sprite set: the office and the trophy (empty without a picture name); the box is the kit's.
  enum SPicture : size_t { kBackground, kTrophy };
};
