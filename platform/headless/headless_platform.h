// The headless backend: window, display, input and clock with no device behind them. Tests drive whole
// frames through the real shell with it, in milliseconds.
#pragma once
#include "platform/core/platform.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/headless_input.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/manual_clock.h"

class SHeadlessPlatform {
 public:
  SHeadlessPlatform() {
    platform.window = &window;
    platform.display = &display;
    platform.input = &input;
    platform.clock = &clock;
    platform.audio = &audio;
  }
  SHeadlessPlatform(const SHeadlessPlatform&) = delete;
  SHeadlessPlatform& operator=(const SHeadlessPlatform&) = delete;

  SHeadlessWindow window;
  SHeadlessDisplay display;
  SHeadlessInput input;
  SManualClock clock;
  SHeadlessAudio audio;
  SPlatform platform;
};
