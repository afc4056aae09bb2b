// The SDL display and its present step.
#include "platform/sdl/sdl_display.h"

#include "platform/sdl/sdl_window.h"

#include <SDL2/SDL_syswm.h>

#include <cstdlib>
#include <cstring>

namespace {
// Whether the X server offers direct rendering on a graphics card (DRI2 or DRI3, or the NVIDIA driver's
// own). Without it, the only GL there is draws on the processor. Outside X11: assumed.
bool DirectRenderingOffered(SDL_Window* window) {
  const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  if (software && *software && std::strcmp(software, "0") != 0) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0, event = 0, error = 0;
    if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) return true;
  }
  return false;
#else
  (void)window;
  return true;
#endif
}

// Whether an accelerated renderer is one in name only: its GL is a software rasteriser.
bool RastersOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (!info.name || std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return false;
  using SGetString = const unsigned char* (*)(unsigned int);
  const auto getString = reinterpret_cast<SGetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"})
    if (std::strstr(name, rasteriser)) return true;
  return false;
}
}  // namespace

bool SSdlDisplay::Open(int width, int height) {
  SDL_Window* window = window_.Handle();
  if (!window) {
    error_ = "no window";
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // A graphics card presents best through its GL. A software rasteriser costs far more processor time
  // than SDL's own software path, which copies the picture into the window as it is, so that path serves
  // a machine without a card.
  software_ = !DirectRenderingOffered(window);
  if (!software_) {
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ && RastersOnTheProcessor(renderer_)) {
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
  }
  if (!renderer_) {
    // The window's own framebuffer, not a GL texture behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    software_ = renderer_ != nullptr;
  }
  if (!renderer_) {
    error_ = SDL_GetError();
    return false;
  }
  if (SDL_RenderSetLogicalSize(renderer_, width, height) != 0) {
    error_ = SDL_GetError();
    Close();
    return false;
  }
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!texture_) {
    error_ = SDL_GetError();
    Close();
    return false;
  }
  if (!SMemoryDisplay::Open(width, height)) {
    Close();
    return false;
  }
  // A black screen until the first frame is flipped.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
  return true;
}

void SSdlDisplay::Close() {
  SMemoryDisplay::Close();
  held_.clear();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
}

namespace {
// At most this many presents per second. Some renderers report vsync and do not wait (virtual and
// software displays), so the pace is kept whatever they claim; it lies above the usual 60 Hz, so a display
// that does wait for the blank is never slowed down by it.
constexpr uint64_t kPacedFramesPerSecond = 75;
}  // namespace

bool SSdlDisplay::TextureHolds(const SSurface& front, const SGammaRamp& ramp) {
  const size_t width = size_t(front.Width()), height = size_t(front.Height());
  bool same = held_.size() == width * height && std::memcmp(&heldRamp_, &ramp, sizeof ramp) == 0;
  for (size_t y = 0; same && y < height; ++y)
    same = std::memcmp(front.Row(int(y)), &held_[y * width], width * 2) == 0;
  if (same) return true;
  held_.resize(width * height);
  for (size_t y = 0; y < height; ++y) std::memcpy(&held_[y * width], front.Row(int(y)), width * 2);
  heldRamp_ = ramp;
  return false;
}

void SSdlDisplay::Show(const SSurface& front, const SGammaRamp& ramp) {
  if (!texture_) return;
  // A still picture (a menu nobody touches) costs the comparison only: no conversion, no upload, and no
  // drawing while the window still shows it.
  const bool changed = !TextureHolds(front, ramp);
  if (changed) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) {
      // The renderer lost its texture (a device reset): make a new one for the next frame.
      SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   front.Width(), front.Height());
      held_.clear();
      return;
    }
    converter_.SetRamp(ramp);
    converter_.Convert(front, static_cast<uint32_t*>(pixels), pitch);
    SDL_UnlockTexture(texture_);
  }
  const bool draw = window_.TakeRepaintRequest() || changed;
  if (draw) {
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  }
  KeepPace();
  if (draw) SDL_RenderPresent(renderer_);
}

void SSdlDisplay::ShowUnchanged() {
  const bool draw = texture_ && !held_.empty() && window_.TakeRepaintRequest();
  if (draw) {
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  }
  KeepPace();
  if (draw) SDL_RenderPresent(renderer_);
}

void SSdlDisplay::KeepPace() {
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  const uint64_t frame = frequency / kPacedFramesPerSecond;
  const uint64_t now = SDL_GetPerformanceCounter();
  if (lastPresent_ && now - lastPresent_ < frame)
    SDL_Delay(static_cast<Uint32>((frame - (now - lastPresent_)) * 1000 / frequency));
  lastPresent_ = SDL_GetPerformanceCounter();
}
