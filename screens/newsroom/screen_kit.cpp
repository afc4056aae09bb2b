// Sprite sets and buttons of the screens.
#include "screens/newsroom/screen_kit.h"

#include "engine/input.h"
#include "engine/sprite.h"

int SSpriteSet::Add(const SSpriteRow* rows, size_t count) {
  const int first = static_cast<int>(sprites_.size());
  for (size_t i = 0; i < count; ++i) Add(rows[i].name, rows[i].x, rows[i].y);
  return first;
}

SSprite* SSpriteSet::Add(const char* name, int x, int y) {
  // A row without a name keeps its slot with a sprite that draws nothing.
  sprites_.push_back(name ? CreateSprite(name, x, y) : CreateSpriteFromBitmap(nullptr, x, y));
  return sprites_.back();
}

SSprite* SSpriteSet::Replace(size_t index, const char* name, int x, int y) {
  if (index >= sprites_.size()) return nullptr;
  sprites_[index] = ReplaceSprite(sprites_[index], name, x, y);
  return sprites_[index];
}

void SSpriteSet::Draw(size_t index) const {
  if (SSprite* sprite = At(index)) sprite->Draw();
}

void SSpriteSet::DrawAt(size_t index, int x, int y) const {
  SSprite* sprite = At(index);
  if (!sprite) return;
  const int oldX = sprite->x;
  const int oldY = sprite->y;
  sprite->x = x;
  sprite->y = y;
  sprite->Draw();
  sprite->x = oldX;
  sprite->y = oldY;
}

void SSpriteSet::ReleaseAll() {
  for (SSprite*& sprite : sprites_) FreeSprite(sprite);
  sprites_.clear();
}

int AddButtonRollovers(SSpriteSet& sprites, const SButton* buttons, size_t count) {
  const int first = static_cast<int>(sprites.Size());
  for (size_t i = 0; i < count; ++i) sprites.Add(buttons[i].roll, buttons[i].rollX, buttons[i].rollY);
  return first;
}

void DrawButtonRollover(const SButton& button, const SSprite* roll, bool boxButton) {
  if (roll && button.roll && IsMouseInRect(&button.rect, boxButton)) const_cast<SSprite*>(roll)->Draw();
}

bool RunButton(const SButton& button, const SSprite* roll, bool boxButton) {
  DrawButtonRollover(button, roll, boxButton);
  return WasRectClicked(0, &button.rect, boxButton, button.sound);
}
