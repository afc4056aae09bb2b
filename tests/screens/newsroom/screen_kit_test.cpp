// The kit's confirmation and notice box: the capture it holds from open to close, its answers, the one
// rule of its "don't ask" square, and a box that is not modal.
#include <filesystem>

#include "engine/options.h"
#include "engine/sound_names.h"
#include "tests/support/screen_fixture.h"

namespace {

// A bare screen with one ordinary button under its box; it records what the box and the button answered.
class SBoxScreen : public SScreen {
 public:
  static constexpr SRect kButton{400, 270, 460, 286};  // under the question box's Yes

  void Run(double dt) override {
    SScreen::Run(dt);
    if (HasEnded()) return;
    if (WasRectClicked(0, &kButton, false, nullptr)) ++buttonClicks;
    if (box.IsOpen()) {
      const SBoxAnswer answer = box.Run();
      if (answer != SBoxAnswer::None) {
        last = answer;
        box.Close();
      }
    }
  }

  SBoxAnswer last = SBoxAnswer::None;
  int buttonClicks = 0;
};

using BoxTest = ScreenTest;

TEST_F(BoxTest, AQuestionHoldsTheCaptureUntilItIsAnsweredAndEachButtonAnswersItsOwn) {
  NewGame();
  for (SBoxAnswer expected : {SBoxAnswer::Yes, SBoxAnswer::No}) {
    auto* screen = static_cast<SBoxScreen*>(Show(new SBoxScreen));
    screen->box.OpenQuestion(1, "db discard lead", kSwitchDiscardLead);
    EXPECT_EQ(gModalCapture, 1);
    EXPECT_TRUE(screen->box.IsOpen(1));
    EXPECT_FALSE(screen->box.IsOpen(2));
    ClickRect(expected == SBoxAnswer::Yes ? screen->box.yesRect : screen->box.noRect);
    EXPECT_EQ(screen->last, expected);
    EXPECT_FALSE(screen->box.IsOpen());
    EXPECT_EQ(gModalCapture, 0);
    // The button under the box took no click while the box was up.
    EXPECT_EQ(screen->buttonClicks, 0);
  }
}

TEST_F(BoxTest, DontAskFlipsItsSwitchBetweenOnAndOffAndSavesAtOnce) {
  NewGame();
  auto* screen = static_cast<SBoxScreen*>(Show(new SBoxScreen));
  SOptions* options = GetOptions();
  options->switches[kSwitchConfirmPublish] = 1;
  screen->box.OpenQuestion(0, "db confirm publish", kSwitchConfirmPublish, kTallQuestionBox);
  std::error_code ignored;
  for (uint8_t expected : {0, 1, 0}) {
    std::filesystem::remove(options->optionsPath, ignored);
    ClickRect(screen->box.dontAskRect);
    EXPECT_EQ(options->switches[kSwitchConfirmPublish], expected);
    EXPECT_TRUE(std::filesystem::exists(options->optionsPath));
    // The square answers nothing: the box stays up with its capture.
    EXPECT_TRUE(screen->box.IsOpen());
    EXPECT_EQ(gModalCapture, 1);
  }
  // A question without a switch has no square.
  screen->box.Close();
  screen->box.OpenQuestion(0, "db discard lead", kNoDontAsk);
  ClickRect(kQuestionBox.dontAsk);
  EXPECT_EQ(options->switches[kSwitchConfirmPublish], 0);
  EXPECT_TRUE(screen->box.IsOpen());
}

TEST_F(BoxTest, ANoticeAnswersOkAndAScreenThatEndsWithItsBoxUpGivesTheCaptureBack) {
  NewGame();
  auto* screen = static_cast<SBoxScreen*>(Show(new SBoxScreen));
  screen->box.OpenNotice(0, "db html");
  // A notice has no Yes.
  ClickRect(kQuestionBox.yes);
  EXPECT_TRUE(screen->box.IsOpen());
  ClickRect(screen->box.okRect);
  EXPECT_EQ(screen->last, SBoxAnswer::Ok);
  EXPECT_EQ(gModalCapture, 0);

  screen->box.OpenNotice(0, "db html");
  ASSERT_EQ(gModalCapture, 1);
  screen->End();
  EXPECT_EQ(gModalCapture, 0);
}

TEST_F(BoxTest, ABoxThatIsNotModalLeavesTheCaptureAloneAndRespectsIt) {
  NewGame();
  auto* screen = static_cast<SBoxScreen*>(Show(new SBoxScreen));
  screen->box.OpenNotice(0, "db html", WithSound(kNoticeBox, kSfxSwitch), false);
  EXPECT_EQ(gModalCapture, 0);
  // Another box's capture holds it back.
  gModalCapture = 1;
  ClickRect(screen->box.okRect);
  EXPECT_TRUE(screen->box.IsOpen());
  gModalCapture = 0;
  ClickRect(screen->box.okRect);
  EXPECT_EQ(screen->last, SBoxAnswer::Ok);
  EXPECT_EQ(gModalCapture, 0);
}

}  // namespace
