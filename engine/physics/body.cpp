/*
 * Holds a body's settings and passes changes on to the physics world, which sorts the object's
 * colliders again. Velocities live in two places: the simulation's value counts while the body
 * drives a collider as a dynamic one, and the stored copy answers otherwise. The world reference
 * is taken on enable and dropped on disable; between times without it, setters only store.
 */
#include "engine/physics/body.h"

#include <cassert>

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void Body::set_kind(BodyKind kind) {
  if (kind_ == kind) return;
  // Clears the stored speeds, so they cannot resurface if the body becomes dynamic again.
  if (kind_ == BodyKind::kDynamic) {
    velocity_ = Vec3(0);
    angular_velocity_ = Vec3(0);
  }
  kind_ = kind;
  changed();
}

void Body::set_kinematic(bool kinematic) {
  set_kind(kinematic ? BodyKind::kKinematic : BodyKind::kDynamic);
}

Vec3 Body::velocity() const {
  if (kind_ != BodyKind::kDynamic) return Vec3(0);
  Vec3 linear, angular;
  if (PhysicsWorld* physics = physics_.get();
      physics && physics->body_velocity(*this, &linear, &angular))
    return linear;
  return velocity_;
}

void Body::set_velocity(Vec3 velocity) {
  if (kind_ != BodyKind::kDynamic) return;
  velocity_ = velocity;
  // The world sets both velocities together, so the current angular one is passed along to keep
  // it.
  if (PhysicsWorld* physics = physics_.get())
    physics->set_body_velocity(*this, velocity, angular_velocity());
}

Vec3 Body::angular_velocity() const {
  if (kind_ != BodyKind::kDynamic) return Vec3(0);
  Vec3 linear, angular;
  if (PhysicsWorld* physics = physics_.get();
      physics && physics->body_velocity(*this, &linear, &angular))
    return angular;
  return angular_velocity_;
}

void Body::set_angular_velocity(Vec3 velocity) {
  if (kind_ != BodyKind::kDynamic) return;
  angular_velocity_ = velocity;
  if (PhysicsWorld* physics = physics_.get())
    physics->set_body_velocity(*this, this->velocity(), velocity);
}

void Body::set_gravity(bool on) {
  gravity_ = on;
  changed();
}

void Body::set_mass(float kg) {
  assert(kg > 0);
  mass_ = kg;
  changed();
}

void Body::set_friction(float friction) {
  assert(friction >= 0);
  friction_ = friction;
  changed();
}

void Body::set_frozen_rotation(glm::bvec3 frozen) {
  frozen_ = frozen;
  changed();
}

void Body::move_rotation(Quat rotation) {
  // Without a driven collider no step would pick up the target, so the transform is turned
  // directly.
  if (kind_ == BodyKind::kDynamic && slot_ >= 0 && physics_) {
    has_rotation_target_ = true;
    rotation_target_ = glm::normalize(rotation);
  } else {
    transform().set_rotation(rotation);
  }
}

void Body::set_walking(float step_height) {
  assert(step_height >= 0);
  step_height_ = step_height;
  grounded_ = false;
  changed();
}

void Body::changed() {
  if (PhysicsWorld* physics = physics_.get()) physics->refresh_body(object());
}

void Body::on_enable() {
  physics_ = world().system<PhysicsWorld>();
  slot_ = -1;
  changed();
}

void Body::on_disable() {
  slot_ = -1;
  // Must come before the reset: changed() does nothing once physics_ is empty.
  changed();
  physics_.reset();
}

}  // namespace engine
