// The SDL display on a machine without a graphics card (a virtual X server): frames go through SDL's
// software path, and the window shows exactly the pixels the present conversion makes of the frame.
// Runs where a display is (the CTest entry starts a virtual X server); skipped elsewhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/present_converter.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"

namespace {
TEST(SdlDisplayOnVirtualX, PresentsTheConvertedFrameThroughTheSoftwarePath) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  SSdlInput input;
  SSdlWindow window(input);
  ASSERT_TRUE(window.Create("Rumorvale display test", 800, 600)) << window.LastError();
  {
    SSdlDisplay display(window);
    ASSERT_TRUE(display.Open(800, 600)) << display.LastError();
    EXPECT_TRUE(display.PresentsInSoftware());

    SGammaRamp ramp = SGammaRamp::Identity();
    for (int i = 0; i < 256; ++i) ramp.green[i] = static_cast<uint16_t>(ramp.green[i] * 3 / 4);
    display.SetGammaRamp(ramp);
    int pitch = 0;
    uint16_t* back = display.BackBuffer()->Lock(&pitch);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) back[y * (pitch / 2) + x] = static_cast<uint16_t>((y * 800 + x) * 40503u);
    ASSERT_EQ(display.Flip(), SFlipResult::Ok);

    SDL_Surface* shown = SDL_GetWindowSurface(window.Handle());
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->w, 800);
    ASSERT_EQ(shown->h, 600);
    SPresentConverter converter;
    converter.SetRamp(ramp);
    const SSurface& front = *display.Primary();
    int wrong = 0;
    ASSERT_EQ(SDL_LockSurface(shown), 0);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        Uint8 r = 0, g = 0, b = 0;
        Uint32 pixel = 0;
        const auto* row = static_cast<const Uint8*>(shown->pixels) + y * shown->pitch;
        std::memcpy(&pixel, row + x * shown->format->BytesPerPixel, shown->format->BytesPerPixel);
        SDL_GetRGB(pixel, shown->format, &r, &g, &b);
        wrong += (uint32_t(r) << 16 | uint32_t(g) << 8 | b) != converter.ConvertPixel(front.Row(y)[x]);
      }
    SDL_UnlockSurface(shown);
    EXPECT_EQ(wrong, 0);
  }
  window.Destroy();
}
}  // namespace
