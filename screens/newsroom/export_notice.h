// The notice the archive and the issue viewer open after saving a page as HTML: "saved", or a plain box
// that says the page could not be written, with one OK button.
#pragma once
#include <cstdint>

#include "screens/newsroom/screen_kit.h"

struct SExportNotice {
  static constexpr SRect kOkRect{501, 380, 577, 398};
  // Where the plain notice says that the page could not be written (its text area).
  static constexpr SRect kFailureRect{262, 240, 562, 322};

  // Adds the notice's three pictures to sprites, in this order: saved, failed, the OK button's rollover.
  // Returns the index of the first.
  static int AddSprites(SSpriteSet& sprites);
  // One frame of the open notice whose pictures start at index first. OK closes it (open and gModalCapture
  // go to 0) and returns true.
  static bool Run(const SSpriteSet& sprites, int first, bool written, uint8_t& open);
};
