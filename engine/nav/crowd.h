#pragma once
// The DetourCrowd side of the navigation system, shared by its files in engine/nav only.

#include <DetourCrowd.h>

#include <memory>

#include "engine/nav/nav_agent.h"

namespace engine {

struct FreeCrowd {
  void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

struct Crowd {
  std::unique_ptr<dtCrowd, FreeCrowd> detour;
};

struct MeshPoint {
  dtPolyRef ref = 0;
  Vec3 point{0, 0, 0};
};

// Where the agent stands on the mesh: its object's position less the base offset.
Vec3 feet(const NavAgent& agent);

// The crowd's parameters for an agent of `settings` steered as `steering` says.
dtCrowdAgentParams crowd_params(const NavAgentSettings& settings, const CrowdSteering& steering);

inline Vec3 vec3(const float* v) {
  return {v[0], v[1], v[2]};
}

}  // namespace engine
