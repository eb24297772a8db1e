/*
 * Keeps a Detour crowd in step with the walk mesh and moves the agents once a frame. Joining, a
 * mesh change and steering all pass through nearest_poly, so the crowd only gets positions and
 * targets that lie on the mesh. An agent's crowd_index_ links it to its crowd slot and is -1 while
 * it has none, so agents can be listed without taking part. Without a crowd, placing, steering and
 * the frame update all return early.
 */
#include "engine/nav/navigation_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/nav/crowd.h"
#include "engine/nav/walk_mesh_data.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Medium-quality avoidance sampling: good enough in corridors, cheap for forty agents.
dtObstacleAvoidanceParams avoidance_params() {
  dtObstacleAvoidanceParams p{};
  p.velBias = 0.5f;
  p.weightDesVel = 2.0f;
  p.weightCurVel = 0.75f;
  p.weightSide = 0.75f;
  p.weightToi = 2.5f;
  p.horizTime = 2.5f;
  p.gridSize = 33;
  p.adaptiveDivs = 5;
  p.adaptiveRings = 2;
  p.adaptiveDepth = 2;
  return p;
}

}  // namespace

Vec3 feet(const NavAgent& agent) {
  return agent.transform().position() - Vec3(0, agent.settings.base_offset, 0);
}

dtCrowdAgentParams crowd_params(const NavAgentSettings& s, const CrowdSteering& steering) {
  dtCrowdAgentParams p{};
  // The crowd is initialised for kMaxAgentRadius, so a larger radius is cut to it.
  p.radius = std::clamp(s.radius, 0.01f, NavigationSystem::kMaxAgentRadius);
  p.height = std::max(s.height, 0.01f);
  p.maxAcceleration = std::max(s.acceleration, 0.01f);
  p.maxSpeed = std::max(steering.max_speed, 0.0f);
  // Both ranges grow with the clamped radius: 0.35 m gives 4.2 m for neighbours and 10.5 m for
  // path shortcuts.
  p.collisionQueryRange = p.radius * 12.0f;
  p.pathOptimizationRange = p.radius * 30.0f;
  // No separation: its push reaches metres out and holds agents off destinations that others
  // stand near (fighters round one target). Avoidance and collision keep them apart.
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  // The avoidance type stays 0 from the zeroed struct, which selects the parameters set_walk_mesh
  // stores in slot 0.
  if (steering.avoids) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  return p;
}

NavigationSystem::NavigationSystem(int max_agents) : max_agents_(std::max(max_agents, 1)) {}

NavigationSystem::~NavigationSystem() {
  // Agents that outlive the system must not call back into it.
  for (NavAgent* agent : agents_) {
    agent->system_ = nullptr;
    agent->crowd_index_ = -1;
  }
}

void NavigationSystem::set_walk_mesh(std::unique_ptr<WalkMesh> mesh) {
  // The crowd points into the old mesh, so it goes first. The indices belonged to it as well: a
  // stale one would make place() remove a stranger from the new crowd.
  crowd_.reset();
  for (NavAgent* agent : agents_) agent->crowd_index_ = -1;
  mesh_ = std::move(mesh);
  if (!mesh_) return;
  auto crowd = std::make_unique<Crowd>();
  crowd->detour.reset(dtAllocCrowd());
  if (!crowd->detour ||
      !crowd->detour->init(max_agents_, kMaxAgentRadius, mesh_->data().mesh.get())) {
    log_error("navigation: the crowd could not be made");
    return;
  }
  const dtObstacleAvoidanceParams avoidance = avoidance_params();
  crowd->detour->setObstacleAvoidanceParams(0, &avoidance);
  crowd->detour->getEditableFilter(0)->setIncludeFlags(kWalkFlag);
  // Stored only once it is set up, so a failed init leaves crowd_ null. It must be stored before
  // the loop, since place() needs it.
  crowd_ = std::move(crowd);
  for (NavAgent* agent : agents_) place(*agent, feet(*agent));
}

