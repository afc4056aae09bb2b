// The tutorial text box: one step of the running lesson shown over the screen it belongs to, with back,
// next and close buttons. It runs beside that screen and holds the modal capture while it is up.
#pragma once
#include <cstdint>

#include "screens/newsroom/screen.h"

class STutorialBox : public SScreen {
 public:
  struct Layout {
    static constexpr SRect kCloseRect{456, 343, 539, 361};
    static constexpr SRect kNextRect{285, 340, 306, 361};
    static constexpr SRect kBackRect{259, 340, 280, 361};
    static constexpr SRect kTextRect{262, 177, 532, 324};
    // A text too long for kTextRect in the box's font runs on down to here, just above the buttons.
    static constexpr int kLongTextBottom = 338;
  };
  static constexpr int kTextSize = 2048;

  // The rectangle a text is drawn in (inclusive, as the Layout): kTextRect, or reaching down to
  // kLongTextBottom when the text needs more lines than kTextRect holds.
  static SRect TextRectFor(const char* text);

  explicit STutorialBox(int ownerScreenId);
  ~STutorialBox() override;

  void Start() override;
  void Run(double dt) override;
  void End() override;

  int ownerScreenId = -1;
  uint8_t backAllowed = 0;
  uint8_t nextAllowed = 0;
  char text[kTextSize] = {};
  SRect textRect = Layout::kTextRect;

 private:
  enum Picture { kBox, kBackArrow, kNextArrow, kClose, kCloseGrey, kCloseRoll };
  bool open_ = false;
};
