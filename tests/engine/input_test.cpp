// Input: the click rules, key edges, typed characters and the cursor's bounds, on the headless devices.
#include "engine/input.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_platform.h"

namespace {

class Input : public testing::Test {
 protected:
  Input() {
    gPlatform = &backend_.platform;
    gModalCapture = 0;
    gDigitsOnlyInput = 0;
    EXPECT_TRUE(InitInput());
    Poll();
  }
  ~Input() override {
    ReleaseInput();
    gPlatform = nullptr;
  }
  void Poll() { PollInput(); }
  // Moves to (x, y), sets the left button and polls: one frame of mouse input.
  void MouseFrame(int x, int y, bool down) {
    backend_.input.MoveMouseTo(x, y);
    backend_.input.SetButton(0, down);
    Poll();
  }
  std::string Typed(std::initializer_list<uint8_t> held, uint8_t key) {
    for (uint8_t k : held) backend_.input.KeyDown(k);
    backend_.input.KeyDown(key);
    Poll();
    std::string typed = gTypedChars;
    backend_.input.KeyUp(key);
    for (uint8_t k : held) backend_.input.KeyUp(k);
    Poll();
    return typed;
  }
  SHeadlessPlatform backend_;
};

const SRect kButtonA{100, 100, 200, 150};
const SRect kButtonB{300, 100, 400, 150};

TEST_F(Input, MouseInRectIncludesAllFourEdges) {
  const struct {
    int x, y;
    bool inside;
  } cases[] = {{100, 100, true}, {200, 150, true}, {150, 125, true}, {99, 125, false},
               {201, 125, false}, {150, 99, false}, {150, 151, false}};
  for (const auto& c : cases) {
    MouseFrame(c.x, c.y, false);
    EXPECT_EQ(IsMouseInRect(&kButtonA, false), c.inside) << c.x << "," << c.y;
  }
  EXPECT_TRUE(IsMouseInRect(nullptr, false));
  EXPECT_TRUE(IsButtonUpInRect(&kButtonA, 0, false) == false);
  MouseFrame(150, 125, true);
  EXPECT_TRUE(IsButtonDownInRect(&kButtonA, 0, false));
  EXPECT_FALSE(IsButtonUpInRect(&kButtonA, 0, false));
}

TEST_F(Input, PressAndReleaseInOneRectIsOneClick) {
  MouseFrame(150, 125, true);
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
  MouseFrame(160, 130, false);
  EXPECT_TRUE(WasRectClicked(0, &kButtonA, false, nullptr));
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));  // reported once
  Poll();
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
}

TEST_F(Input, PressInOneRectAndReleaseInAnotherIsNoClick) {
  MouseFrame(150, 125, true);
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
  EXPECT_FALSE(WasRectClicked(0, &kButtonB, false, nullptr));
  MouseFrame(350, 125, false);
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
  EXPECT_FALSE(WasRectClicked(0, &kButtonB, false, nullptr));
  MouseFrame(350, 125, false);
  EXPECT_FALSE(WasRectClicked(0, &kButtonB, false, nullptr));
}

TEST_F(Input, APressDraggedOntoARectIsNoClickOfIt) {
  // Pressed outside (tested or not), dragged onto the rect while held, released there: no click.
  for (bool testedOutside : {true, false}) {
    SCOPED_TRACE(testedOutside);
    MouseFrame(50, 50, true);
    if (testedOutside) EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
    MouseFrame(150, 125, true);
    EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
    EXPECT_FALSE(PressBeganInRect(0, &kButtonA));
    MouseFrame(150, 125, false);
    EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
  }
  // Pressed inside, dragged out and back: the press is still the rect's.
  MouseFrame(150, 125, true);
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
  EXPECT_TRUE(PressBeganInRect(0, &kButtonA));
  MouseFrame(50, 50, true);
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
  MouseFrame(160, 130, false);
  EXPECT_TRUE(WasRectClicked(0, &kButtonA, false, nullptr));
  // A press held through a clearing began nowhere: it clicks nothing until it is let go.
  MouseFrame(150, 125, true);
  ClearClickState();
  MouseFrame(150, 125, true);
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
  MouseFrame(150, 125, false);
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
  MouseFrame(150, 125, true);
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
  MouseFrame(150, 125, false);
  EXPECT_TRUE(WasRectClicked(0, &kButtonA, false, nullptr));
}

