// The stock nodes: frame animations, the cursor, fades and the splash logo, on the headless display.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/bitmap.h"
#include "engine/bitmap_manager.h"
#include "engine/display.h"
#include "engine/frame_animation.h"
#include "engine/gamma_fade.h"
#include "engine/input.h"
#include "engine/mouse_cursor.h"
#include "engine/node.h"
#include "engine/splash_screen.h"
#include "engine/sprite.h"
#include "platform/headless/headless_platform.h"

namespace {

// A bitmap of one colour, registered with the cache as if a bundle held it.
void AddTestBitmap(const char* name, int width, int height, uint16_t colour) {
  auto* bitmap = new SBitmap;
  bitmap->name = name;
  bitmap->width = width;
  bitmap->height = height;
  // Two bytes a pixel and no padding between rows.
  bitmap->pitch = width * 2;
  bitmap->byteSize = width * height * 2;
  bitmap->pixels.reset(new uint8_t[bitmap->byteSize]);
  for (int i = 0; i < width * height; ++i) {
    // Low byte first, the order in which a little-endian machine reads a 16-bit pixel.
    bitmap->pixels[2 * i] = static_cast<uint8_t>(colour);
    bitmap->pixels[2 * i + 1] = static_cast<uint8_t>(colour >> 8);
  }
  bitmap->state = InMemory;
  GetBitmapManager()->InsertIdle(name, bitmap);
}

// Sets up the display on the headless platform, fills the bitmap cache with pictures of one colour
// each, and gives the tests a root node to hang stock nodes on. Time passes only through the dt
// handed to Update, so a test chooses exactly when a frame changes or a period expires. Results
// are read from pixels, gBrightness, the Dead flag and the reference counts in the cache.
class StockNodes : public testing::Test {
 protected:
  StockNodes() {
    // InitDisplay works on the current platform, so the pointer has to be set first.
    gPlatform = &backend_.platform;
    EXPECT_TRUE(InitDisplay());
    GetBitmapManager();
    AddTestBitmap("frame one", 4, 4, 0x1111);
    AddTestBitmap("frame two", 4, 4, 0x2222);
    AddTestBitmap("frame three", 4, 4, 0x3333);
    AddTestBitmap("cursor5", 8, 8, 0x7777);
    AddTestBitmap("big logo", 640, 480, 0x4444);
    root_ = new SNode(Concurrent);
    gShowCursor = 0;
  }
  ~StockNodes() override {
    // Teardown runs against the order of setup. Ending the nodes gives their pictures back, which
    // needs the cache; the display and the platform go last.
    root_->End();
    root_->Destroy(true);
    delete gBitmapManager;
    ReleaseDisplay();
    gPlatform = nullptr;
  }
  void Frame(double dt) {
    // Starting from black, any colour found afterwards was drawn in this very frame.
    gBackBuffer->Fill(0);
    root_->Update(kUpdateFrame, dt);
  }
  uint16_t Pixel(int x, int y) { return gBackBuffer->PixelAt(x, y); }
  // The name must be one the constructor added, as the result of Find is used directly.
  int RefCount(const char* name) { return GetBitmapManager()->Find(name)->refCount; }

  SHeadlessPlatform backend_;
  SNode* root_ = nullptr;
};

const char* const kNames[] = {"frame one", "frame two", "frame three"};
// An x and a y for each of the three frames, all at (10, 10).
const int kPositions[] = {10, 10, 10, 10, 10, 10};
// Times at which frames end, counted from the start of the animation, not lengths: at 0.15 the
// second frame shows, as 0.1 has passed and 0.2 has not.
const float kEndTimes[] = {0.1f, 0.2f, 0.3f};

}  // namespace

TEST_F(StockNodes, LoopingAnimationStartsOverAfterItsLastFrame) {
  auto* anim = new SFrameAnimation(kNames, kPositions, kEndTimes, nullptr, true, 3);
  root_->AddChild(anim);
  const struct {
    double dt;  // frame time; the comment gives the animation's time after it
    int frame;
    uint16_t colour;
  } steps[] = {{0.05, 0, 0x1111} /* 0.05 */, {0.1, 1, 0x2222} /* 0.15 */, {0.1, 2, 0x3333} /* 0.25 */,
               {0.1, 0, 0x1111} /* 0.35: started over */, {0.1, 1, 0x2222} /* 0.45 */};
  for (const auto& s : steps) {
    Frame(s.dt);
    EXPECT_EQ(anim->frameIndex, s.frame);
    EXPECT_EQ(Pixel(10, 10), s.colour);
  }
  EXPECT_FALSE(anim->Has(Dead));
}

TEST_F(StockNodes, EndingAnimationDrawsItsLastFrameAndCountsDown) {
  // The animation keeps the address and takes one off when it ends: 2 becomes 1.
  int running = 2;
  auto* anim = new SFrameAnimation(kNames, kPositions, kEndTimes, &running, false, 3);
  root_->AddChild(anim);
  // The pictures are already held before the first update.
  EXPECT_EQ(RefCount("frame three"), 1);
  Frame(0.25);
  EXPECT_EQ(Pixel(10, 10), 0x3333);
  Frame(0.1);  // 0.35: expires in its tick, draws the last frame once more in End, and Run does not run
  EXPECT_TRUE(anim->Has(Dead));
  // Frame blacked the buffer first, so this colour proves that the expiring tick drew.
  EXPECT_EQ(Pixel(10, 10), 0x3333);
  EXPECT_EQ(running, 1);
  EXPECT_EQ(RefCount("frame one"), 0);
  EXPECT_EQ(RefCount("frame three"), 0);
  Frame(0.1);  // removed by its parent; the counter is not touched again
  EXPECT_EQ(root_->firstChild, nullptr);
  EXPECT_EQ(running, 1);
}

