// The in-memory RGB565 surface and its clipped blitter.
#include "platform/core/surface.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace {

// One counter serves all surfaces, which is what keeps a version from being shared by two of them.
uint64_t gLastVersion = 0;
SSurface::SChangeObserver gChangeObserver = nullptr;

// The constructor enters each surface here and the destructor removes it, so LoseAllSurfaces meets
// no dangling pointer.
std::unordered_set<SSurface*>& LiveSurfaces() {
  static std::unordered_set<SSurface*> surfaces;
  return surfaces;
}

// Clips a copy of w x h pixels from (sx, sy) of a sw x sh source to (dx, dy) of a dw x dh destination.
// Returns false when nothing is left.
bool ClipCopy(int& sx, int& sy, int& dx, int& dy, int& w, int& h, int sw, int sh, int dw, int dh) {
  // Cutting the source's left edge moves the destination by the same amount: sx -3, dx 10, w 8
  // become 0, 13, 5. The destination edges come afterwards because dx may have moved; they can
  // only raise sx, so it stays non-negative.
  if (sx < 0) { dx -= sx; w += sx; sx = 0; }
  if (sy < 0) { dy -= sy; h += sy; sy = 0; }
  if (dx < 0) { sx -= dx; w += dx; dx = 0; }
  if (dy < 0) { sy -= dy; h += dy; dy = 0; }
  w = std::min({w, sw - sx, dw - dx});
  h = std::min({h, sh - sy, dh - dy});
  return w > 0 && h > 0;
}

// One keyed row: every source pixel outside the key range replaces the pixel under it. Written as a select
// so that the compiler turns it into vector blends, with a wider copy for machines that have one.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void KeyedRow(uint16_t* dst, const uint16_t* src, int w, uint16_t lo, uint16_t hi) {
  for (int j = 0; j < w; ++j) {
    const uint16_t p = src[j];
    // Both ends of the key range count as key. The old pixel is written back for a skipped one, so
    // the store is unconditional.
    dst[j] = (p < lo || p > hi) ? p : dst[j];
  }
}

}  // namespace

