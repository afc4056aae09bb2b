// The SDL display and its present step.
#include "platform/sdl/sdl_display.h"

#include "platform/sdl/sdl_window.h"

bool SSdlDisplay::Open(int width, int height) {
  SDL_Window* window = window_.Handle();
  if (!window) {
    error_ = "no window";
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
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
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
}

void SSdlDisplay::Show(const SSurface& front, const SGammaRamp& ramp) {
  if (!texture_) return;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  converter_.SetRamp(ramp);
  converter_.Convert(front, static_cast<uint32_t*>(pixels), pitch);
  SDL_UnlockTexture(texture_);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}
