// The save reader is bounded: short input, oversized strings and huge counts fail instead of overreading.
#include "model/serializable.h"

#include <gtest/gtest.h>

TEST(SaveReader, RoundTripAndBounds) {
  SSaveWriter w;
  w.U8(7);
  w.U32(0xDEADBEEF);
  w.F32(1.5f);
  w.String("Hello");
  SSaveReader r(w.Data());
  EXPECT_EQ(r.U8(), 7);
  EXPECT_EQ(r.U32(), 0xDEADBEEFu);
  EXPECT_EQ(r.F32(), 1.5f);
  char field[6];
  EXPECT_TRUE(r.String(field, sizeof field));
  EXPECT_STREQ(field, "Hello");
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(r.U32(), 0u);  // past the end
  EXPECT_FALSE(r.Ok());
}

TEST(SaveReader, RejectsWhatDoesNotFit) {
  SSaveWriter w;
  w.String("Too long");
  {
    SSaveReader r(w.Data());
    char field[4];
    EXPECT_FALSE(r.String(field, sizeof field));
    EXPECT_FALSE(r.Ok());
    EXPECT_STREQ(field, "");
  }
  SSaveWriter c;
  c.U32(1000000);
  c.U32(1);
  SSaveReader r(c.Data());
  uint32_t n;
  EXPECT_FALSE(r.Count(n, 5000000, 4));
  EXPECT_EQ(n, 0u);
}
