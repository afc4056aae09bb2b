// The whole game shell on the headless backend, for tests that drive frames: start-up with the given hooks,
// frames of a chosen length, and mouse and keyboard scripted per frame. The media folder is the build's.
#pragma once
#include <string>

#include "engine/shell.h"
#include "engine/splash_screen.h"
#include "platform/core/program_folder.h"
#include "platform/headless/headless_platform.h"

#ifndef RV_BUILD_DIR
#define RV_BUILD_DIR "."
#endif

class SHeadlessGame {
 public:
  static constexpr double kFrameTime = 1.0 / 60.0;

  // The splash screens are skipped (their bundles loaded at once) unless keepSplashes is set.
  explicit SHeadlessGame(const SShellHooks& hooks = {}, bool keepSplashes = false) {
    SetProgramFolderForTests(RV_BUILD_DIR);
    started = StartGame(backend.platform, hooks);
    if (started && !keepSplashes) SkipSplashScreensForTests(gScreenQueue);
  }
  ~SHeadlessGame() {
    ResetShellForTests();
    SetProgramFolderForTests("");
  }
  SHeadlessGame(const SHeadlessGame&) = delete;
  SHeadlessGame& operator=(const SHeadlessGame&) = delete;

  // One pass of the event loop after dt seconds; false once the game has ended.
  bool Frame(double dt = kFrameTime) {
    backend.clock.Advance(dt);
    return PumpMessages();
  }
  bool Frames(int count, double dt = kFrameTime) {
    for (int i = 0; i < count; ++i)
      if (!Frame(dt)) return false;
    return true;
  }
  // A left click at (x, y): a frame with the button down there, then a frame with it up.
  bool Click(int x, int y, int button = 0) {
    backend.input.MoveMouseTo(x, y);
    backend.input.SetButton(button, true);
    if (!Frame()) return false;
    backend.input.SetButton(button, false);
    return Frame();
  }
  // A key pressed in one frame and released in the next (the way WasKeyPressed needs it), then one more
  // frame in which the press is reported.
  bool Key(uint8_t scanCode) {
    backend.input.KeyDown(scanCode);
    if (!Frame()) return false;
    backend.input.KeyUp(scanCode);
    return Frame() && Frame();
  }
  bool SaveFrame(const std::string& path) const { return backend.display.SaveFrontPng(path); }

  SHeadlessPlatform backend;
  bool started = false;
};
