// The backend the game runs on: its window, display, input devices and clock. main() fills one (SDL for the
// game, headless for tests) and the engine reaches it through gPlatform. The backend object owns them all.
#pragma once

class SWindow;
class SDisplayDevice;
class SInputDevice;
class SClock;
class SAudioDevice;

struct SPlatform {
  SWindow* window = nullptr;
  SDisplayDevice* display = nullptr;
  SInputDevice* input = nullptr;
  SClock* clock = nullptr;
  SAudioDevice* audio = nullptr;  // null: the game runs silent
};

extern SPlatform* gPlatform;
