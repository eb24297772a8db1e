#pragma once
// A world with an in-memory preference store, stepped frame by frame at a fixed frame time.

#include "engine/scene/world.h"
#include "engine/store/pref_store.h"

namespace test {

struct TestWorld {
  // [Units: s] 1/50 s: exactly one physics step per frame.
  static constexpr double kFrame = 0.02;

  engine::PrefStore prefs;
  engine::World world{prefs};

  void frames(int count, double seconds = kFrame) {
    for (int i = 0; i < count; ++i) world.frame(seconds);
  }
};

}  // namespace test
