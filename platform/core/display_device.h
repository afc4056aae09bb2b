// The display the game draws on: an 800 x 600 16-bit mode with a primary surface and one back buffer that
// are flipped once per frame, off-screen surfaces, and a gamma ramp. Implemented by each backend.
#pragma once
#include <string>

#include "platform/core/gamma_ramp.h"
#include "platform/core/surface.h"

enum class SFlipResult {
  Ok,
  StillDrawing,  // the display was busy; try again
  SurfaceLost,   // the buffers were lost; restore the primary and everything else
};

class SDisplayDevice {
 public:
  virtual ~SDisplayDevice() = default;

  // Opens the display mode with its two buffers. False (with LastError set) when it cannot.
  virtual bool Open(int width, int height) = 0;
  // Releases the buffers and the mode; safe to call when not open.
  virtual void Close() = 0;
  // The visible buffer and the buffer every draw targets; null while closed. Both stay the same objects
  // for the whole time the display is open: a flip exchanges their pixels, so that after a flip the back
  // buffer holds the frame shown before the one just flipped in.
  virtual SSurface* Primary() = 0;
  virtual SSurface* BackBuffer() = 0;
  virtual SFlipResult Flip() = 0;
  // Restores both buffers after a loss. False when that failed.
  virtual bool RestorePrimary() = 0;
  // A new off-screen surface in the display's format, owned by the caller (delete it); null on failure.
  virtual SSurface* CreateSurface(int width, int height) = 0;
  virtual void GetGammaRamp(SGammaRamp& ramp) = 0;
  virtual void SetGammaRamp(const SGammaRamp& ramp) = 0;
  virtual std::string LastError() const { return {}; }
  // Whether a frame that would show exactly the picture on the screen may be left out: the game then calls
  // ShowUnchanged in place of drawing and flipping it. Off unless the backend gains by it.
  virtual bool SkipsUnchangedFrames() const { return false; }
  // In place of the flip of such a frame: keeps the pace of the frames and paints the window again where
  // the system asks for it.
  virtual void ShowUnchanged() {}
};
