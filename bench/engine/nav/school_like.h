#pragma once
// A stand-in for the school until its content exists: two floors of 60 x 40 m split into
// 10 x 10 m rooms by walls with doorways (gates on the ground floor), joined by a ramp.

#include "engine/core/log.h"
#include "tests/engine/nav/two_rooms.h"

namespace bench {

inline void add_walls(engine::WalkMeshInput& in, float floor, bool gates) {
  constexpr float kDoor = 0.8f;  // half the doorway's width
  const float top = floor + 3.5f;
  for (int i = 1; i < 6; ++i) {  // walls across x, doorways at each room's middle
    const float x = 10.0f * i;
    for (int j = 0; j < 4; ++j) {
      const float mid = 10.0f * j + 5;
      test::add_box(in.geometry, {x - 0.1f, floor, mid - 5}, {x + 0.1f, top, mid - kDoor}, false);
      test::add_box(in.geometry, {x - 0.1f, floor, mid + kDoor}, {x + 0.1f, top, mid + 5}, false);
      if (gates)
        in.gates.push_back({engine::concat("x", i, "-", j),
                            {x - 0.6f, floor - 0.5f, mid - kDoor},
                            {x + 0.6f, floor + 0.5f, mid + kDoor},
                            true});
    }
  }
  for (int j = 1; j < 4; ++j) {  // walls across z
    const float z = 10.0f * j;
    for (int i = 0; i < 6; ++i) {
      const float mid = 10.0f * i + 5;
      test::add_box(in.geometry, {mid - 5, floor, z - 0.1f}, {mid - kDoor, top, z + 0.1f}, false);
      test::add_box(in.geometry, {mid + kDoor, floor, z - 0.1f}, {mid + 5, top, z + 0.1f}, false);
      if (gates)
        in.gates.push_back({engine::concat("z", i, "-", j),
                            {mid - kDoor, floor - 0.5f, z - 0.6f},
                            {mid + kDoor, floor + 0.5f, z + 0.6f},
                            true});
    }
  }
}

inline engine::WalkMeshInput school_like() {
  engine::WalkMeshInput in;
  engine::WalkGeometry& g = in.geometry;
  test::add_box(g, {0, -0.2f, 0}, {60, 0, 40}, true);  // ground floor
  // Upper floor at 4 m, open above the ramp (x 51 to 59, z 0 to 3.5).
  test::add_box(g, {0, 3.8f, 0}, {51, 4, 40}, true);
  test::add_box(g, {51, 3.8f, 3.5f}, {59, 4, 40}, true);
  test::add_box(g, {59, 3.8f, 0}, {60, 4, 40}, true);
  // The ramp: 4 m up over 8 m, a slope of about 27 degrees.
  const int base = static_cast<int>(g.vertices.size());
  for (engine::Vec3 v : {engine::Vec3{51, 0, 0}, {51, 0, 3.5f}, {59, 4, 3.5f}, {59, 4, 0}})
    g.vertices.push_back(v);
  for (int k : {0, 1, 2, 0, 2, 3}) g.indices.push_back(base + k);
  g.walkable.push_back(1);
  g.walkable.push_back(1);
  add_walls(in, 0, true);
  add_walls(in, 4, false);
  return in;
}

}  // namespace bench
