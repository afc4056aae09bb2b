// The display on the headless backend: brightness, clearing, the back-buffer blit, busy flips and loss.
#include "engine/display.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/headless/headless_platform.h"

namespace {

// Runs the display's global functions against a headless device and checks the globals, both
// surfaces and the device's counters. The constructor installs the platform and a known gamma ramp
// before InitDisplay, which takes that ramp as the start-up ramp that brightness scales. Tests
// then draw to the back buffer and present it, with busy flips, lost surfaces or failed restores
// set up beforehand. The destructor releases the display while the platform is still installed.
class Display : public testing::Test {
 protected:
  Display() {
    gPlatform = &backend_.platform;
    SGammaRamp startup;
    for (int i = 0; i < 256; ++i) startup.red[i] = startup.green[i] = startup.blue[i] = static_cast<uint16_t>(i * 200 + 7);
    backend_.display.SetGammaRamp(startup);
    EXPECT_TRUE(InitDisplay());
  }
  ~Display() override {
    ReleaseDisplay();
    gPlatform = nullptr;
  }
  SHeadlessPlatform backend_;
};

TEST_F(Display, OpensWithTheDeviceRampAndBothBuffers) {
  EXPECT_EQ(gDisplayReady, 1u);
  ASSERT_NE(gBackBuffer, nullptr);
  EXPECT_EQ(GetBackBuffer(), gBackBuffer);
  EXPECT_EQ(gBackBuffer->Width(), 800);
  EXPECT_EQ(gPrimarySurface->Height(), 600);
  EXPECT_EQ(gStartupGammaRamp.green[10], 2007);
  EXPECT_EQ(gGammaRamp.blue[255], 51007);
}

TEST_F(Display, BrightnessScalesTheStartupRamp) {
  // Factors outside 0 to 1 are clamped: 1.5 is stored as 1.0 and -1.0 as 0.0. 51007 x 0.5 =
  // 25503.5 becomes 25503.
  const struct {
    double factor;
    double stored;
    uint16_t entry255;  // start-up 51007 times the factor, truncated
  } cases[] = {{1.5, 1.0, 51007}, {-1.0, 0.0, 0}, {0.5, 0.5, 25503}, {0.0, 0.0, 0}, {0.5, 0.5, 25503}, {1.0, 1.0, 51007}};
  for (const auto& c : cases) {
    SetBrightness(c.factor);
    EXPECT_EQ(gBrightness, c.stored) << c.factor;
    EXPECT_EQ(gGammaRamp.red[255], c.entry255) << c.factor;
    EXPECT_EQ(backend_.display.Ramp().blue[255], c.entry255) << c.factor;  // applied on the device
  }
  // Going to black first shows that scaling starts from the start-up ramp; scaling the current
  // ramp would leave it at 0.
  SetBrightness(0.0);
  SetBrightness(0.5);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(gGammaRamp.green[i], static_cast<uint16_t>((i * 200 + 7) * 0.5));
}

TEST_F(Display, ClearScreenClearsTheBackBufferOrBoth) {
  gPrimarySurface->Fill(5);
  gBackBuffer->Fill(5);
  ClearScreen(1);
  EXPECT_EQ(gBackBuffer->PixelAt(799, 599), 0);
  EXPECT_EQ(gPrimarySurface->PixelAt(0, 0), 5);
  ClearScreen(0);
  EXPECT_EQ(gPrimarySurface->PixelAt(0, 0), 0);
}

TEST_F(Display, BlitToBackBufferDrawsOnlyWhatFitsWhole) {
  std::unique_ptr<SSurface> picture(CreateOffscreenSurface(100, 50));
  ASSERT_NE(picture, nullptr);
  picture->Fill(0x1234);
  picture->SetColourKey(0x1234, 0x1234);
  // 700 + 100 = 800 and 550 + 50 = 600, so the picture just fits in the corner.
  BlitToBackBuffer(700, 550, picture.get(), {0, 0, 100, 50}, false);
  EXPECT_EQ(gBackBuffer->PixelAt(799, 599), 0x1234);
  gBackBuffer->Fill(0);
  BlitToBackBuffer(700, 550, picture.get(), {0, 0, 100, 50}, true);  // all key colour
  EXPECT_EQ(gBackBuffer->PixelAt(799, 599), 0);
  // One starts left of the screen and the next ends at 850, so neither draws, not even the visible
  // part.
  BlitToBackBuffer(-10, 0, picture.get(), {0, 0, 100, 50}, false);
  BlitToBackBuffer(750, 0, picture.get(), {0, 0, 100, 50}, false);
  BlitToBackBuffer(0, 0, nullptr, {0, 0, 100, 50}, false);
  EXPECT_EQ(gBackBuffer->PixelAt(0, 0), 0);
  EXPECT_EQ(gBackBuffer->PixelAt(799, 0), 0);
  BlitToBackBuffer(750, 0, picture.get(), {0, 0, 50, 50}, false);  // cut to the screen by the caller
  EXPECT_EQ(gBackBuffer->PixelAt(799, 0), 0x1234);
}

TEST_F(Display, PresentRetriesABusyFlip) {
  backend_.display.busyFlips = 3;
  gBackBuffer->Fill(9);
  PresentFrame();
  // Three busy answers and the one that succeeds.
  EXPECT_EQ(backend_.display.flipCalls, 4);
  EXPECT_EQ(backend_.display.flips, 1);
  EXPECT_EQ(gPrimarySurface->PixelAt(0, 0), 9);
}

TEST_F(Display, LostFrameIsNotShownAndTheNextDrawsNormally) {
  backend_.display.LoseSurfaces();
  gBackBuffer->Fill(9);  // refused: the buffer is lost
  // The present that finds the loss restores both buffers but shows nothing, as the frame's
  // drawing was refused.
  PresentFrame();
  EXPECT_EQ(backend_.display.flips, 0);
  EXPECT_FALSE(gPrimarySurface->IsLost());
  EXPECT_FALSE(gBackBuffer->IsLost());
  gBackBuffer->Fill(7);
  PresentFrame();
  EXPECT_EQ(backend_.display.flips, 1);
  EXPECT_EQ(gPrimarySurface->PixelAt(400, 300), 7);
}

TEST_F(Display, FailedRestoreTriesAgainAtTheNextPresent) {
  backend_.display.LoseSurfaces();
  gPrimarySurface->SetRestoreFails(true);
  PresentFrame();
  EXPECT_TRUE(gPrimarySurface->IsLost());
  gPrimarySurface->SetRestoreFails(false);
  PresentFrame();  // restores, not shown
  PresentFrame();
  EXPECT_EQ(backend_.display.flips, 1);
}

TEST_F(Display, DisplayThatCannotOpen) {
  // Undoes the constructor's InitDisplay so that opening can fail from a closed state. The
  // destructor releases again, so ReleaseDisplay must accept being called twice.
  ReleaseDisplay();
  backend_.display.failOpen = true;
  EXPECT_FALSE(InitDisplay());
  EXPECT_EQ(gDisplayReady, 0u);
  EXPECT_EQ(gBackBuffer, nullptr);
  PresentFrame();  // harmless
}

}  // namespace
