// The headless game harness drives the real shell: a stand-in screen sees clicks and keys frame by frame.
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

#include "engine/display.h"
#include "engine/input.h"
#include "engine/node.h"

namespace {

int gClicks = 0;
int gEnters = 0;

class SButtonScreen : public SNode {
 public:
  void Run(double dt) override {
    SNode::Run(dt);
    const SRect button{10, 10, 50, 30};
    gBackBuffer->Fill(IsMouseInRect(&button, false) ? 0x07E0 : 0x001F);
    if (WasRectClicked(0, &button, false, nullptr)) ++gClicks;
    if (WasKeyPressed(kScanEnter)) ++gEnters;
  }
};

TEST(HeadlessGame, ClicksAndKeysReachTheRunningScreen) {
  gClicks = gEnters = 0;
  SShellHooks hooks;
  hooks.makeMainMenu = [] { return static_cast<SNode*>(new SButtonScreen); };
  SHeadlessGame game(hooks);
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.Frames(2));
  EXPECT_TRUE(game.Click(20, 20));
  EXPECT_TRUE(game.Click(200, 200));
  EXPECT_EQ(gClicks, 1);
  EXPECT_TRUE(game.Key(kScanEnter));
  EXPECT_EQ(gEnters, 1);
  game.backend.input.MoveMouseTo(20, 20);
  game.Frame();
  // The point lies outside the button, but the screen fills the whole buffer with the hover
  // colour.
  EXPECT_EQ(gPrimarySurface->PixelAt(400, 300), 0x07E0);
  gQuitRequested = 1;
  EXPECT_FALSE(game.Frame());
}

}  // namespace
