// The SDL window and its event pump.
#include "platform/sdl/sdl_window.h"

#include <SDL2/SDL_syswm.h>

#include <cstring>

#include "platform/sdl/sdl_input.h"

namespace {
// While the game is inactive the pump sleeps in the system at most this long, so a quit signal is noticed.
constexpr int kWaitMilliseconds = 100;

#if defined(SDL_VIDEO_DRIVER_X11)
// A window manager of today announces itself on the root window (_NET_SUPPORTING_WM_CHECK).
bool HasWindowManager(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &after, &data);
  const bool found = status == Success && data && count == 1;
  if (data) XFree(data);
  return found;
}
#endif
}  // namespace

bool SSdlWindow::WindowManagerRuns() {
#if defined(SDL_VIDEO_DRIVER_X11)
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return true;
  // A connection of its own for the question, before the window exists: SDL opens its own.
  Display* display = XOpenDisplay(nullptr);
  if (!display) return true;
  const bool found = HasWindowManager(display);
  XCloseDisplay(display);
  return found;
#else
  return true;
#endif
}

void SSdlWindow::KeepRealSizeWithoutWindowManager() {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return;
  if (HasWindowManager(info.info.x11.display)) return;
  SDL_SetWindowFullscreen(window_, 0);
#endif
}

bool SSdlWindow::Create(const char* title, int width, int height) {
  // The game handles SIGINT and SIGTERM itself, so that shutdown runs once on its own path.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  sdlStarted_ = true;
  // Full screen or a window is decided before the window is made: without a window manager nobody carries
  // out a full-screen request, and SDL would wait for it (and again for leaving it) in vain.
  const Uint32 flags = WindowManagerRuns() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) {
    error_ = SDL_GetError();
    Destroy();
    return false;
  }
  KeepRealSizeWithoutWindowManager();
  SDL_ShowCursor(SDL_DISABLE);
  SDL_RaiseWindow(window_);
  return true;
}

void SSdlWindow::Destroy() {
  if (window_) {
    SDL_ShowCursor(SDL_ENABLE);
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (sdlStarted_) {
    SDL_Quit();
    sdlStarted_ = false;
  }
  pending_.clear();
}

void SSdlWindow::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      pending_.push_back({SWindowEventType::Destroy});
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          pending_.push_back({SWindowEventType::Activate});
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // As the system reports a deactivation: the activation message, then the focus loss.
          input_.ReleaseButtons();
          pending_.push_back({SWindowEventType::Activate});
          pending_.push_back({SWindowEventType::KillFocus});
          break;
        case SDL_WINDOWEVENT_CLOSE:
          pending_.push_back({SWindowEventType::Destroy});
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          repaintRequested_ = true;
          break;
        default:
          break;
      }
      break;
    default:
      input_.HandleEvent(event);
      break;
  }
}

bool SSdlWindow::NextEvent(SWindowEvent& event, bool wait) {
  if (pending_.empty() && window_) {
    SDL_Event sdlEvent;
    bool got = SDL_PollEvent(&sdlEvent) != 0;
    if (!got && wait) got = SDL_WaitEventTimeout(&sdlEvent, kWaitMilliseconds) != 0;
    while (got) {
      Translate(sdlEvent);
      if (!pending_.empty()) break;
      got = SDL_PollEvent(&sdlEvent) != 0;
    }
  }
  if (pending_.empty()) return false;
  event = pending_.front();
  pending_.pop_front();
  return true;
}
