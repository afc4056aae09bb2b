// The monotonic performance counter.
#include "platform/core/clock.h"

#include <ctime>

// Joins seconds and nanoseconds into one count, matching Frequency's billion ticks.
int64_t SSteadyClock::Counter() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}
