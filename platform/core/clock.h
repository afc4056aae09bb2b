// The performance counter: a tick count and the ticks per second.
#pragma once
#include <cstdint>

class SClock {
 public:
  virtual ~SClock() = default;
  virtual int64_t Frequency() = 0;
  virtual int64_t Counter() = 0;
};

// The machine's monotonic clock in nanoseconds.
class SSteadyClock : public SClock {
 public:
  int64_t Frequency() override { return 1000000000; }
  int64_t Counter() override;
};
