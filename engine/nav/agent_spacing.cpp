// DetourCrowd's collision pass is soft, and an arriving agent is put exactly on its stopping
// point: two agents that press for one spot end up centimetres inside each other. This last
// pass settles that, moving each of a pair half the overlap, along the mesh. Costs: a distance
// test per pair of agents.

#include <DetourCommon.h>

#include "engine/nav/crowd.h"
#include "engine/nav/navigation_system.h"
#include "engine/nav/walk_mesh_data.h"

namespace engine {
namespace {

// Agents further apart than this in height are on different floors and never touch.
bool same_level(const dtCrowdAgent& a, const dtCrowdAgent& b) {
  return std::abs(a.npos[1] - b.npos[1]) < 0.5f * (a.params.height + b.params.height);
}

}  // namespace

void NavigationSystem::keep_apart() {
  dtCrowd& crowd = *crowd_->detour;
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    if (!agents_[i]->alive() || agents_[i]->crowd_index_ < 0) continue;
    dtCrowdAgent& a = *crowd.getEditableAgent(agents_[i]->crowd_index_);
    for (std::size_t j = i + 1; j < agents_.size(); ++j) {
      if (!agents_[j]->alive() || agents_[j]->crowd_index_ < 0) continue;
      dtCrowdAgent& b = *crowd.getEditableAgent(agents_[j]->crowd_index_);
      const float apart = a.params.radius + b.params.radius;
      const Vec3 ab{b.npos[0] - a.npos[0], 0, b.npos[2] - a.npos[2]};
      const float distance = glm::length(ab);
      if (distance >= apart || !same_level(a, b)) continue;
      const Vec3 away = distance > 1e-4f ? ab / distance : Vec3(1, 0, 0);
      const Vec3 half = away * (0.5f * (apart - distance));
      shift(a, -half);
      shift(b, half);
    }
  }
}

void NavigationSystem::shift(dtCrowdAgent& agent, Vec3 offset) {
  const Vec3 to = vec3(agent.npos) + offset;
  agent.corridor.movePosition(&to.x, mesh_->data().query.get(), crowd_->detour->getFilter(0));
  dtVcopy(agent.npos, agent.corridor.getPos());
}

}  // namespace engine
