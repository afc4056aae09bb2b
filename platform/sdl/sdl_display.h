// The display on SDL: the in-memory flipping buffers, presented by converting the front buffer to 32 bits
// through the gamma ramp into a streaming texture, letterboxed to the window, with vsync, and
// paced so that the frame loop does not spin where the renderer does not really wait for the blank.
#pragma once
#include <SDL2/SDL.h>

#include "platform/core/memory_display.h"
#include "platform/core/present_converter.h"

class SSdlWindow;

class SSdlDisplay : public SMemoryDisplay {
 public:
  explicit SSdlDisplay(SSdlWindow& window) : window_(window) {}
  ~SSdlDisplay() override { Close(); }
  bool Open(int width, int height) override;
  void Close() override;

 protected:
  void Show(const SSurface& front, const SGammaRamp& ramp) override;

 private:
  SSdlWindow& window_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SPresentConverter converter_;
  uint64_t lastPresent_ = 0;
};
