// The main menu: New Game, Load Game, Options, Credits and Exit, each playing its looping eight-frame
// animation while the mouse rests on it; Exit asks before the program ends.
#pragma once
#include "platform/core/rect.h"
#include "screens/newsroom/screen.h"

class SFrameAnimation;

class SMainMenuScreen : public SScreen {
 public:
  enum Button { kNewGame, kLoadGame, kOptions, kCredits, kExit, kButtonCount };
  enum State { kStateExitBox = 3, kStateButtons = 4 };

  struct Layout {
    // Every test includes all four edges.
    static constexpr SRect kButtons[kButtonCount] = {
        {316, 293, 501, 328}, {316, 347, 501, 382}, {316, 401, 501, 436}, {316, 454, 501, 489}, {316, 507, 501, 542}};
    // Where each button's animation frames are drawn.
    static constexpr int kFrameX[kButtonCount] = {301, 301, 301, 301, 301};
    static constexpr int kFrameY[kButtonCount] = {287, 340, 393, 446, 499};
    static constexpr int kFramesPerButton = 8;
    static constexpr int kBoxX = 246;
    static constexpr int kBoxY = 196;
  };
  // The shared cumulative end times of the eight frames: 0.083 s a frame, 0.664 s a loop.
  static const float kFrameEndTimes[Layout::kFramesPerButton];
  // The frame names of each button, frame 0 first.
  static const char* const kFrameNames[kButtonCount][Layout::kFramesPerButton];

  ~SMainMenuScreen() override;

  void Start() override;
  void Run(double dt) override;
  void End() override;

  int State() const { return state_; }
  // The button whose animation plays (-1 for none).
  int HoveredButton() const { return hovered_; }
  const SFrameAnimation* HoverAnimation() const { return animation_; }

 private:
  void RunButtons();
  void RunHoverAnimation(double dt);
  void DropAnimation();

  int state_ = kStateButtons;
  int hovered_ = -1;
  SFrameAnimation* animation_ = nullptr;
  // The sprite set holds the menu picture; the exit question is the kit's box.
  enum SPicture : size_t { kBackground };
};
