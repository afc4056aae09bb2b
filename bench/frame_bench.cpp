// One full frame on the headless display (clear, a full-screen background, 50 keyed 165 x 132 pictures,
// flip, and the present conversion to 32 bits through the gamma ramp) against a plain memcpy of as many
// bytes: the ratio of the two says how close the blitter comes to the memory bandwidth.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/display.h"
#include "platform/core/present_converter.h"
#include "platform/headless/headless_platform.h"

namespace {

constexpr int kPictures = 50;
constexpr int kPictureWidth = 165;
constexpr int kPictureHeight = 132;
constexpr uint16_t kKey = 0xF81F;

// Bytes the frame writes: clear, background, pictures, and the 32-bit present.
constexpr size_t kFrameBytes = static_cast<size_t>(kScreenWidth) * kScreenHeight * 2 * 2 +
                               static_cast<size_t>(kPictures) * kPictureWidth * kPictureHeight * 2 +
                               static_cast<size_t>(kScreenWidth) * kScreenHeight * 4;

void BM_ComposeFrame(benchmark::State& state) {
  SHeadlessPlatform backend;
  gPlatform = &backend.platform;
  InitDisplay();
  std::unique_ptr<SSurface> background(CreateOffscreenSurface(kScreenWidth, kScreenHeight));
  std::unique_ptr<SSurface> picture(CreateOffscreenSurface(kPictureWidth, kPictureHeight));
  int pitch = 0;
  uint16_t* p = background->Lock(&pitch);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) p[y * pitch / 2 + x] = static_cast<uint16_t>(x * 31 + y);
  p = picture->Lock(&pitch);
  for (int y = 0; y < kPictureHeight; ++y)
    for (int x = 0; x < kPictureWidth; ++x)
      p[y * pitch / 2 + x] = ((x / 8 + y / 8) % 3 == 0) ? kKey : static_cast<uint16_t>(x + y * 7);
  picture->SetColourKey(kKey, kKey);

  SGammaRamp ramp = SGammaRamp::Identity();
  for (auto& v : ramp.green) v = static_cast<uint16_t>(v * 0.9);
  SPresentConverter converter;
  std::vector<uint32_t> screen(static_cast<size_t>(kScreenWidth) * kScreenHeight);

  for (auto _ : state) {
    ClearScreen(1);
    BlitToBackBuffer(0, 0, background.get(), {0, 0, kScreenWidth, kScreenHeight}, false);
    for (int i = 0; i < kPictures; ++i) {
      const int x = (i * 97) % (kScreenWidth - kPictureWidth);
      const int y = (i * 61) % (kScreenHeight - kPictureHeight);
      BlitToBackBuffer(x, y, picture.get(), {0, 0, kPictureWidth, kPictureHeight}, true);
    }
    PresentFrame();
    converter.SetRamp(ramp);
    converter.Convert(*gPrimarySurface, screen.data(), kScreenWidth * 4);
    benchmark::DoNotOptimize(screen.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFrameBytes));
  picture.reset();
  background.reset();
  ReleaseDisplay();
  gPlatform = nullptr;
}
BENCHMARK(BM_ComposeFrame)->Unit(benchmark::kMicrosecond);

void BM_MemcpyOfOneFrame(benchmark::State& state) {
  std::vector<uint8_t> from(kFrameBytes, 1), to(kFrameBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kFrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFrameBytes));
}
BENCHMARK(BM_MemcpyOfOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