void NavigationSystem::join(NavAgent& agent) {
  // Listed even if placing fails, so the next set_walk_mesh tries the agent again.
  agents_.push_back(&agent);
  agent.system_ = this;
  place(agent, feet(agent));
}

void NavigationSystem::leave(NavAgent& agent) {
  if (crowd_ && agent.crowd_index_ >= 0) crowd_->detour->removeAgent(agent.crowd_index_);
  std::erase(agents_, &agent);
  agent.system_ = nullptr;
  agent.crowd_index_ = -1;
  agent.goal_ = NavAgent::Goal::kNone;
  agent.pending_ = false;
  agent.velocity_ = Vec3(0);
  agent.remaining_ = 0;
}

bool NavigationSystem::place(NavAgent& agent, Vec3 point) {
  if (!crowd_) return false;
  MeshPoint on_mesh;
  // Returning here leaves an agent that already has a slot where it was, goal included.
  if (!nearest_poly(point, on_mesh)) return false;
  dtCrowd& crowd = *crowd_->detour;
  // Frees the agent's own slot first, so that placing it again works in a full crowd.
  if (agent.crowd_index_ >= 0) crowd.removeAgent(agent.crowd_index_);
  agent.applied_ = agent.settings;
  agent.applied_steering_ = {agent.settings.speed, true};
  const dtCrowdAgentParams params = crowd_params(agent.settings, agent.applied_steering_);
  agent.crowd_index_ = crowd.addAgent(&on_mesh.point.x, &params);
  if (agent.crowd_index_ < 0 && !std::exchange(warned_full_, true))
    log_warning("navigation: more than ", max_agents_, " agents enabled; the rest stand still");
  agent.goal_ = NavAgent::Goal::kNone;
  agent.pending_ = false;
  agent.velocity_ = Vec3(0);
  agent.remaining_ = 0;
  if (agent.crowd_index_ >= 0) write_object(agent, 0);
  return agent.crowd_index_ >= 0;
}

bool NavigationSystem::steer(NavAgent& agent, Vec3 point) {
  if (!crowd_ || agent.crowd_index_ < 0) return false;
  MeshPoint target;
  if (!nearest_poly(point, target)) return false;
  // Compares snapped points, and destination_ stays put while the path is kept, so small moves add
  // up: 0.03 m keeps the path, a further 0.03 m the same way asks for a new one.
  if (agent.goal_ != NavAgent::Goal::kNone &&
      glm::distance(target.point, agent.destination_) <= kRetargetDistance)
    return true;
  return request(agent, target);
}

bool NavigationSystem::nearest_poly(Vec3 point, MeshPoint& out) const {
  // Cleared first, as a failed query may not write it. The crowd's filter passes over closed
  // gates, whose polygons carry no walk flag.
  out.ref = 0;
  mesh_->data().query->findNearestPoly(&point.x, &WalkMesh::kEndSearch.x,
                                       crowd_->detour->getFilter(0), &out.ref, &out.point.x);
  return out.ref != 0;
}

bool NavigationSystem::request(NavAgent& agent, const MeshPoint& target) {
  if (!crowd_->detour->requestMoveTarget(agent.crowd_index_, target.ref, &target.point.x))
    return false;
  agent.destination_ = target.point;
  agent.goal_ = NavAgent::Goal::kMoving;
  agent.pending_ = true;
  return true;
}

void NavigationSystem::after_ticks(float seconds) {
  if (!crowd_ || seconds <= 0) return;
  // Separate passes: every agent is prepared before the single crowd update, and spacing runs
  // after all are measured but before poses are written.
  for (NavAgent* agent : agents_)
    if (agent->alive()) prepare(*agent);
  crowd_->detour->update(seconds, nullptr);
  for (NavAgent* agent : agents_)
    if (agent->alive() && agent->crowd_index_ >= 0) measure(*agent, seconds);
  keep_apart();
  for (NavAgent* agent : agents_)
    if (agent->alive() && agent->crowd_index_ >= 0) write_object(*agent, seconds);
}

}  // namespace engine
