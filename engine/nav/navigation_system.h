#pragma once
// The navigation system: owns the walk mesh and the crowd of enabled agents. After the frame
// ticks it plans and steers every agent (DetourCrowd: paths, avoidance, separation, collision
// with walls) and writes the objects' positions and facings. Paused time moves nothing.
// Costs: one update is linear in the agents times their neighbours; it allocates nothing.

#include <memory>
#include <vector>

#include "engine/nav/walk_mesh.h"
#include "engine/scene/frame_system.h"

struct dtCrowdAgent;

namespace engine {

class NavAgent;
struct Crowd;
struct MeshPoint;

class NavigationSystem : public FrameSystem {
 public:
  // [Units: m] Largest agent radius the crowd handles.
  static constexpr float kMaxAgentRadius = 1.0f;
  // [Units: m] A destination that moves less than this since it was asked for keeps its path.
  static constexpr float kRetargetDistance = 0.05f;

  // [Limit: > 0] Agents that can be enabled at once.
  explicit NavigationSystem(int max_agents = 128);
  ~NavigationSystem() override;
  NavigationSystem(const NavigationSystem&) = delete;
  NavigationSystem& operator=(const NavigationSystem&) = delete;

  // Replaces the walk mesh; enabled agents are placed again from their objects' positions.
  void set_walk_mesh(std::unique_ptr<WalkMesh> mesh);
  WalkMesh* walk_mesh() const { return mesh_.get(); }

  void after_ticks(float seconds) override;

 private:
  friend class NavAgent;

  void join(NavAgent& agent);
  void leave(NavAgent& agent);
  bool place(NavAgent& agent, Vec3 point);
  bool steer(NavAgent& agent, Vec3 point);
  bool nearest_poly(Vec3 point, MeshPoint& out) const;
  bool request(NavAgent& agent, const MeshPoint& target);
  // agent_motion.cpp: around one crowd update.
  void prepare(NavAgent& agent);
  void measure(NavAgent& agent, float seconds);
  void stop(NavAgent& agent);
  void snap_to_stop(NavAgent& agent, float seconds);
  void write_object(NavAgent& agent, float seconds);
  // agent_spacing.cpp
  void keep_apart();
  void shift(dtCrowdAgent& agent, Vec3 offset);

  int max_agents_;
  std::unique_ptr<WalkMesh> mesh_;
  std::unique_ptr<Crowd> crowd_;
  std::vector<NavAgent*> agents_;
  bool warned_full_ = false;
};

}  // namespace engine
