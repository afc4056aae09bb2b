// Random office events: one roll after the publishing step changes money, staff, leads, perception or items.
#pragma once
#include <cstdint>

constexpr int kRandomEventTextSize = 384;

class SRandomEvent {
 public:
  virtual ~SRandomEvent() = default;
  // Rolls 1..100, applies that event to the player company and leaves its text in `text`.
  virtual void Trigger();
  // The same with a given roll (tests and the simulation use it).
  void TriggerRoll(int roll);

  char text[kRandomEventTextSize] = {};
  uint32_t textLength = 0;
};

extern const char* const gRandomEventWords[11];
