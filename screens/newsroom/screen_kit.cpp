// Sprite sets, buttons and the confirmation box of the screens.
#include "screens/newsroom/screen_kit.h"

#include "engine/input.h"
#include "engine/options.h"
#include "engine/sprite.h"

// Keeps sprites in numbered sets and runs the buttons and confirmation boxes built from them.
// Adding a group returns the index of its first sprite, and callers reach the rest by offset, so
// order matters. A box is opened as a question or a notice, which decides its buttons and
// pictures, and is then run each frame until it gives an answer. The caller has to close it, since
// an answer alone leaves it open. A modal box holds the shared input capture from opening to
// closing.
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

// Changes the sprite but keeps its slot, so the indexes of the others stay valid. An index past
// the end changes nothing and gives null. Callers should use the returned pointer instead of one
// they kept from before.
SSprite* SSpriteSet::Replace(size_t index, const char* name, int x, int y) {
  if (index >= sprites_.size()) return nullptr;
  if (name) {
    sprites_[index] = ReplaceSprite(sprites_[index], name, x, y);
  } else {
    FreeSprite(sprites_[index]);
    sprites_[index] = CreateSpriteFromBitmap(nullptr, x, y);
  }
  return sprites_[index];
}

void SSpriteSet::Draw(size_t index) const {
  if (SSprite* sprite = At(index)) sprite->Draw();
}

// The position is changed only for this draw and then put back, so a later Draw shows the sprite
// at its own place.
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

// Emptying the list as well makes the next Add start again at index 0.
void SSpriteSet::ReleaseAll() {
  for (SSprite*& sprite : sprites_) FreeSprite(sprite);
  sprites_.clear();
}

// Button i has its rollover at the returned index plus i: in a set that holds 4 sprites, three
// buttons take 4 to 6 and the result is 4.
int AddButtonRollovers(SSpriteSet& sprites, const SButton* buttons, size_t count) {
  const int first = static_cast<int>(sprites.Size());
  for (size_t i = 0; i < count; ++i) sprites.Add(buttons[i].roll, buttons[i].rollX, buttons[i].rollY);
  return first;
}

// Draws nothing when the sprite is null or the button names no rollover, so a button without one
// can still go through RunButton.
void DrawButtonRollover(const SButton& button, const SSprite* roll, bool boxButton) {
  if (roll && button.roll && IsMouseInRect(&button.rect, boxButton)) const_cast<SSprite*>(roll)->Draw();
}

bool RunButton(const SButton& button, const SSprite* roll, bool boxButton) {
  DrawButtonRollover(button, roll, boxButton);
  return WasRectClicked(0, &button.rect, boxButton, button.sound);
}

bool RunButton(const SButton& button, const SSpriteSet& sprites, size_t rollIndex, bool boxButton) {
  return RunButton(button, sprites.At(rollIndex), boxButton);
}

void DrawButtonRollover(const SButton& button, const SSpriteSet& sprites, size_t rollIndex, bool boxButton) {
  DrawButtonRollover(button, sprites.At(rollIndex), boxButton);
}

bool ButtonClicked(const SButton& button, bool boxButton) {
  return WasRectClicked(0, &button.rect, boxButton, button.sound);
}

// A value outside the switches is ignored. Any nonzero value turns to 0 and 0 turns to 1, and the
// options are saved at once.
void ToggleDontAsk(int optionSwitch) {
  if (optionSwitch < 0 || optionSwitch >= kSwitchCount) return;
  SOptions* options = GetOptions();
  uint8_t& value = options->switches[optionSwitch];
  value = value ? 0 : 1;
  options->Save();
}

// Reads notice_ and dontAskSwitch_ to choose which pictures to load, so OpenQuestion and
// OpenNotice have to set them before calling it.
void SConfirmBox::Open(int tag, const char* picture, const SBoxLayout& layout, bool modal) {
  tag_ = tag;
  modal_ = modal;
  open_ = true;
  boxSprite = ReplaceSprite(boxSprite, picture, layout.boxX, layout.boxY);
  yesRect = layout.yes;
  noRect = layout.no;
  dontAskRect = layout.dontAsk;
  okRect = layout.ok;
  sound_ = layout.sound;
  if (notice_) {
    okRoll = ReplaceSprite(okRoll, "db ok 1 button roll", layout.okRollX, layout.okRollY);
  } else {
    yesRoll = ReplaceSprite(yesRoll, "db yes button roll", layout.yesRollX, layout.yesRollY);
    noRoll = ReplaceSprite(noRoll, "db no button roll", layout.noRollX, layout.noRollY);
    if (dontAskSwitch_ != kNoDontAsk) checkSprite = ReplaceSprite(checkSprite, "db check", layout.checkX, layout.checkY);
  }
  if (modal_) gModalCapture = 1;
}

