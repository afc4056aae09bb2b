// The start-up splash sequence through the real shell on the headless backend, with the generated
// bundles: the brightness over time, which bundles load when, skipping by click, and the main menu
// starting after the last splash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bitmap_manager.h"
#include "engine/bundle.h"
#include "engine/display.h"
#include "engine/node.h"
#include "engine/shell.h"
#include "engine/splash_screen.h"
#include "platform/core/program_folder.h"
#include "platform/headless/headless_platform.h"

namespace {

// One frame is 1/16 s: every period of the sequence then falls exactly on or between frames.
constexpr double kFrame = 1.0 / 16.0;

int gFrame = 0;
int gMenuStartFrame = 0;

class SMenuProbe : public SNode {
 public:
  void Start() override {
    gMenuStartFrame = gFrame;
    SNode::Start();
  }
};

class SplashSequence : public testing::Test {
 protected:
  SplashSequence() {
    gFrame = 0;
    gMenuStartFrame = 0;
    SetProgramFolderForTests(RV_BUILD_DIR);  // the generated bundles are in the build's media folder
    hooks_.makeMainMenu = [] { return static_cast<SNode*>(new SMenuProbe); };
  }
  ~SplashSequence() override {
    ResetShellForTests();
    SetProgramFolderForTests("");
  }
  void Frame() {
    ++gFrame;
    backend_.clock.Advance(kFrame);
    PumpMessages();
  }
  void RunTo(int frame) {
    while (gFrame < frame) Frame();
  }
  std::vector<std::string> Bundles() {
    std::vector<std::string> names;
    for (const SBundle* b : GetBitmapManager()->bundles()) {
      const std::string& path = b->path();
      names.push_back(path.substr(path.rfind('/') + 1));
    }
    return names;
  }
  // The splash heading the screen queue, or -1.
  int HeadSplash() {
    auto* splash = dynamic_cast<SSplashScreen*>(gScreenQueue->firstChild);
    return splash && !splash->Has(Dead) ? splash->index : -1;
  }
  bool ShowsSomething() {
    for (int x = 0; x < kScreenWidth; x += 4) {
      for (int y = 0; y < kScreenHeight; y += 4) {
        if (gPrimarySurface->PixelAt(x, y) != 0) return true;
      }
    }
    return false;
  }
  void Click() {
    backend_.input.SetButton(0, true);
    Frame();
    backend_.input.SetButton(0, false);
    Frame();
  }

  SHeadlessPlatform backend_;
  SShellHooks hooks_;
};

}  // namespace

TEST_F(SplashSequence, FadesHoldsAndLoadsTheBundlesInTurn) {
  ASSERT_TRUE(StartGame(backend_.platform, hooks_));
  const std::vector<std::string> atStart = {"dialog-logo-mast.bld", "menus M-O.bld"};
  EXPECT_EQ(Bundles(), atStart);

  // The rating splash: its first frame loads its three bundles.
  Frame();
  EXPECT_EQ(HeadSplash(), 2);
  std::vector<std::string> expected = atStart;
  expected.insert(expected.end(), {"animations I.bld", "animations II.bld", "menus P-Z.bld"});
  EXPECT_EQ(Bundles(), expected);

  const struct {
    int frame;
    double brightness;
  } steps[] = {
      {10, 10 * kFrame / 1.2},  // fading in over 1.2 s
      {19, 19 * kFrame / 1.2},
      {20, 19 * kFrame / 1.2},  // the fade has expired: the hold keeps its last value
      {30, 19 * kFrame / 1.2},
      {38, (2.0 - kFrame) / 2.0},      // the fade out starts when the 1-second hold has passed
      {64, (2.0 - 27 * kFrame) / 2.0},  // 4 seconds in, about a tenth
      {65, (2.0 - 27 * kFrame) / 2.0},  // the splash has expired, cutting the fade out
  };
  for (const auto& s : steps) {
    RunTo(s.frame);
    EXPECT_NEAR(gBrightness, s.brightness, 1e-9) << "frame " << s.frame;
    if (s.frame == 30) {
      EXPECT_TRUE(ShowsSomething());
    }
  }
  EXPECT_EQ(HeadSplash(), -1);
  EXPECT_FALSE(ShowsSomething());  // the fade out's end cleared the screen

  // The publisher logo starts in the next frame and loads its bundle; the developer logo follows.
  Frame();
  EXPECT_EQ(HeadSplash(), 0);
  EXPECT_NEAR(gBrightness, kFrame / 1.2, 1e-9);
  expected.push_back("photo components II.bld");
  EXPECT_EQ(Bundles(), expected);
  RunTo(131);
  EXPECT_EQ(HeadSplash(), 1);
  expected.insert(expected.end(), {"menus A-L.bld", "photo components I.bld"});
  EXPECT_EQ(Bundles(), expected);

  // Every bundle is in before the main menu starts, in the frame after the last splash.
  RunTo(195);
  EXPECT_EQ(gMenuStartFrame, 0);
  Frame();
  EXPECT_EQ(gMenuStartFrame, 196);
  EXPECT_EQ(Bundles().size(), 8u);
}

TEST_F(SplashSequence, ClicksSkipTheLogosButNotTheRatingScreen) {
  ASSERT_TRUE(StartGame(backend_.platform, hooks_));
  RunTo(5);
  Click();
  RunTo(40);
  EXPECT_EQ(HeadSplash(), 2);
  RunTo(66);
  EXPECT_EQ(HeadSplash(), 0);
  Click();  // press at frame 67, release at 68: the publisher logo ends at once
  EXPECT_EQ(HeadSplash(), -1);
  Frame();
  EXPECT_EQ(HeadSplash(), 1);
  RunTo(75);
  Click();
  Frame();
  EXPECT_EQ(gMenuStartFrame, 78);
  EXPECT_EQ(Bundles().size(), 8u);  // a skipped logo has still loaded its bundles
}
