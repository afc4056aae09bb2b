// The headless window's event queue.
#include "platform/headless/headless_window.h"

// Simulates a window that opens without a system behind it and hands out queued events first in,
// first out, never blocking even when asked to wait.
bool SHeadlessWindow::Create(const char* windowTitle, int width, int height) {
  if (failCreate) return false;
  title = windowTitle ? windowTitle : "";
  open_ = true;
  return true;
}

bool SHeadlessWindow::NextEvent(SWindowEvent& event, bool wait) {
  if (events_.empty()) {
    if (wait) ++waits;
    return false;
  }
  event = events_.front();
  events_.pop_front();
  return true;
}
