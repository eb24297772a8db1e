#pragma once
// The physics world of a World, on Bullet: colliders, bodies, trigger reports and queries.
// Add one PhysicsWorld to the World (world.add_system) before any collider is made; colliders and
// bodies find it through world().system<PhysicsWorld>() when they are enabled. It may end before
// or after the World (remove it from the World first); colliders hold it weakly.
//
// Each physics step of 0.02 s: colliders without a dynamic body are moved to their transforms,
// the simulation advances, dynamic bodies write their poses back to their transforms, and trigger
// entries and exits are reported (TriggerListener). Queries see every collider where the last
// step, or its enabling, put it.
//
// Costs: a steady step allocates nothing. Trigger pairs are found by the broad phase and tested
// exactly (closed forms for spheres, upright capsules and boxes, GJK otherwise; no contact
// manifolds); solid pairs are only computed where a dynamic body takes part, so kinematic crowds
// cost their broad-phase updates and little more. A step with 60 bodies and 40 triggers takes
// about 0.1 ms spread over a hall and 0.4 ms crowded into one room (bench_physics, one core).

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/physics/layers.h"
#include "engine/scene/frame_system.h"

namespace engine {

class Body;
class Collider;
class Object;

// The first thing a ray or a sphere met.
struct CastHit {
  Vec3 point{0};       // [Units: m] where the surfaces touched
  Vec3 normal{0};      // the hit surface's outward normal, of length 1
  float distance = 0;  // [Units: m] how far the ray or the sphere's centre travelled
  Collider* collider = nullptr;
};

// Whether a query sees trigger volumes.
enum class QueryTriggers { kIgnore, kHit };

class PhysicsWorld final : public FrameSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // [Units: m/s^2] Default (0, -9.81, 0).
  Vec3 gravity() const;
  void set_gravity(Vec3 gravity);
  // Which layers collide and meet as trigger and visitor. Queries use their own masks instead.
  const LayerMatrix& layer_matrix() const { return matrix_; }
  void set_layers_collide(int a, int b, bool collide);

  // The first collider on `mask` along the ray, up to `max_distance` metres; `direction` need
  // not be of length 1. Colliders the ray starts inside are not hit.
  bool ray_cast(Vec3 origin, Vec3 direction, float max_distance, LayerMask mask, CastHit* hit,
                QueryTriggers triggers = QueryTriggers::kIgnore) const;
  // The first collider on `mask` that a sphere of `radius` meets when swept from `origin` along
  // `direction` for `max_distance` metres. Colliders it starts inside are not hit.
  bool sphere_cast(Vec3 origin, float radius, Vec3 direction, float max_distance, LayerMask mask,
                   CastHit* hit, QueryTriggers triggers = QueryTriggers::kIgnore) const;
  // Writes the colliders on `mask` that overlap the sphere into `out`, at most out.size() of
  // them, and returns how many it wrote.
  int overlap_sphere(Vec3 centre, float radius, LayerMask mask, std::span<Collider*> out,
                     QueryTriggers triggers = QueryTriggers::kIgnore) const;
  // Writes the colliders on `mask` that overlap a box of `size` (its sides, metres) centred at
  // `centre` and turned by `rotation` into `out`, at most out.size() of them, and returns how
  // many it wrote. It tests as trigger volumes do, so a trigger box made there now finds the
  // same colliders inside at its first step if nothing moves; level geometry is not seen.
  int overlap_box(Vec3 centre, Vec3 size, Quat rotation, LayerMask mask, std::span<Collider*> out,
                  QueryTriggers triggers = QueryTriggers::kIgnore) const;

  // Colliders in the world now.
  int collider_count() const;
  const Lifetime& lifetime() const { return lifetime_; }

  void simulate(float seconds) override;
  void report_contacts() override;

  // The Bullet side; defined and used only inside engine/physics.
  struct Impl;

 private:
  friend class Collider;
  friend class Body;

  void add(Collider& collider);
  void remove(Collider& collider);
  // The body on `object` was enabled, disabled or changed: its colliders are re-sorted.
  void refresh_body(Object& object);
  // The velocity of a simulated dynamic body: false when `body` is not one.
  bool body_velocity(const Body& body, Vec3* linear, Vec3* angular) const;
  bool set_body_velocity(const Body& body, Vec3 linear, Vec3 angular);

  std::unique_ptr<Impl> impl_;
  LayerMatrix matrix_;
  Lifetime lifetime_;
};

}  // namespace engine
