// Frames that would show the picture already on the screen are left out where the display allows it (the
// SDL backend does): the same script of input gives the same picture after every frame either way, and the
// frames left out are the still ones, while the hover animation and the next screen still come.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/display.h"
#include "frontend/main_menu_screen.h"
#include "tests/support/screen_fixture.h"

namespace {

class UnchangedFramesTest : public ScreenTest {
 protected:
  // The pictures on the screen after each frame of the script: the menu still, New Game under the pointer
  // (its animation plays), still again, a fade of brightness, then the options screen.
  std::vector<std::vector<uint16_t>> Run(bool skip) {
    shell_->backend.display.skipUnchanged = skip;
    MoveMouse(799, 0);
    Show(SDestination::MainMenu);
    std::vector<std::vector<uint16_t>> pictures;
    const auto frames = [&](int count) {
      for (int i = 0; i < count; ++i) {
        Frame();
        std::vector<uint16_t> picture;
        for (int y = 0; y < kScreenHeight; ++y)
          picture.insert(picture.end(), gPrimarySurface->Row(y), gPrimarySurface->Row(y) + kScreenWidth);
        const SGammaRamp& ramp = shell_->backend.display.shownRamp;
        picture.insert(picture.end(), ramp.green, ramp.green + 256);
        pictures.push_back(std::move(picture));
      }
    };
    frames(20);
    const SRect& button = SMainMenuScreen::Layout::kButtons[SMainMenuScreen::kNewGame];
    MoveMouse(CentreX(button), CentreY(button));
    frames(60);
    MoveMouse(799, 0);
    frames(20);
    SetBrightness(0.5);
    frames(5);
    SetBrightness(1.0);
    frames(5);
    const SRect& options = SMainMenuScreen::Layout::kButtons[SMainMenuScreen::kOptions];
    Click(CentreX(options), CentreY(options));
    frames(20);
    return pictures;
  }
};

TEST_F(UnchangedFramesTest, LeavingOutStillFramesShowsTheSamePictures) {
  const std::vector<std::vector<uint16_t>> drawn = Run(false);
  EXPECT_EQ(shell_->backend.display.unchangedFrames, 0);
  const int flipsDrawn = shell_->backend.display.flips;
  shell_->backend.display.flips = 0;
  const std::vector<std::vector<uint16_t>> skipped = Run(true);
  ASSERT_EQ(skipped.size(), drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) EXPECT_TRUE(skipped[i] == drawn[i]) << "frame " << i;
  // Most of the still frames were left out, and the animation's frames were not.
  EXPECT_GT(shell_->backend.display.unchangedFrames, 40);
  EXPECT_LT(shell_->backend.display.flips, flipsDrawn - 40);
  EXPECT_GT(shell_->backend.display.flips, 8);
}

}  // namespace
