// A 16-bit RGB565 picture in memory with a row pitch: the display's two buffers and every off-screen picture.
// Our own blitter works on it; every fill and blit is clipped so that nothing outside either surface is read
// or written. A surface can be lost (the display was taken away); it then refuses every operation until it
// is restored, and its content after a restore is black.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/rect.h"

enum class SSurfaceResult {
  Ok,
  Lost,         // this surface or the source surface is lost
  InvalidRect,  // a fast blit whose rectangles do not lie wholly inside both surfaces
};

class SSurface {
 public:
  // Width and height in pixels (negative sizes count as 0). Rows are padded to a multiple of 8 pixels.
  SSurface(int width, int height);
  ~SSurface();
  SSurface(const SSurface&) = delete;
  SSurface& operator=(const SSurface&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Bytes from one row to the next.
  int Pitch() const { return pitchPixels_ * 2; }

  // Source colour key: a keyed blit skips every source pixel whose value lies in low..high (16-bit values;
  // higher bits are ignored).
  void SetColourKey(uint32_t low, uint32_t high);
  void ClearColourKey();
  bool HasColourKey() const { return hasKey_; }
  uint16_t ColourKeyLow() const { return keyLow_; }
  uint16_t ColourKeyHigh() const { return keyHigh_; }

  // Fills the rectangle (the whole surface for null), clipped to the surface.
  SSurfaceResult Fill(uint16_t colour, const SRect* rect = nullptr);
  // Copies sourceRect of source to (x, y), clipped to both surfaces; keyed skips the source's key colours.
  SSurfaceResult Blit(int x, int y, const SSurface& source, const SRect& sourceRect, bool keyed);
  // The fast blit of the display: draws nothing and answers InvalidRect unless sourceRect lies inside source
  // and the destination rectangle inside this surface.
  SSurfaceResult BltFast(int x, int y, const SSurface& source, const SRect& sourceRect, bool keyed);

  // Direct access to the pixels: null while lost. pitch receives the row pitch in bytes.
  uint16_t* Lock(int* pitch);
  void Unlock() {}
  // Reading for tests, converters and picture dumps; valid whether lost or not.
  const uint16_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * pitchPixels_; }
  uint16_t PixelAt(int x, int y) const { return Row(y)[x]; }

  bool IsLost() const { return lost_; }
  void MarkLost() { lost_ = true; }
  // Gives the surface its memory back (black). False when a failure was injected with SetRestoreFails.
  bool Restore();
  void SetRestoreFails(bool fails) { restoreFails_ = fails; }

  // Exchanges the pixels of two surfaces of one size: the flip of the display's two buffers.
  void SwapPixels(SSurface& other);

  // Every surface alive is lost at once when the display is taken away.
  static void LoseAllSurfaces();
  static int LiveSurfaceCount();

  // A number that no other surface and no earlier state of this one has had: it changes with every fill,
  // blit into it, lock, key, loss, restore and swap. Together with the address it names these pixels.
  uint64_t Version() const { return version_; }
  // Called before any surface changes or goes (with the surface), so that a drawing recorded from it can be
  // carried out while the surface still shows what was recorded. One observer; null for none.
  using SChangeObserver = void (*)(const SSurface&);
  static void SetChangeObserver(SChangeObserver observer);

 private:
  int width_;
  int height_;
  int pitchPixels_;
  std::vector<uint16_t> pixels_;
  bool hasKey_ = false;
  uint16_t keyLow_ = 0;
  uint16_t keyHigh_ = 0;
  bool lost_ = false;
  bool restoreFails_ = false;
  uint64_t version_ = 0;
  void Changing();
};
