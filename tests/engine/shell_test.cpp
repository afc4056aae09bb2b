// The shell on the headless backend: start-up and its failures, the frame, activation, quitting.
#include "engine/shell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "engine/bitmap_manager.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/splash_screen.h"
#include "platform/headless/headless_platform.h"

namespace {

// Runs the shell's start-up, frames and shutdown on the headless backend and judges them by a log
// of events and by the backend's state. The hooks build probe nodes as the main menu and the cheat
// dialog; being free functions, they reach the fixture's backend and flags through these globals,
// which the fixture sets anew for each test. A test calls Start first, and then each Frame moves
// the fake clock on and pumps the messages once, with false meaning that the loop is over.
std::vector<std::string> gEvents;
std::vector<double> gMenuFrameTimes;
SHeadlessPlatform* gBackend = nullptr;
bool gCheatAllowed = false;
int gCheatDialogs = 0;

class SMenuProbe : public SNode {
 public:
  ~SMenuProbe() override { gEvents.push_back("menu:destroy"); }
  void Start() override {
    gEvents.push_back("menu:start");
    SNode::Start();
  }
  void Run(double dt) override {
    gEvents.push_back("menu:run");
    gMenuFrameTimes.push_back(dt);
    // A test looks for this colour on the primary surface, which shows that the menu drew before
    // the flip.
    gBackBuffer->Fill(0x0F0F);
    SNode::Run(dt);
  }
};

class SCheatProbe : public SNode {
 public:
  void Start() override {
    gEvents.push_back("cheat:start");
    SNode::Start();
  }
};

SNode* MakeMenu() {
  gEvents.push_back("makeMenu");
  EXPECT_EQ(gDisplayReady, 1u);  // the game starts after the display and the input
  EXPECT_EQ(gInputReady, 1u);
  gBackend->clock.Advance(5.0);  // loading time, not part of the first frame
  return new SMenuProbe;
}

SNode* MakeCheat() {
  ++gCheatDialogs;
  return new SCheatProbe;
}

class Shell : public testing::Test {
 protected:
  Shell() {
    gEvents.clear();
    gMenuFrameTimes.clear();
    gCheatAllowed = false;
    gCheatDialogs = 0;
    gBackend = &backend_;
    hooks_.makeMainMenu = MakeMenu;
    // The flag is read when the shell asks, so a test can change it after Start.
    hooks_.cheatDialogAllowed = [] { return gCheatAllowed; };
    hooks_.makeCheatDialog = MakeCheat;
  }
  // This body runs before backend_ is destroyed, so the shell is reset while the platform it was
  // given still exists.
  ~Shell() override {
    ResetShellForTests();
    gBackend = nullptr;
  }
  // These tests are about the shell itself: the splash screens queued before the menu are taken out
  // unless a test asks to keep them.
  bool Start(bool keepSplashes = false) {
    if (!StartGame(backend_.platform, hooks_)) return false;
    if (!keepSplashes) SkipSplashScreensForTests(gScreenQueue);
    return true;
  }
  // The clock moves before the pump, so dt is the time this very frame sees as passed.
  bool Frame(double dt = 0.02) {
    backend_.clock.Advance(dt);
    return PumpMessages();
  }
  SHeadlessPlatform backend_;
  SShellHooks hooks_;
};

TEST_F(Shell, StartsWindowDisplayInputAndGameInOrder) {
  ASSERT_TRUE(Start(true));
  EXPECT_EQ(backend_.window.title, "Rumorvale");
  EXPECT_TRUE(backend_.window.IsOpen());
  EXPECT_EQ(gMainWindow, &backend_.window);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"makeMenu"}));
  // The tree: a root with the screen queue (holding the menu) and the cursor node.
  ASSERT_NE(gRootNode, nullptr);
  EXPECT_EQ(gRootNode->firstChild, gScreenQueue);
  ASSERT_NE(gScreenQueue->next, nullptr);
  EXPECT_TRUE(gScreenQueue->next->Has(Concurrent));
  EXPECT_TRUE(gRootNode->Has(Concurrent) && gScreenQueue->Has(Concurrent));
  // The three splash screens, then the menu.
  SNode* queued = gScreenQueue->firstChild;
  // The splash screens are queued as 2, 0, 1, and only number 2 cannot be skipped. A queue that is
  // too short gives a null cast and fails the assertion instead of being followed further.
  for (int index : {2, 0, 1}) {
    auto* splash = dynamic_cast<SSplashScreen*>(queued);
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->index, index);
    EXPECT_EQ(splash->notSkippable, index == 2 ? 1 : 0);
    queued = queued->next;
  }
  EXPECT_NE(dynamic_cast<SMenuProbe*>(queued), nullptr);
}

