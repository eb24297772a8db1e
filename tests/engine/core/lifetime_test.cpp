/*
 * Checks that a weak pointer reads empty as soon as its target's lifetime ends, with the target
 * still allocated, and stays empty after it is freed.
 */
#include "engine/core/lifetime.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Thing {
  engine::Lifetime life;
  const engine::Lifetime& lifetime() const { return life; }
};

TEST(Weak, ReadsEmptyOnceTheLifeEndsAndAfterTheTargetIsFreed) {
  auto thing = std::make_unique<Thing>();
  engine::Weak<Thing> weak(thing.get());
  EXPECT_EQ(weak.get(), thing.get());
  thing->life.end();
  EXPECT_FALSE(weak);
  thing.reset();
  EXPECT_EQ(weak.get(), nullptr);
  EXPECT_FALSE(engine::Weak<Thing>());
}

}  // namespace
