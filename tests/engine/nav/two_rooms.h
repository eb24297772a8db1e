#pragma once
// Two rooms side by side on one floor, split by a wall with a doorway and a gate named "door".
// Room A spans x 0 to 6.4, room B x 6.6 to 13, both z 0 to 6; the doorway is z 2.2 to 3.8.

#include "engine/nav/walk_geometry.h"

namespace test {

inline constexpr engine::Vec3 kRoomA{3, 0, 3};
inline constexpr engine::Vec3 kRoomB{10, 0, 3};
inline constexpr float kWallMinX = 6.4f;
inline constexpr float kWallMaxX = 6.6f;

// Appends the twelve triangles of an axis-aligned box.
inline void add_box(engine::WalkGeometry& g, engine::Vec3 lo, engine::Vec3 hi, bool walkable) {
  const int base = static_cast<int>(g.vertices.size());
  for (int i = 0; i < 8; ++i)
    g.vertices.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
  // Counter-clockwise seen from outside, with y up (Recast's winding for upward faces).
  const int faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 4, 6, 2},
                           {1, 3, 7, 5}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  for (const auto& f : faces) {
    for (int k : {f[0], f[1], f[2], f[0], f[2], f[3]}) g.indices.push_back(base + k);
    g.walkable.push_back(walkable);
    g.walkable.push_back(walkable);
  }
}

inline engine::WalkMeshInput two_rooms(bool door_open = true) {
  engine::WalkMeshInput input;
  engine::WalkGeometry& g = input.geometry;
  add_box(g, {0, -0.2f, 0}, {13, 0, 6}, true);                 // the floor
  add_box(g, {kWallMinX, 0, 0}, {kWallMaxX, 3, 2.2f}, false);  // wall below the door
  add_box(g, {kWallMinX, 0, 3.8f}, {kWallMaxX, 3, 6}, false);  // wall above the door
  input.gates.push_back({"door", {6.0f, -0.5f, 2.2f}, {7.0f, 0.5f, 3.8f}, door_open});
  return input;
}

}  // namespace test