TEST_F(Shell, FrameRunsTheTreeAndFlipsWithTimeFromTheEndOfStartUp) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Frame(0.02));
  EXPECT_TRUE(Frame(0.03));
  EXPECT_EQ(gEvents, (std::vector<std::string>{"makeMenu", "menu:start", "menu:run", "menu:run"}));
  ASSERT_EQ(gMenuFrameTimes.size(), 2u);
  // MakeMenu moved the clock on by 5 seconds during start-up; counted in, they would make this
  // 5.02.
  EXPECT_NEAR(gMenuFrameTimes[0], 0.02, 1e-9);
  EXPECT_NEAR(gMenuFrameTimes[1], 0.03, 1e-9);
  EXPECT_EQ(backend_.display.flips, 2);
  EXPECT_EQ(gPrimarySurface->PixelAt(10, 10), 0x0F0F);
}

TEST_F(Shell, FrameStepsInputBeforeTheTree) {
  ASSERT_TRUE(Start());
  backend_.input.ScriptFrame([](SHeadlessInput& in) { in.MoveMouseTo(123, 45); });
  Frame();
  EXPECT_EQ(gMouseX, 123.0f);
  EXPECT_EQ(gMouseY, 45.0f);
}

TEST_F(Shell, FocusLossStopsFramesAndClearsClicksUntilActivation) {
  ASSERT_TRUE(Start());
  Frame();
  const SRect button{0, 0, 100, 100};
  backend_.input.MoveMouseTo(50, 50);
  backend_.input.SetButton(0, true);
  Frame();
  WasRectClicked(0, &button, false, nullptr);
  backend_.input.KeyDown(kScanEnter);
  Frame();
  WasKeyPressed(kScanEnter);
  // Both must be 1 here, or the zeros expected after the focus loss would prove nothing.
  ASSERT_EQ(gClickPressed[0], 1);
  ASSERT_EQ(gKeyEdges[kScanEnter], 1);

  backend_.window.PushFocusLoss();
  // The focus loss is only queued so far and takes effect in the next pump, so these counts are
  // from the last active frame.
  const int flips = backend_.display.flips;
  const size_t runs = gMenuFrameTimes.size();
  // Losing the focus does not end the loop: the pump still answers true.
  EXPECT_TRUE(Frame());
  EXPECT_EQ(gAppActive, 0);
  EXPECT_EQ(gInputActive, 0);
  EXPECT_EQ(gClickPressed[0], 0);
  EXPECT_EQ(gKeyEdges[kScanEnter], 0);
  EXPECT_TRUE(Frame());
  EXPECT_EQ(backend_.display.flips, flips);  // nothing runs or is drawn while inactive
  EXPECT_EQ(gMenuFrameTimes.size(), runs);
  EXPECT_GE(backend_.window.waits, 1);  // the loop waits for events instead of spinning

  // The button comes up while the shell is inactive. A press kept from before would turn this
  // release into a click on the button after activation.
  backend_.input.SetButton(0, false);
  backend_.window.Push(SWindowEventType::Activate);
  EXPECT_TRUE(Frame());
  EXPECT_EQ(gAppActive, 1);
  EXPECT_EQ(backend_.display.flips, flips + 1);
  EXPECT_FALSE(WasRectClicked(0, &button, false, nullptr));  // the press before the focus loss is gone
}

TEST_F(Shell, QuitRequestShutsDownWithoutAFrame) {
  ASSERT_TRUE(Start());
  Frame();
  // The request is seen before the tree runs, so the pump shuts down and the flip count stays as
  // it was.
  gQuitRequested = 1;
  const int flips = backend_.display.flips;
  EXPECT_FALSE(Frame());
  EXPECT_EQ(backend_.display.flips, flips);
  EXPECT_EQ(gEvents.back(), "menu:destroy");
  EXPECT_EQ(gRootNode, nullptr);
  EXPECT_FALSE(backend_.window.IsOpen());
  EXPECT_EQ(gDisplayReady, 0u);
  EXPECT_TRUE(IsMessageLoopDone());
  // Pumping again after the shutdown must be harmless and still answer false.
  EXPECT_FALSE(Frame());
}

TEST_F(Shell, ShutdownRestoresTheStartupRampAndRunsOnce) {
  ASSERT_TRUE(Start());
  SetBrightness(0.25);
  // 65535 * 0.25 is 16383.75, and the cast drops the fraction, giving 16383.
  EXPECT_EQ(backend_.display.Ramp().red[255], static_cast<uint16_t>(65535 * 0.25));
  backend_.window.Push(SWindowEventType::Destroy);
  // The second event finds the shell already shut down, as does the direct call below; the menu
  // must still be destroyed just once.
  backend_.window.Push(SWindowEventType::Destroy);
  EXPECT_FALSE(Frame());
  EXPECT_EQ(backend_.display.Ramp().red[255], 65535);
  EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "menu:destroy"), 1);
  Shutdown();
  EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "menu:destroy"), 1);
}

