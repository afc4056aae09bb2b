// The notice the archive and the issue viewer open after saving a page as HTML: "saved", or a plain box
// that says the page could not be written, with one OK button. It is the kit's notice in the screen's box.
#pragma once

#include "screens/newsroom/screen_kit.h"

struct SExportNotice {
  static constexpr SRect kOkRect = kNoticeBox.ok;
  // Where the plain notice says that the page could not be written (its text area).
  static constexpr SRect kFailureRect{262, 240, 562, 322};
  // The notice's tag in a screen's box (apart from the tags the screen gives its own questions).
  static constexpr int kTag = 50;

  // Opens the notice of a page that was written or could not be.
  static void Open(SConfirmBox& box, bool written);
  static bool IsOpen(const SConfirmBox& box) { return box.IsOpen(kTag); }
  // One frame of the open notice. OK closes it and returns true.
  static bool Run(SConfirmBox& box, bool written);
};
