// The trophy case: the player's twelve awards as trophies on the shelves at the level won, and a panel that
// tells the name, level, requirement and reward of one award, chosen by its place or the two arrows.
#pragma once
#include "screens/newsroom/screen.h"

class SAward;

class STrophyScreen : public SHudScreen {
 public:
  static constexpr int kAwards = 12;

  struct Layout {
    static constexpr SRect kNextArrow{270, 30, 291, 56};
    static constexpr SRect kPreviousArrow{270, 122, 291, 148};
    static constexpr SRect kRequirement{24, 87, 231, 138};
    static constexpr SRect kReward{24, 148, 231, 200};
    static constexpr SRect kTitle{12, 44, 220, 68};
    // Award i's place on the shelves; where two overlap the lower index takes the click.
    static constexpr SRect kAwardAreas[kAwards] = {
        {307, 84, 371, 197},  {372, 24, 445, 197},  {446, 73, 524, 197},  {217, 236, 321, 316},
        {322, 222, 426, 332}, {427, 209, 534, 332}, {535, 209, 598, 321}, {198, 317, 247, 430},
        {218, 317, 321, 471}, {322, 333, 449, 500}, {450, 333, 575, 484}, {576, 333, 666, 457}};
    // The top-left corner of award i's trophy picture.
    static constexpr int kPictureX[kAwards] = {307, 372, 446, 217, 322, 427, 535, 198, 248, 322, 450, 576};
    static constexpr int kPictureY[kAwards] = {84, 24, 73, 236, 222, 209, 209, 317, 317, 333, 333, 333};
  };

  // The trophy picture of award index at level 1..3 ("klondiv_gold"); null otherwise.
  static const char* TrophyPicture(int index, uint32_t level);

  STrophyScreen();
  void Start() override;
  void Run(double dt) override;
  void End() override;

  int ShownIndex() const { return shownIndex_; }
  // The award the panel describes (checked against the player's list), or null.
  SAward* ShownAward() const;

 private:
  void DrawPanel();

  // The sprite set: the case, then one trophy slot per award (empty while the award is not won).
  enum SPicture : size_t { kBackground, kFirstTrophy };

  int shownIndex_ = 0;
};