TEST_F(Shell, ShutdownReleasesTheGameAfterTheTreeWhileTheBitmapCacheStands) {
  // The entry records whether the bitmap cache exists at the moment of the call, so finding
  // "release:cache" later proves that it did.
  hooks_.releaseGame = [] { gEvents.push_back(gBitmapManager ? "release:cache" : "release:no cache"); };
  ASSERT_TRUE(Start());
  Shutdown();
  const auto menu = std::find(gEvents.begin(), gEvents.end(), "menu:destroy");
  const auto release = std::find(gEvents.begin(), gEvents.end(), "release:cache");
  ASSERT_NE(release, gEvents.end());
  // Both point into the same vector, so the smaller one was logged first. A missing menu entry
  // fails too, because end() is not below release.
  EXPECT_LT(menu, release);
  EXPECT_EQ(gBitmapManager, nullptr);
}

TEST_F(Shell, QuitSignalEndsTheLoopThroughShutdown) {
  ASSERT_TRUE(Start());
  Frame();
  // raise returns after the handler has run, so the next pump already sees the request. Without a
  // handler the signal would end the test process.
  std::raise(SIGTERM);
  EXPECT_FALSE(Frame());
  EXPECT_EQ(gEvents.back(), "menu:destroy");
  EXPECT_FALSE(backend_.window.IsOpen());
}

TEST_F(Shell, CheatKeyOpensTheDialogBesideTheScreenOnlyWhenAllowed) {
  ASSERT_TRUE(Start());
  // Ctrl goes down first and comes up last, with frames in between, so C goes down and up while
  // Ctrl is held.
  auto pressCtrlC = [this] {
    backend_.input.KeyDown(kScanLeftCtrl);
    backend_.input.KeyDown(kScanC);
    Frame();
    backend_.input.KeyUp(kScanC);
    Frame();
    Frame();
    backend_.input.KeyUp(kScanLeftCtrl);
    Frame();
  };
  pressCtrlC();
  EXPECT_EQ(gCheatDialogs, 0);
  gCheatAllowed = true;
  // The dialog is allowed by now, so a count still at 0 is due to the missing Ctrl alone.
  backend_.input.Tap(kScanC);  // C without Ctrl
  Frame();
  Frame();
  EXPECT_EQ(gCheatDialogs, 0);
  gModalCapture = 1;  // a box of the office is open
  pressCtrlC();
  EXPECT_EQ(gCheatDialogs, 1);
  // Started at once, and queued beside the running screen; the office's box is open again after it.
  EXPECT_NE(std::find(gEvents.begin(), gEvents.end(), "cheat:start"), gEvents.end());
  // The menu is still the head of the queue and the dialog comes right behind it. A plain queued
  // node would wait there, so the shell has to start this one itself.
  auto* dialog = dynamic_cast<SCheatProbe*>(gScreenQueue->firstChild->next);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(gModalCapture, 1);
  // Cleared by hand so that the next check means something: only End can bring the 1 back.
  gModalCapture = 0;  // the dialog's own box, closed
  dialog->End();
  EXPECT_EQ(gModalCapture, 1);
  gModalCapture = 0;
}

// One flag per case makes a single start-up step fail; message is the whole text expected on
// stderr.
struct SFailureCase {
  const char* name;
  bool window, display, keyboard;
  const char* message;
};

TEST_F(Shell, StartupFailureSaysWhyOnOneLineAndUndoesStartUp) {
  const SFailureCase cases[] = {
      {"window", true, false, false, "Rumorvale: cannot open the game window: no window in this test\n"},
      {"display", false, true, false, "Rumorvale: cannot open the display: no display in this test\n"},
      {"input", false, false, true, "Rumorvale: cannot open the keyboard and mouse: no input devices in this test\n"},
  };
  for (const SFailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own backend, which dies at the end of the pass, so the shell is reset
    // before that.
    SHeadlessPlatform backend;
    backend.window.failCreate = c.window;
    backend.display.failOpen = c.display;
    backend.input.failKeyboard = c.keyboard;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunGame(backend.platform, hooks_), 1);
    // The comparison covers all that was written since the capture began, so a second line would
    // fail it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
    EXPECT_FALSE(backend.window.IsOpen());
    EXPECT_FALSE(backend.display.IsOpen());
    // Even when the input fails, which comes after the window and the display, the hook that makes
    // the menu has not been called.
    EXPECT_EQ(gEvents.size(), 0u);  // the game itself never started
    ResetShellForTests();
  }
}

}  // namespace
