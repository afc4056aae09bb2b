// The in-memory flipping display shared by the SDL and headless backends.
#include "platform/core/memory_display.h"

#include <new>

bool SMemoryDisplay::Open(int width, int height) {
  if (width <= 0 || height <= 0) {
    error_ = "invalid display size";
    return false;
  }
  primary_ = std::make_unique<SSurface>(width, height);
  back_ = std::make_unique<SSurface>(width, height);
  return true;
}

void SMemoryDisplay::Close() {
  primary_.reset();
  back_.reset();
}

SFlipResult SMemoryDisplay::Flip() {
  if (!primary_) return SFlipResult::SurfaceLost;
  if (primary_->IsLost() || back_->IsLost()) return SFlipResult::SurfaceLost;
  primary_->SwapPixels(*back_);
  Show(*primary_, ramp_);
  return SFlipResult::Ok;
}

bool SMemoryDisplay::RestorePrimary() {
  if (!primary_) return false;
  const bool front = primary_->Restore();
  const bool back = back_->Restore();
  return front && back;
}

SSurface* SMemoryDisplay::CreateSurface(int width, int height) {
  // Sizes come from picture files; one that no display could hold is refused, not attempted.
  if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) return nullptr;
  try {
    return new SSurface(width, height);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