TEST_F(StockNodes, AnimationsWithoutFramesOrTimeNeitherHangNorReadOutside) {
  // Shared by three of the four nodes below. It lives on the stack, while the fixture ends the
  // tree only after the test body has returned; hence the explicit End at the bottom.
  int running = 3;
  // With a length of zero, a loop that kept winding its time back by the whole length would never
  // finish.
  const float zeros[] = {0.0f, 0.0f, 0.0f};
  auto* empty = new SFrameAnimation(kNames, kPositions, kEndTimes, &running, false, 0);
  // Null arrays are allowed here because there are no frames to read from them.
  auto* emptyLoop = new SFrameAnimation(nullptr, nullptr, nullptr, nullptr, true, 0);
  auto* instantLoop = new SFrameAnimation(kNames, kPositions, zeros, &running, true, 3);
  auto* instant = new SFrameAnimation(kNames, kPositions, zeros, &running, false, 3);
  for (SNode* n : {static_cast<SNode*>(empty), static_cast<SNode*>(emptyLoop), static_cast<SNode*>(instantLoop),
                   static_cast<SNode*>(instant)}) {
    n->flags |= Concurrent;
    root_->AddChild(n);
  }
  for (int i = 0; i < 5; ++i) Frame(0.5);
  EXPECT_EQ(running, 1);  // the two ending ones ended at once
  EXPECT_GE(instantLoop->frameIndex, 0);
  EXPECT_LT(instantLoop->frameIndex, 3);
  EXPECT_FALSE(instantLoop->Has(Dead));
  EXPECT_FALSE(emptyLoop->Has(Dead));
  root_->End();  // the looping one counts down too, while its counter still exists
  EXPECT_EQ(running, 0);
}

TEST_F(StockNodes, CursorIsDrawnAtTheMouseOnlyOnceTheMenuShowsIt) {
  auto* cursor = new SMouseCursor;
  root_->AddChild(cursor);
  // The fractions are cut off, which puts the picture's top left corner at (100, 50); the pixels
  // just left and above stay black.
  gMouseX = 100.7f;
  gMouseY = 50.2f;
  Frame(0.02);
  EXPECT_EQ(Pixel(100, 50), 0);
  gShowCursor = 1;
  Frame(0.02);
  EXPECT_EQ(Pixel(100, 50), 0x7777);
  EXPECT_EQ(Pixel(99, 50), 0);
  EXPECT_EQ(Pixel(100, 49), 0);
  root_->End();  // shutdown ends the cursor with the tree and gives its picture back
  EXPECT_EQ(RefCount("cursor5"), 0);
  gShowCursor = 0;
}

TEST_F(StockNodes, FadesRunOverTheirPeriodAndClearTheScreenAtTheirEnds) {
  // Brightness is elapsed time over period: 0.25, then 0.75. The third update reaches 1.25, past
  // the period, so the fade ends without another step and 0.75 remains.
  auto* fadeIn = new SGammaFade(kFadeIn, 1.0);
  root_->AddChild(fadeIn);
  // Painted before the first update, so the clearing below is the work of the fade's start.
  gPrimarySurface->Fill(0x5555);
  root_->Update(kUpdateFrame, 0.25);
  EXPECT_EQ(gPrimarySurface->PixelAt(0, 0), 0);  // cleared when it starts
  EXPECT_DOUBLE_EQ(gBrightness, 0.25);
  root_->Update(kUpdateFrame, 0.5);
  EXPECT_DOUBLE_EQ(gBrightness, 0.75);
  root_->Update(kUpdateFrame, 0.5);  // expires before reaching 1
  EXPECT_TRUE(fadeIn->Has(Dead));
  EXPECT_DOUBLE_EQ(gBrightness, 0.75);

  // Fading out runs the other way: (2.0 - 0.5) / 2.0 = 0.75, then (2.0 - 1.5) / 2.0 = 0.25. The
  // last update reaches 2.5 and expires.
  auto* fadeOut = new SGammaFade(kFadeClearAtEnd, 2.0);
  root_->AddChild(fadeOut);
  root_->Update(kUpdateFrame, 0.5);
  EXPECT_DOUBLE_EQ(gBrightness, 0.75);
  // Painted again in mid-fade to show that the screen is left alone until the end.
  gPrimarySurface->Fill(0x5555);
  root_->Update(kUpdateFrame, 1.0);
  EXPECT_DOUBLE_EQ(gBrightness, 0.25);
  EXPECT_EQ(gPrimarySurface->PixelAt(0, 0), 0x5555);
  root_->Update(kUpdateFrame, 1.0);
  EXPECT_TRUE(fadeOut->Has(Dead));
  EXPECT_EQ(gPrimarySurface->PixelAt(0, 0), 0);  // cleared when it ends
}

TEST_F(StockNodes, SplashLogoIsCentred) {
  // Not hung on the root, so the test has to end it by hand for the logo to be given back.
  SSplashScreen splash(0, "big logo", false);
  ASSERT_NE(splash.logo, nullptr);
  // (800 - 640) / 2 = 80 and (600 - 480) / 2 = 60.
  EXPECT_EQ(splash.logo->x, 80);
  EXPECT_EQ(splash.logo->y, 60);
  EXPECT_DOUBLE_EQ(splash.period, 8.0);
  EXPECT_TRUE(splash.Has(Timed) && splash.Has(EndOnExpiry));
  splash.End();
  EXPECT_EQ(RefCount("big logo"), 0);
}
