/*
 * Checks a seeded generator for repeatable draws and for the bounds of its integer and float
 * ranges.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Random, SameSeedRepeatsTheSameDraws) {
  engine::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const auto x = a.next_u32();
    EXPECT_EQ(x, b.next_u32());
    differs |= x != c.next_u32();
  }
  EXPECT_TRUE(differs);
}

TEST(Random, IntegerRangesAreHalfOpenAndFloatRangesClosed) {
  engine::Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
    const float f = random.range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
  }
  // All five values, -2 to 2, must turn up; 2000 draws make a miss practically impossible.
  EXPECT_EQ(seen.size(), 5u);
  // An empty or reversed range gives back its first bound.
  EXPECT_EQ(random.range(4, 4), 4);
  EXPECT_EQ(random.range(5, 1), 5);
}

}  // namespace
