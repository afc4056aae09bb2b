// The pieces every screen is built from: a set of sprites made from a table and released at once, buttons
// with their rollover picture and click sound, and the step from inclusive hit rectangles to drawing ones.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/rect.h"

struct SSprite;

// One picture of a screen: a bitmap name and the top-left corner where it is drawn.
struct SSpriteRow {
  const char* name;
  int x;
  int y;
};

// The sprites of one screen. It owns them and releases them all at once, so a screen's End cannot forget
// one; releasing twice is harmless.
class SSpriteSet {
 public:
  SSpriteSet() = default;
  ~SSpriteSet() { ReleaseAll(); }
  SSpriteSet(const SSpriteSet&) = delete;
  SSpriteSet& operator=(const SSpriteSet&) = delete;

  // Creates one sprite per row, in order; returns the index of the first.
  int Add(const SSpriteRow* rows, size_t count);
  template <size_t N>
  int Add(const SSpriteRow (&rows)[N]) {
    return Add(rows, N);
  }
  // Creates one sprite and returns it (owned by the set).
  SSprite* Add(const char* name, int x, int y);
  // Gives back the sprite at index and puts the named one in its place.
  SSprite* Replace(size_t index, const char* name, int x, int y);
  // The sprite at index; null past the end.
  SSprite* At(size_t index) const { return index < sprites_.size() ? sprites_[index] : nullptr; }
  // Draws the sprite at index (nothing past the end).
  void Draw(size_t index) const;
  // Draws the sprite at index at another position (a picture used in several places, such as list rows).
  void DrawAt(size_t index, int x, int y) const;
  size_t Size() const { return sprites_.size(); }
  void ReleaseAll();

 private:
  std::vector<SSprite*> sprites_;
};

// A hit rectangle includes its right and bottom edges; drawing and fills exclude them.
constexpr SRect DrawRectOf(const SRect& hit) { return SRect{hit.left, hit.top, hit.right + 1, hit.bottom + 1}; }

// Whether the point lies in the hit rectangle, edges included.
constexpr bool HitContains(const SRect& hit, int x, int y) {
  return x >= hit.left && x <= hit.right && y >= hit.top && y <= hit.bottom;
}

// The centre of a hit rectangle (where tests click).
constexpr int CentreX(const SRect& hit) { return (hit.left + hit.right) / 2; }
constexpr int CentreY(const SRect& hit) { return (hit.top + hit.bottom) / 2; }

// A button: its hit rectangle, its rollover picture with the rollover's own position, and its click sound
// (null for none).
struct SButton {
  SRect rect;
  const char* roll;
  int rollX;
  int rollY;
  const char* sound;
};

// Creates the rollover sprites of a table of buttons in a sprite set; returns the index of the first. A
// button without a rollover still takes a slot (an empty sprite), so button i's rollover is first + i.
int AddButtonRollovers(SSpriteSet& sprites, const SButton* buttons, size_t count);
template <size_t N>
int AddButtonRollovers(SSpriteSet& sprites, const SButton (&buttons)[N]) {
  return AddButtonRollovers(sprites, buttons, N);
}

// Draws the button's rollover while the cursor is over it and answers a completed left click (with its
// sound). An ordinary button respects the modal capture; a box button (boxButton set) ignores it.
bool RunButton(const SButton& button, const SSprite* roll, bool boxButton = false);
// The rollover only.
void DrawButtonRollover(const SButton& button, const SSprite* roll, bool boxButton = false);
