// The game's one window and the events it receives. One pass of the game's event loop takes the pending
// events and then runs one frame, as one paint message would.
#pragma once
#include <string>

enum class SWindowEventType {
  Activate,   // the window was activated or deactivated (a deactivation is followed by KillFocus)
  KillFocus,  // the window lost the keyboard focus
  Destroy,    // the window was closed: the program ends
};

struct SWindowEvent {
  SWindowEventType type;
};

class SWindow {
 public:
  virtual ~SWindow() = default;
  // Opens the window with a logical size in pixels. False (with LastError set) when it cannot.
  virtual bool Create(const char* title, int width, int height) = 0;
  // Takes the next pending event. With wait set and nothing pending, blocks for a while (at most a fraction
  // of a second, so that a quit signal is noticed) before answering false.
  virtual bool NextEvent(SWindowEvent& event, bool wait) = 0;
  virtual void Destroy() = 0;
  virtual bool IsOpen() const = 0;
  virtual std::string LastError() const { return {}; }
};