TEST_F(Input, FirstTestedOfOverlappingRectsTakesTheClick) {
  const SRect outer{0, 0, 800, 600};
  MouseFrame(150, 125, true);
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
  EXPECT_FALSE(WasRectClicked(0, &outer, false, nullptr));
  MouseFrame(150, 125, false);
  EXPECT_TRUE(WasRectClicked(0, &kButtonA, false, nullptr));
  EXPECT_FALSE(WasRectClicked(0, &outer, false, nullptr));

  // The press belongs to the first rect tested; a completed click is reported by any later test that
  // contains the cursor in the frame of the release, once.
  MouseFrame(150, 125, true);
  EXPECT_FALSE(WasRectClicked(0, &outer, false, nullptr));
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
  MouseFrame(700, 500, false);
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
  EXPECT_TRUE(WasRectClicked(0, &outer, false, nullptr));
}

TEST_F(Input, AClickAnywhere) {
  MouseFrame(10, 10, true);
  EXPECT_FALSE(WasRectClicked(0, nullptr, false, nullptr));
  MouseFrame(790, 590, false);
  EXPECT_TRUE(WasRectClicked(0, nullptr, false, nullptr));
}

TEST_F(Input, ModalCaptureFailsEveryTestButThoseThatIgnoreIt) {
  gModalCapture = 1;
  MouseFrame(150, 125, true);
  EXPECT_FALSE(IsMouseInRect(&kButtonA, false));
  EXPECT_TRUE(IsMouseInRect(&kButtonA, true));
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, true, nullptr));
  MouseFrame(150, 125, false);
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
  EXPECT_TRUE(WasRectClicked(0, &kButtonA, true, nullptr));
  gModalCapture = 0;
}

TEST_F(Input, InactiveInputFailsEveryTest) {
  MouseFrame(150, 125, true);
  WasRectClicked(0, &kButtonA, false, nullptr);
  gInputActive = 0;
  EXPECT_FALSE(IsMouseInRect(nullptr, true));
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, true, nullptr));
  gInputActive = 1;
}

TEST_F(Input, ClearedClickStateForgetsAPress) {
  MouseFrame(150, 125, true);
  WasRectClicked(0, &kButtonA, false, nullptr);
  ClearClickState();
  MouseFrame(150, 125, false);
  EXPECT_FALSE(WasRectClicked(0, &kButtonA, false, nullptr));
}

TEST_F(Input, CursorStaysOnTheScreen) {
  // The device reports motion from its own pointer (here from 400, 300); the game's cursor is clamped.
  gMouseX = 790.0f;
  gMouseY = 595.0f;
  backend_.input.MoveMouseTo(800, 600);
  Poll();
  EXPECT_EQ(gMouseX, 800.0f);
  EXPECT_EQ(gMouseY, 600.0f);
  backend_.input.MoveMouseTo(0, 0);
  Poll();
  EXPECT_EQ(gMouseX, 0.0f);
  EXPECT_EQ(gMouseY, 0.0f);
}

TEST_F(Input, KeyPressReportsOnceAfterTheRelease) {
  backend_.input.KeyDown(kScanEnter);
  Poll();
  EXPECT_FALSE(WasKeyPressed(kScanEnter));
  EXPECT_EQ(gKeyEdges[kScanEnter], 1);
  backend_.input.KeyUp(kScanEnter);
  Poll();
  EXPECT_FALSE(WasKeyPressed(kScanEnter));  // released
  EXPECT_TRUE(WasKeyPressed(kScanEnter));   // reported
  EXPECT_FALSE(WasKeyPressed(kScanEnter));
  // A key never seen down reports nothing.
  EXPECT_FALSE(WasKeyPressed(kScanTab));
}

