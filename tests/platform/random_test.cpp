// The runtime generator gives the classic sequence the game's rules are written against.
#include "platform/core/random.h"

#include <gtest/gtest.h>

TEST(Random, SeedOneSequence) {
  SRand(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169};
  for (int e : expected) EXPECT_EQ(Rand(), e);
}

TEST(Random, BelowScalesWithoutOverflow) {
  SRand(1);
  EXPECT_EQ(RandomBelow(100), 41 * 100 / 32768);
  SetRandState(GetRandState());
  for (int i = 0; i < 1000; ++i) {
    int v = RandomBelow(2000000000);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 2000000000);
  }
  EXPECT_EQ(RandomBelow(0), 0);
}
