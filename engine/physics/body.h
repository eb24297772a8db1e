#pragma once
// A body: how the solid collider on the same object moves.
//
//   static     stays where its transform puts it (as a collider without a body)
//   kinematic  moved by its transform; pushes dynamic bodies and sets off triggers
//   dynamic    moved by the simulation: velocity, gravity, contacts; its transform is written
//              back after every physics step, and setting the transform teleports it
//
// A body drives the first solid collider on its own object; colliders on child objects follow
// their own transforms. Two colliders that are both without a moving body (static or none) never
// report to each other as trigger and visitor.
//
// A walking body (set_walking) is a dynamic body for a character: no friction, upright at all
// times, turned only through move_rotation; it climbs steps up to its step height and keeps to
// the ground when running down slopes and stairs instead of flying off them.

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;

enum class BodyKind { kStatic, kKinematic, kDynamic };

class Body final : public Component {
 public:
  explicit Body(BodyKind kind = BodyKind::kDynamic) : kind_(kind) {}

  BodyKind kind() const { return kind_; }
  void set_kind(BodyKind kind);
  bool kinematic() const { return kind_ == BodyKind::kKinematic; }
  // True: kinematic; false: dynamic.
  void set_kinematic(bool kinematic);

  // [Units: m/s] World velocity of a dynamic body; zero for the other kinds.
  Vec3 velocity() const;
  void set_velocity(Vec3 velocity);
  // [Units: rad/s] World angular velocity of a dynamic body.
  Vec3 angular_velocity() const;
  void set_angular_velocity(Vec3 velocity);

  bool gravity() const { return gravity_; }
  void set_gravity(bool on);
  // [Units: kg] [Limit: > 0]
  float mass() const { return mass_; }
  void set_mass(float kg);
  // [Limit: >= 0] Coulomb friction against other surfaces.
  float friction() const { return friction_; }
  void set_friction(float friction);
  // Stops the simulation from turning the body about the world x, y or z axis.
  glm::bvec3 frozen_rotation() const { return frozen_; }
  void set_frozen_rotation(glm::bvec3 frozen);

  // Turns a dynamic body to this world rotation at the next physics step, keeping its velocity;
  // other kinds take it on their transform at once.
  void move_rotation(Quat rotation);

  // [Units: m] [Limit: >= 0] Makes this a walking body that climbs steps up to `step_height`;
  // 0 makes it an ordinary dynamic body again, with its own friction and frozen axes.
  void set_walking(float step_height);
  bool walking() const { return step_height_ > 0; }
  float step_height() const { return step_height_; }
  // A walking body standing on ground it can walk on, as of the last physics step.
  bool grounded() const { return grounded_; }

  void on_enable() override;
  void on_disable() override;

 private:
  friend class PhysicsWorld;

  // Hands changed settings to the simulation.
  void changed();

  BodyKind kind_;
  bool gravity_ = true;
  float mass_ = 1;
  float friction_ = 0.5f;
  glm::bvec3 frozen_{false};
  float step_height_ = 0;
  bool grounded_ = false;
  // Kept here while no collider carries the body; handed to the simulation when one does.
  Vec3 velocity_{0};
  Vec3 angular_velocity_{0};
  bool has_rotation_target_ = false;
  Quat rotation_target_{1, 0, 0, 0};
  // Set by the physics world while the body drives a collider.
  Weak<PhysicsWorld> physics_;
  int slot_ = -1;
};

}  // namespace engine