void SConfirmBox::OpenQuestion(int tag, const char* picture, int dontAskSwitch, const SBoxLayout& layout,
                               bool modal) {
  notice_ = false;
  dontAskSwitch_ = dontAskSwitch;
  Open(tag, picture, layout, modal);
}

void SConfirmBox::OpenNotice(int tag, const char* picture, const SBoxLayout& layout, bool modal) {
  notice_ = true;
  dontAskSwitch_ = kNoDontAsk;
  Open(tag, picture, layout, modal);
}

// Gives the capture back only if this box was open and modal, so a second Close cannot clear a
// capture taken since by another box. The pictures stay loaded until Release.
void SConfirmBox::Close() {
  if (open_ && modal_) gModalCapture = 0;
  open_ = false;
  tag_ = -1;
}

// Takes the capture again for a modal box that is still open, in case something else cleared it
// meanwhile.
void SConfirmBox::KeepCapture() const {
  if (open_ && modal_) gModalCapture = 1;
}

void SConfirmBox::Draw() const {
  if (boxSprite) boxSprite->Draw();
}

SBoxAnswer SConfirmBox::Clicked() {
  // The buttons of a box that holds the capture ignore it; those of a box drawn by a dialog screen do not.
  const bool ignoreCapture = modal_;
  const char* sound = sound_;
  if (notice_) return WasRectClicked(0, &okRect, ignoreCapture, sound) ? SBoxAnswer::Ok : SBoxAnswer::None;
  if (WasRectClicked(0, &yesRect, ignoreCapture, sound)) return SBoxAnswer::Yes;
  if (WasRectClicked(0, &noRect, ignoreCapture, sound)) return SBoxAnswer::No;
  // A click here flips the option but is no answer: the result stays None and the box remains up.
  if (dontAskSwitch_ != kNoDontAsk && WasRectClicked(0, &dontAskRect, ignoreCapture, sound))
    ToggleDontAsk(dontAskSwitch_);
  return SBoxAnswer::None;
}

void SConfirmBox::DrawControls() const {
  const bool ignoreCapture = modal_;
  if (notice_) {
    if (okRoll && IsMouseInRect(&okRect, ignoreCapture)) okRoll->Draw();
    return;
  }
  // The check mark stands for a switch at 0, meaning the question is no longer asked.
  if (dontAskSwitch_ != kNoDontAsk && GetOptions()->switches[dontAskSwitch_] == 0 && checkSprite)
    checkSprite->Draw();
  if (yesRoll && IsMouseInRect(&yesRect, ignoreCapture)) yesRoll->Draw();
  if (noRoll && IsMouseInRect(&noRect, ignoreCapture)) noRoll->Draw();
}

// Clicks are read before drawing, so a flipped don't-ask switch shows its new check mark in the
// same frame.
SBoxAnswer SConfirmBox::Answer() {
  const SBoxAnswer answer = Clicked();
  DrawControls();
  return answer;
}

// Differs from Answer in the frame of the answer, when it leaves the controls undrawn.
SBoxAnswer SConfirmBox::AnswerThenHide() {
  const SBoxAnswer answer = Clicked();
  if (answer == SBoxAnswer::None) DrawControls();
  return answer;
}

SBoxAnswer SConfirmBox::Run() {
  Draw();
  return Answer();
}

// Frees the pictures only; the open state and the capture are untouched, which is why SScreen::End
// closes the box first.
void SConfirmBox::Release() {
  FreeSprite(boxSprite);
  FreeSprite(checkSprite);
  FreeSprite(yesRoll);
  FreeSprite(noRoll);
  FreeSprite(okRoll);
}
