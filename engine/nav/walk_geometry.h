#pragma once
// What a walk mesh is baked from: static triangles (each marked walkable or not), the door gates
// laid over them, and the agent the mesh is shaped for. Plain data, independent of physics.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// World-space triangles. Walls and props are given too (not walkable): they cut the mesh.
struct WalkGeometry {
  std::vector<Vec3> vertices;          // [Units: m]
  std::vector<int> indices;            // three per triangle, into `vertices`
  std::vector<std::uint8_t> walkable;  // one per triangle: 1 = may be walked on
};

// A box laid over the floor of a doorway. While its gate is closed, no path or agent crosses it.
struct GateBox {
  std::string name;
  Vec3 min{0, 0, 0};  // [Units: m] world corners
  Vec3 max{0, 0, 0};
  bool open = false;  // the state right after loading
};

// The agent the mesh is shaped for, and the resolution of the bake.
struct WalkMeshSettings {
  float cell_size = 0.1f;      // [Units: m] [Limit: > 0] horizontal resolution
  float cell_height = 0.01f;   // [Units: m] [Limit: > 0] vertical resolution: the mesh sits up
                               // to one cell above the floor
  float agent_radius = 0.35f;  // [Units: m] [Limit: >= 0] clearance kept from walls
  float agent_height = 1.5f;   // [Units: m] [Limit: > 0] headroom needed
  float agent_climb = 0.45f;   // [Units: m] [Limit: >= 0] highest step walked up
  float max_slope = 50.0f;     // [Units: degrees] [Limit: 0 to 90) steepest walkable ground
};

struct WalkMeshInput {
  WalkGeometry geometry;
  std::vector<GateBox> gates;  // [Limit: at most 62]
  WalkMeshSettings settings;
};

}  // namespace engine
