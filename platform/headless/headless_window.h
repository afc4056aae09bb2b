// A window that exists only as a queue of window events that a test pushes.
#pragma once
#include <deque>

#include "platform/core/window.h"

class SHeadlessWindow : public SWindow {
 public:
  bool Create(const char* title, int width, int height) override;
  bool NextEvent(SWindowEvent& event, bool wait) override;
  void Destroy() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  std::string LastError() const override { return failCreate ? "no window in this test" : ""; }

  void Push(SWindowEventType type) { events_.push_back({type}); }
  // The losing of activation as the system reports it: a (deactivating) activation, then the focus loss.
  void PushFocusLoss() {
    Push(SWindowEventType::Activate);
    Push(SWindowEventType::KillFocus);
  }

  bool failCreate = false;  // Create fails
  std::string title;
  int waits = 0;            // calls that would have blocked for an event

 private:
  std::deque<SWindowEvent> events_;
  bool open_ = false;
};
