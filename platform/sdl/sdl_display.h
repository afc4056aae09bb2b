// The display on SDL: the in-memory flipping buffers, presented by converting the front buffer to 32 bits
// through the gamma ramp into a streaming texture, letterboxed to the window, with vsync (on a graphics
// card through its GL, else through SDL's software path), and
// paced so that the frame loop does not spin where the renderer does not really wait for the blank. A frame
// that shows the same pixels through the same ramp as the one before is not converted, uploaded and drawn
// again (the window keeps showing it), unless the system asks for the window to be painted again.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "platform/core/memory_display.h"
#include "platform/core/present_converter.h"

class SSdlWindow;

class SSdlDisplay : public SMemoryDisplay {
 public:
  explicit SSdlDisplay(SSdlWindow& window) : window_(window) {}
  ~SSdlDisplay() override { Close(); }
  bool Open(int width, int height) override;
  void Close() override;
  // Whether frames are presented through SDL's software path (no graphics card, or only a software GL).
  bool PresentsInSoftware() const { return software_; }
  // Not while the texture holds no picture (none shown yet, or the renderer lost it).
  bool SkipsUnchangedFrames() const override { return texture_ && !held_.empty(); }
  void ShowUnchanged() override;

 protected:
  void Show(const SSurface& front, const SGammaRamp& ramp) override;

 private:
  SSdlWindow& window_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool software_ = false;
  // Whether front and ramp are what the texture already holds; if not, remembers them as held.
  bool TextureHolds(const SSurface& front, const SGammaRamp& ramp);
  // Waits for the time of the next frame.
  void KeepPace();

  SPresentConverter converter_;
  uint64_t lastPresent_ = 0;
  std::vector<uint16_t> held_;  // the pixels the texture was last made of, row after row; empty: none
  SGammaRamp heldRamp_ = SGammaRamp::Identity();
};
