// The display of both backends: two in-memory buffers swapped by each flip, the gamma ramp kept for the
// present step, and a hook through which a backend shows the new front buffer.
#pragma once
#include <memory>

#include "platform/core/display_device.h"

class SMemoryDisplay : public SDisplayDevice {
 public:
  // The largest side of an off-screen surface.
  static constexpr int kMaxSurfaceSide = 8192;

  bool Open(int width, int height) override;
  void Close() override;
  SSurface* Primary() override { return primary_.get(); }
  SSurface* BackBuffer() override { return back_.get(); }
  SFlipResult Flip() override;
  bool RestorePrimary() override;
  SSurface* CreateSurface(int width, int height) override;
  void GetGammaRamp(SGammaRamp& ramp) override { ramp = ramp_; }
  void SetGammaRamp(const SGammaRamp& ramp) override { ramp_ = ramp; }
  std::string LastError() const override { return error_; }

  const SGammaRamp& Ramp() const { return ramp_; }
  bool IsOpen() const { return primary_ != nullptr; }

 protected:
  // Called after each successful flip with the new front buffer; the backend puts it on the screen.
  virtual void Show(const SSurface& front, const SGammaRamp& ramp) {}
  std::string error_;

 private:
  std::unique_ptr<SSurface> primary_;
  std::unique_ptr<SSurface> back_;
  SGammaRamp ramp_ = SGammaRamp::Identity();
};