// The pitch is computed from width_, which is declared before it and therefore already set. A
// width of 13 gives a pitch of 16 pixels.
SSurface::SSurface(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pitchPixels_((width_ + 7) & ~7) {
  pixels_.assign(static_cast<size_t>(pitchPixels_) * height_, 0);
  version_ = ++gLastVersion;
  LiveSurfaces().insert(this);
}

SSurface::~SSurface() {
  // The pixels are still intact here, since members are destroyed only after this body, so the
  // observer can read them a last time.
  Changing();
  LiveSurfaces().erase(this);
}

void SSurface::SetChangeObserver(SChangeObserver observer) { gChangeObserver = observer; }

// Must run before the change itself: the observer then sees the old pixels, key and version, and
// only afterwards does the version move on.
void SSurface::Changing() {
  if (gChangeObserver) gChangeObserver(*this);
  version_ = ++gLastVersion;
}

void SSurface::SetColourKey(uint32_t low, uint32_t high) {
  Changing();
  hasKey_ = true;
  keyLow_ = static_cast<uint16_t>(low);
  keyHigh_ = static_cast<uint16_t>(high);
}

void SSurface::ClearColourKey() {
  Changing();
  hasKey_ = false;
}

SSurfaceResult SSurface::Fill(uint16_t colour, const SRect* rect) {
  if (lost_) return SSurfaceResult::Lost;
  SRect r = rect ? *rect : SRect{0, 0, width_, height_};
  int left = std::max(r.left, 0), top = std::max(r.top, 0);
  int right = std::min(r.right, width_), bottom = std::min(r.bottom, height_);
  // Leaves before Changing, so a fill that touches no pixel neither calls the observer nor alters
  // the version.
  if (left >= right || top >= bottom) return SSurfaceResult::Ok;
  Changing();
  for (int y = top; y < bottom; ++y) {
    uint16_t* row = pixels_.data() + static_cast<size_t>(y) * pitchPixels_;
    std::fill(row + left, row + right, colour);
  }
  return SSurfaceResult::Ok;
}

SSurfaceResult SSurface::Blit(int x, int y, const SSurface& source, const SRect& sourceRect, bool keyed) {
  if (lost_ || source.lost_) return SSurfaceResult::Lost;
  int sx = sourceRect.left, sy = sourceRect.top, w = sourceRect.Width(), h = sourceRect.Height();
  if (!ClipCopy(sx, sy, x, y, w, h, source.width_, source.height_, width_, height_)) return SSurfaceResult::Ok;
  Changing();

  // Overlapping copies only happen within one surface; walk rows bottom-up when the destination is below.
  const bool same = &source == this;
  // Moving rows 0 to 2 down by one from the top would overwrite row 1 before it was read; starting
  // with the last row avoids that.
  const bool upward = same && y > sy;
  for (int i = 0; i < h; ++i) {
    int row = upward ? h - 1 - i : i;
    const uint16_t* src = source.pixels_.data() + static_cast<size_t>(sy + row) * source.pitchPixels_ + sx;
    uint16_t* dst = pixels_.data() + static_cast<size_t>(y + row) * pitchPixels_ + x;
    if (keyed && source.hasKey_) {
      const uint16_t lo = source.keyLow_, hi = source.keyHigh_;
      if (same) {
        // Within one surface the source and destination parts of a row may overlap, so the row is
        // copied aside before any pixel is written.
        std::vector<uint16_t> tmp(src, src + w);
        for (int j = 0; j < w; ++j)
          if (tmp[j] < lo || tmp[j] > hi) dst[j] = tmp[j];
      } else {
        KeyedRow(dst, src, w, lo, hi);
      }
    } else {
      std::memmove(dst, src, static_cast<size_t>(w) * 2);
    }
  }
  return SSurfaceResult::Ok;
}

SSurfaceResult SSurface::BltFast(int x, int y, const SSurface& source, const SRect& sourceRect, bool keyed) {
  if (lost_ || source.lost_) return SSurfaceResult::Lost;
  const SRect& s = sourceRect;
  if (s.left < 0 || s.top < 0 || s.right > source.width_ || s.bottom > source.height_ || s.right <= s.left ||
      s.bottom <= s.top)
    return SSurfaceResult::InvalidRect;
  // Comparing x with the remaining width, rather than adding the width to x, keeps a huge x from
  // overflowing.
  if (x < 0 || y < 0 || x > width_ - s.Width() || y > height_ - s.Height()) return SSurfaceResult::InvalidRect;
  return Blit(x, y, source, sourceRect, keyed);
}

uint16_t* SSurface::Lock(int* pitch) {
  if (pitch) *pitch = Pitch();
  if (lost_) return nullptr;
  // The change is announced once, before the caller writes. Writes through a pointer kept from an
  // earlier lock do not move the version again.
  Changing();
  return pixels_.data();
}

bool SSurface::Restore() {
  if (!lost_) return true;
  // Tested only for a lost surface; one that is not lost answers true whatever this flag says.
  if (restoreFails_) return false;
  Changing();
  std::fill(pixels_.begin(), pixels_.end(), 0);
  lost_ = false;
  return true;
}

void SSurface::SwapPixels(SSurface& other) {
  if (other.width_ != width_ || other.height_ != height_) return;
  Changing();
  other.Changing();
  // Exchanges the buffers without copying pixels, so a pointer obtained from Lock now refers to
  // the other surface's picture. Colour keys and lost flags stay with their own surface.
  pixels_.swap(other.pixels_);
}

void SSurface::LoseAllSurfaces() {
  // The observer runs inside this loop, so it must not create or destroy surfaces: that would
  // alter the set being walked. The pixels themselves stay until Restore blackens them.
  for (SSurface* s : LiveSurfaces()) {
    s->Changing();
    s->lost_ = true;
  }
}

int SSurface::LiveSurfaceCount() { return static_cast<int>(LiveSurfaces().size()); }
