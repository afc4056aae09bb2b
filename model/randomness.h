// The game's draws from the runtime generator: random(n), RandomBetween and the 1-100 event roll.
#pragma once
#include "platform/core/random.h"

// rand() * n / 32768, truncated: 0 to n - 1 (0 when n <= 0).
inline int RandomNumber(int n) { return RandomBelow(n); }

// low to high inclusive; low when high < low.
inline int RandomBetween(int low, int high) {
  if (high < low) return low;
  return low + RandomBelow(high - low + 1);
}

// An event chance roll, 1 to 100.
inline int RollPercent() { return RandomBetween(1, 100); }
