#pragma once
// A navigation agent: walks its object over the walk mesh to a destination, keeping apart from
// other agents and from walls. The NavigationSystem moves it after the frame ticks and writes
// the object's position (the agent's mesh point raised by the base offset) and turns its facing
// towards its motion. Disabled, it stops and holds; enabled again, it starts from the mesh point
// nearest its object. Moving the object by hand while enabled moves the agent there too.
//
// Arrival: once the remaining distance is at or below the stopping distance the agent stops and
// its velocity reads exactly zero; pushed more than 5 cm further away, it walks back.
// An agent joins the NavigationSystem the world has when the agent is enabled.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class NavigationSystem;

// Read by the navigation system at every update; change them freely.
struct NavAgentSettings {
  float speed = 3.5f;              // [Units: m/s] [Limit: >= 0]
  float angular_speed = 120.0f;    // [Units: degrees/s] [Limit: >= 0] turning towards the motion
  float acceleration = 8.0f;       // [Units: m/s^2] [Limit: > 0]
  float stopping_distance = 0.0f;  // [Units: m] [Limit: >= 0] stop this far from the destination
  bool auto_braking = true;        // slow down over the last stretch instead of arriving at speed
  // [Units: m] [Limit: > 0, <= NavigationSystem::kMaxAgentRadius] wider than the radius the
  // walk mesh was baked for, it brushes walls.
  float radius = 0.35f;
  float height = 1.5f;       // [Units: m] [Limit: > 0]
  float base_offset = 0.0f;  // [Units: m] height of the object's origin above the mesh

  bool operator==(const NavAgentSettings&) const = default;
};

// How the navigation system steers an agent this frame, beyond its settings.
struct CrowdSteering {
  float max_speed = 0;  // [Units: m/s]
  bool avoids = true;   // obstacle avoidance on
  bool operator==(const CrowdSteering&) const = default;
};

class NavAgent : public Component {
 public:
  // `start_enabled` false: added disabled, without ever being placed.
  explicit NavAgent(NavAgentSettings initial = {}, bool start_enabled = true);

  NavAgentSettings settings;

  // Walk to the mesh point nearest `point`. False (and nothing changes) while the agent is off
  // the mesh or disabled, or when no mesh is near the point.
  bool set_destination(Vec3 point);
  // The mesh point last walked to.
  Vec3 destination() const { return destination_; }
  // Puts the agent at once on the mesh point nearest `point`, dropping its path.
  bool warp(Vec3 point);

  // [Units: m/s] World velocity; exactly zero when stopped.
  Vec3 velocity() const { return velocity_; }
  // [Units: m] Along the path to the destination, as of the last update; 0 with no destination.
  float remaining_distance() const { return remaining_; }
  // A destination was set and its path is not ready yet.
  bool path_pending() const { return pending_; }
  // Placed on the walk mesh (enabled, with a mesh near its object).
  bool on_mesh() const { return crowd_index_ >= 0; }

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

 private:
  friend class NavigationSystem;
  enum class Goal { kNone, kMoving, kArrived };

  bool start_enabled_;
  NavigationSystem* system_ = nullptr;
  int crowd_index_ = -1;
  NavAgentSettings applied_;  // as last given to the crowd
  CrowdSteering applied_steering_;
  Goal goal_ = Goal::kNone;
  bool pending_ = false;
  Vec3 destination_{0, 0, 0};
  Vec3 velocity_{0, 0, 0};
  float remaining_ = 0;
  Vec3 written_{0, 0, 0};  // the object position last written, to notice moves by hand
};

}  // namespace engine
