// The pieces every screen is built from: a set of sprites made from a table and released at once, buttons
// with their rollover picture and click sound, the one confirmation and notice box, the screen ids the
// tutorials watch, and the step from inclusive hit rectangles to drawing ones.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/rect.h"
#include "screens/newsroom/screen_ids.h"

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
  // Gives back the sprite at index and puts the named one in its place (one that draws nothing for null).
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
// The same for a button whose rollover is sprite rollIndex of a sprite set.
bool RunButton(const SButton& button, const SSpriteSet& sprites, size_t rollIndex, bool boxButton = false);
// The rollover only.
void DrawButtonRollover(const SButton& button, const SSprite* roll, bool boxButton = false);
void DrawButtonRollover(const SButton& button, const SSpriteSet& sprites, size_t rollIndex, bool boxButton = false);
// The click only (with the button's sound), for screens that draw the rollover later in the frame.
bool ButtonClicked(const SButton& button, bool boxButton = false);

// The options switch a box's "don't ask" square turns: on (1) asks, off (0) does not. A click always flips
// it between the two and saves the options at once.
void ToggleDontAsk(int optionSwitch);

// Where a box's buttons are hit and where their rollovers and the "don't ask" tick are drawn, where its
// picture goes, and the sound its buttons click with (none unless the layout says so).
struct SBoxLayout {
  SRect yes;
  SRect no;
  SRect dontAsk;
  SRect ok;
  int checkX, checkY;
  int yesRollX, yesRollY;
  int noRollX, noRollY;
  int okRollX, okRollY;
  int boxX = 246;
  int boxY = 196;
  const char* sound = nullptr;
};

// A layout with another click sound.
constexpr SBoxLayout WithSound(SBoxLayout layout, const char* sound) {
  layout.sound = sound;
  return layout;
}

inline constexpr int kBoxX = 246;
inline constexpr int kBoxY = 196;
// The question box of most screens: Yes and No on its lower edge, the "don't ask" square on its left.
inline constexpr SBoxLayout kQuestionBox{{393, 269, 465, 287}, {466, 269, 542, 287}, {268, 272, 278, 282},
                                         {501, 380, 577, 398}, 269, 267, 391, 267, 464, 267, 499, 378};
// The tall question box (the publish confirmation): its buttons and square sit lower.
inline constexpr SBoxLayout kTallQuestionBox{{428, 380, 500, 398}, {501, 380, 577, 398}, {268, 383, 278, 393},
                                             {501, 380, 577, 398}, 269, 378, 426, 378, 499, 378, 499, 378};
// The notice box: one OK button in its lower right corner.
inline constexpr SBoxLayout kNoticeBox{{393, 269, 465, 287}, {466, 269, 542, 287}, {268, 272, 278, 282},
                                       {501, 380, 577, 398}, 269, 267, 391, 267, 464, 267, 499, 378};
// No options switch: the box has no "don't ask" square.
inline constexpr int kNoDontAsk = -1;

// What a box's buttons answered this frame.
enum class SBoxAnswer { None, Yes, No, Ok };

// The one confirmation and notice box of the screens: a question (Yes, No and, with an options switch, the
// "don't ask" square) or a notice (OK). A modal box holds the modal capture from Open to Close, and its
// buttons ignore the capture; a box that is not modal (one drawn by a screen that is itself the dialog)
// leaves the capture alone and its buttons respect it. A screen keeps one box and tells its questions
// apart by the tag it opens them with.
class SConfirmBox {
 public:
  static constexpr SRect kYesRect = kQuestionBox.yes;
  static constexpr SRect kNoRect = kQuestionBox.no;
  static constexpr SRect kDontAskRect = kQuestionBox.dontAsk;

  SConfirmBox() = default;
  ~SConfirmBox() { Release(); }
  SConfirmBox(const SConfirmBox&) = delete;
  SConfirmBox& operator=(const SConfirmBox&) = delete;

  // Opens the question with its picture; dontAskSwitch is the options switch of its square, or kNoDontAsk.
  void OpenQuestion(int tag, const char* picture, int dontAskSwitch, const SBoxLayout& layout = kQuestionBox,
                    bool modal = true);
  // Opens the notice with its picture.
  void OpenNotice(int tag, const char* picture, const SBoxLayout& layout = kNoticeBox, bool modal = true);
  // Closes the box (a modal one gives the capture back); its pictures stay for the next question.
  void Close();
  bool IsOpen() const { return open_; }
  bool IsOpen(int tag) const { return open_ && tag_ == tag; }
  int Tag() const { return open_ ? tag_ : -1; }
  // A box whose capture another node cleared (a node that started late) takes it again.
  void KeepCapture() const;

  // One frame of the open box: Draw, then Answer.
  SBoxAnswer Run();
  // The box's picture.
  void Draw() const;
  // The buttons: answers a completed click (a click on the square flips its switch and answers None), then
  // draws the tick while the switch is off and the rollover under the cursor. The box stays open: the
  // caller acts on the answer and closes it.
  SBoxAnswer Answer();
  // Answer without the tick and rollovers on the frame a button answers (the box is gone by the next draw).
  SBoxAnswer AnswerThenHide();

  void Release();

  // The pictures and rectangles of the open box (screens that draw their own box set them directly).
  SSprite* boxSprite = nullptr;
  SSprite* checkSprite = nullptr;
  SSprite* yesRoll = nullptr;
  SSprite* noRoll = nullptr;
  SSprite* okRoll = nullptr;
  SRect yesRect = kQuestionBox.yes;
  SRect noRect = kQuestionBox.no;
  SRect dontAskRect = kQuestionBox.dontAsk;
  SRect okRect = kNoticeBox.ok;

 private:
  void Open(int tag, const char* picture, const SBoxLayout& layout, bool modal);
  SBoxAnswer Clicked();
  void DrawControls() const;

  bool open_ = false;
  bool modal_ = true;
  bool notice_ = false;
  int tag_ = -1;
  int dontAskSwitch_ = kNoDontAsk;
  const char* sound_ = nullptr;
};
