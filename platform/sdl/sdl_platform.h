// The SDL backend: the real window, display, keyboard and mouse, and the machine's clock.
#pragma once
#include "platform/core/clock.h"
#include "platform/core/platform.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"

class SSdlPlatform {
 public:
  SSdlPlatform() : window(input), display(window) {
    platform.window = &window;
    platform.display = &display;
    platform.input = &input;
    platform.clock = &clock;
    platform.audio = &audio;
  }
  SSdlPlatform(const SSdlPlatform&) = delete;
  SSdlPlatform& operator=(const SSdlPlatform&) = delete;

  // Declared in this order so that the display goes before the window that holds SDL running.
  SSdlInput input;
  SSdlWindow window;
  SSdlDisplay display;
  SSteadyClock clock;
  SSdlAudio audio;  // closed by the shell; goes first, before the window
  SPlatform platform;
};
