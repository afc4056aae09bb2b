// The game window on SDL: full-screen at the desktop's resolution where a window manager carries that
// out, else a plain 800 x 600 window; the picture is letterboxed into whatever size the window has and
// follows it when it changes; the system cursor is hidden. Its event pump turns SDL's events into the
// shell's window events and hands input events to the input device.
#pragma once
#include <SDL2/SDL.h>

#include <deque>

#include "platform/core/window.h"

class SSdlInput;

class SSdlWindow : public SWindow {
 public:
  explicit SSdlWindow(SSdlInput& input) : input_(input) {}
  ~SSdlWindow() override { Destroy(); }
  bool Create(const char* title, int width, int height) override;
  bool NextEvent(SWindowEvent& event, bool wait) override;
  void Destroy() override;
  bool IsOpen() const override { return window_ != nullptr; }
  std::string LastError() const override { return error_; }

  SDL_Window* Handle() const { return window_; }
  // Whether the system asked for the window's content to be drawn again (shown, uncovered or resized)
  // since the last call.
  bool TakeRepaintRequest() {
    const bool requested = repaintRequested_;
    repaintRequested_ = false;
    return requested;
  }

 private:
  // Queues the window events an SDL event stands for, or passes it to the input device.
  void Translate(const SDL_Event& event);
  // Whether a window manager runs on the display (always assumed outside X11).
  static bool WindowManagerRuns();
  // Without a window manager nobody carries out the full-screen request, yet SDL takes the desktop's size
  // for the window, and the picture would be fitted to a size the window does not have. Such a window
  // leaves full-screen, so that SDL's size is the real one.
  void KeepRealSizeWithoutWindowManager();

  SSdlInput& input_;
  SDL_Window* window_ = nullptr;
  bool sdlStarted_ = false;
  bool repaintRequested_ = true;
  std::deque<SWindowEvent> pending_;
  std::string error_;
};
