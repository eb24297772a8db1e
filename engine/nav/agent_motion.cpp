// Each agent around the crowd's update. Before it: follow moves made by hand, hand over changed
// settings and how to steer over the last stretch of the path.
// After it: measure the way left and stop on arrival; then, once agents are kept apart, write
// the objects' positions and facings.

#include <DetourCommon.h>

#include <algorithm>

#include "engine/nav/crowd.h"
#include "engine/nav/navigation_system.h"
#include "engine/nav/walk_mesh_data.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// [Units: m] An object further than this from where the system left it was moved by hand.
constexpr float kMovedByHand = 1e-3f;
// [Units: m] How far past its stopping distance an arrived agent may be pushed and stay arrived.
constexpr float kPushedOff = 0.05f;
// [Units: m] Rounding left over when an agent is put exactly at its stopping distance.
constexpr float kSnapSlack = 1e-3f;

bool pending(unsigned char target_state) {
  return target_state == DT_CROWDAGENT_TARGET_REQUESTING ||
         target_state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         target_state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool sees_end(const dtCrowdAgent& a) {
  return a.ncorners > 0 && (a.cornerFlags[a.ncorners - 1] & DT_STRAIGHTPATH_END);
}

bool path_complete(const dtCrowdAgent& a) {
  return a.corridor.getLastPoly() == a.targetRef;
}

// Near the end of its path an agent walks straight at it: avoidance there turns away from walls
// close to the goal and can circle it for ever (collisions still keep agents apart). Without
// auto braking, the top speed also undoes the crowd's slow-down within two radii of the end.
CrowdSteering steering(const dtCrowdAgent& a, const NavAgentSettings& s, bool moving) {
  if (!moving || !sees_end(a)) return {s.speed, true};
  const float left = dtVdist2D(a.npos, &a.cornerVerts[3 * (a.ncorners - 1)]);
  const float slow_radius = a.params.radius * 2;
  const bool avoids = left > s.stopping_distance + slow_radius;
  if (s.auto_braking || !path_complete(a) || left >= slow_radius) return {s.speed, avoids};
  return {s.speed * slow_radius / std::max(left, 0.01f), avoids};
}

// Along the corners to the corridor's end, then on to the destination when the path is partial.
float way_left(const dtCrowdAgent& a, Vec3 destination) {
  float sum = 0;
  Vec3 at = vec3(a.npos);
  for (int i = 0; i < a.ncorners; ++i) {
    const Vec3 corner = vec3(&a.cornerVerts[3 * i]);
    sum += glm::distance(at, corner);
    at = corner;
  }
  const Vec3 end = vec3(a.corridor.getTarget());
  if (!sees_end(a)) sum += glm::distance(at, end);
  return sum + glm::distance(end, destination);
}

}  // namespace

void NavigationSystem::prepare(NavAgent& agent) {
  if (agent.crowd_index_ < 0 && !place(agent, feet(agent))) return;
  if (glm::distance(agent.transform().position(), agent.written_) > kMovedByHand) {
    const bool had_goal = agent.goal_ != NavAgent::Goal::kNone;
    const Vec3 destination = agent.destination_;
    if (!place(agent, feet(agent))) return;
    MeshPoint target;
    if (had_goal && nearest_poly(destination, target)) request(agent, target);
  }
  dtCrowd& crowd = *crowd_->detour;
  const dtCrowdAgent& a = *crowd.getAgent(agent.crowd_index_);
  const CrowdSteering now = steering(a, agent.settings, agent.goal_ == NavAgent::Goal::kMoving);
  if (agent.settings == agent.applied_ && now == agent.applied_steering_) return;
  const dtCrowdAgentParams params = crowd_params(agent.settings, now);
  crowd.updateAgentParameters(agent.crowd_index_, &params);
  agent.applied_ = agent.settings;
  agent.applied_steering_ = now;
}

void NavigationSystem::measure(NavAgent& agent, float seconds) {
  const dtCrowdAgent& a = *crowd_->detour->getAgent(agent.crowd_index_);
  const float stopping = agent.settings.stopping_distance;
  if (agent.goal_ == NavAgent::Goal::kMoving) {
    agent.pending_ = pending(a.targetState);
    if (a.targetState == DT_CROWDAGENT_TARGET_FAILED || a.state == DT_CROWDAGENT_STATE_INVALID) {
      agent.remaining_ = glm::distance(vec3(a.npos), agent.destination_);
      agent.goal_ = NavAgent::Goal::kNone;
    } else if (!agent.pending_) {
      agent.remaining_ = way_left(a, agent.destination_);
      snap_to_stop(agent, seconds);
      if (agent.remaining_ <= stopping) stop(agent);
    }
  } else if (agent.goal_ == NavAgent::Goal::kArrived) {
    // Still arrived unless pushed clearly off the spot by others; then it walks back.
    const float away = glm::distance(vec3(a.npos), agent.destination_);
    agent.remaining_ = std::min(away, stopping);
    MeshPoint target;
    if (away > stopping + kPushedOff && nearest_poly(agent.destination_, target)) {
      agent.remaining_ = away;
      request(agent, target);
    }
  }
  agent.velocity_ = agent.goal_ == NavAgent::Goal::kMoving ? vec3(a.vel) : Vec3(0);
}

// Within one frame's walk of the stopping point on the last straight stretch: finish the walk
// now, so that a stopping distance of 0 is reached and not crept up on forever.
void NavigationSystem::snap_to_stop(NavAgent& agent, float seconds) {
  dtCrowdAgent& a = *crowd_->detour->getEditableAgent(agent.crowd_index_);
  const float stopping = agent.settings.stopping_distance;
  const float short_by = agent.remaining_ - stopping;
  if (short_by <= 0 || short_by > agent.settings.speed * seconds) return;
  if (a.ncorners != 1 || !sees_end(a) || !path_complete(a)) return;
  const Vec3 goal = vec3(a.corridor.getTarget());
  const Vec3 at = vec3(a.npos);
  const float gap = glm::distance(at, goal);
  if (gap <= 0) return;
  const Vec3 stop_point = goal + (at - goal) * (stopping / gap);
  a.corridor.movePosition(&stop_point.x, mesh_->data().query.get(), crowd_->detour->getFilter(0));
  dtVcopy(a.npos, a.corridor.getPos());
  const float left = glm::distance(vec3(a.npos), goal);
  agent.remaining_ = left - stopping < kSnapSlack ? stopping : left;
}

void NavigationSystem::stop(NavAgent& agent) {
  dtCrowd& crowd = *crowd_->detour;
  crowd.resetMoveTarget(agent.crowd_index_);
  dtCrowdAgent& a = *crowd.getEditableAgent(agent.crowd_index_);
  dtVset(a.vel, 0, 0, 0);
  dtVset(a.nvel, 0, 0, 0);
  dtVset(a.dvel, 0, 0, 0);
  agent.goal_ = NavAgent::Goal::kArrived;
  agent.pending_ = false;
}

void NavigationSystem::write_object(NavAgent& agent, float seconds) {
  const dtCrowdAgent& a = *crowd_->detour->getAgent(agent.crowd_index_);
  Transform& t = agent.transform();
  t.set_position(vec3(a.npos) + Vec3(0, agent.settings.base_offset, 0));
  agent.written_ = t.position();
  const Vec3 flat{agent.velocity_.x, 0, agent.velocity_.z};
  if (seconds > 0 && glm::dot(flat, flat) > 1e-6f)
    t.set_rotation(
        rotate_towards(t.rotation(), look_along(flat), agent.settings.angular_speed * seconds));
}

}  // namespace engine
