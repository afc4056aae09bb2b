// A clock that moves only when told: tests step frames by exact amounts of time. One tick is a microsecond.
#pragma once
#include "platform/core/clock.h"

class SManualClock : public SClock {
 public:
  static constexpr int64_t kFrequency = 1000000;
  int64_t Frequency() override { return kFrequency; }
  int64_t Counter() override { return counter_; }
  void Advance(double seconds) { counter_ += static_cast<int64_t>(seconds * kFrequency + 0.5); }

 private:
  int64_t counter_ = 0;
};