// Return under a box belongs to the box's owner; a dialog that takes Return does not take the press that
// opened it.
TEST_F(Input, ReturnObeysTheCaptureAndAClearedPressIsForgotten) {
  auto press = [&](uint8_t key) {
    backend_.input.KeyDown(key);
    Poll();
    EXPECT_FALSE(WasReturnPressed(true));
    backend_.input.KeyUp(key);
    Poll();
  };
  gModalCapture = 1;
  press(kScanEnter);
  EXPECT_FALSE(WasReturnPressed(false));  // the screen below: nothing, and the press stays for the box
  EXPECT_FALSE(WasReturnPressed(false));
  EXPECT_FALSE(WasReturnPressed(true));
  EXPECT_TRUE(WasReturnPressed(true));    // the box's owner
  gModalCapture = 0;
  press(kScanKeypadEnter);
  EXPECT_FALSE(WasReturnPressed(false));
  EXPECT_TRUE(WasReturnPressed(false));

  // The dialog starts while Return is still down: its release is no press; the next one is.
  backend_.input.KeyDown(kScanEnter);
  Poll();
  EXPECT_FALSE(WasReturnPressed(false));
  ClearReturnEdges();
  for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(WasReturnPressed(false));
  backend_.input.KeyUp(kScanEnter);
  Poll();
  for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(WasReturnPressed(false));
  press(kScanEnter);
  EXPECT_FALSE(WasReturnPressed(false));
  EXPECT_TRUE(WasReturnPressed(false));
  // A press released before the dialog started is forgotten too.
  press(kScanEnter);
  EXPECT_FALSE(WasReturnPressed(false));
  ClearReturnEdges();
  EXPECT_FALSE(WasReturnPressed(false));
}

TEST_F(Input, TypedCharacters) {
  const uint8_t kShift = kScanLeftShift, kA = 0x1E, k1 = 0x02, k7 = 0x08, kKeypad5 = 0x4C, kMinus = 0x0C;
  EXPECT_EQ(Typed({}, kA), "a");
  EXPECT_EQ(Typed({kShift}, kA), "A");
  EXPECT_EQ(Typed({kScanRightShift}, k1), "!");
  EXPECT_EQ(Typed({kShift}, k7), "");
  EXPECT_EQ(Typed({kShift}, kMinus), "-");
  EXPECT_EQ(Typed({}, kScanEnter), "");
  EXPECT_EQ(Typed({}, 0x39), " ");
  backend_.input.KeyDown(kKeypad5);  // a keypad digit held turns every key going down into it
  Poll();
  EXPECT_EQ(Typed({}, kA), "5");
  backend_.input.KeyUp(kKeypad5);
  Poll();
  backend_.input.capsLock = true;
  EXPECT_EQ(Typed({}, kA), "A");
  EXPECT_EQ(Typed({}, k1), "1");
  EXPECT_EQ(Typed({kShift}, kA), "A");
  backend_.input.capsLock = false;

  gDigitsOnlyInput = 1;
  EXPECT_EQ(Typed({}, kA), "");
  EXPECT_EQ(Typed({}, k1), "1");
  EXPECT_EQ(Typed({kShift}, k1), "");  // a shifted digit is a symbol, not a digit
  gDigitsOnlyInput = 0;
}

TEST_F(Input, TypedCharactersOfOneFrameInOrder) {
  for (uint8_t key : {0x23, 0x17, 0x39, 0x11}) backend_.input.Tap(key);
  Poll();
  EXPECT_STREQ(gTypedChars, "hi w");
  Poll();
  EXPECT_STREQ(gTypedChars, "");
}

TEST_F(Input, InitFailsWithoutDevices) {
  ReleaseInput();
  backend_.input.failMouse = true;
  EXPECT_FALSE(InitInput());
  EXPECT_EQ(gInputReady, 0u);
}

}  // namespace
