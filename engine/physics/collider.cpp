/*
 * Ties colliders to the physics world and describes their shapes to it. Enabling looks up the
 * world and adds the collider; disabling removes it and drops the reference. Setters for size and
 * centre do not call the world: they only raise a version number, which tells it that the
 * description from shape() has changed. A change of trigger flag, by contrast, is passed on at
 * once.
 */
#include "engine/physics/collider.h"

#include <cassert>

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void Collider::set_trigger(bool trigger) {
  assert(!(trigger && shape().kind == ShapeDescription::Kind::kMesh) && "level geometry is solid");
  // An unchanged flag returns early, sparing the colliders a needless re-insertion.
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  // A change of role takes the collider out of the world and back in.
  if (PhysicsWorld* physics = physics_.get()) physics->refresh_body(object());
}

void Collider::set_centre(Vec3 centre) {
  centre_ = centre;
  shape_changed();
}

void Collider::shape_changed() {
  ++shape_version_;
}

void Collider::on_enable() {
  physics_ = world().system<PhysicsWorld>();
  // PhysicsWorld::add asserts that the slot is negative.
  slot_ = -1;
  if (PhysicsWorld* physics = physics_.get()) physics->add(*this);
}

void Collider::on_disable() {
  // If the physics world went first, the weak reference is null and there is nothing to leave.
  if (PhysicsWorld* physics = physics_.get()) physics->remove(*this);
  physics_.reset();
}

BoxCollider::BoxCollider(Vec3 size, Vec3 centre) : size_(size) {
  // Goes through the setter, as centre_ is private to the base, so a new box starts at shape
  // version 1.
  set_centre(centre);
}

void BoxCollider::set_size(Vec3 size) {
  size_ = size;
  shape_changed();
}

ShapeDescription BoxCollider::shape() const {
  ShapeDescription d;
  d.kind = ShapeDescription::Kind::kBox;
  d.centre = centre();
  d.size = size_;
  return d;
}

SphereCollider::SphereCollider(float radius, Vec3 centre) : radius_(radius) {
  set_centre(centre);
}

void SphereCollider::set_radius(float radius) {
  radius_ = radius;
  shape_changed();
}

ShapeDescription SphereCollider::shape() const {
  ShapeDescription d;
  d.kind = ShapeDescription::Kind::kSphere;
  d.centre = centre();
  d.radius = radius_;
  return d;
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 centre)
    : radius_(radius), height_(height) {
  set_centre(centre);
}

void CapsuleCollider::set_radius(float radius) {
  radius_ = radius;
  shape_changed();
}

void CapsuleCollider::set_height(float height) {
  height_ = height;
  shape_changed();
}

ShapeDescription CapsuleCollider::shape() const {
  ShapeDescription d;
  d.kind = ShapeDescription::Kind::kCapsule;
  d.centre = centre();
  d.radius = radius_;
  d.height = height_;
  return d;
}

MeshCollider::MeshCollider(std::shared_ptr<const TriangleMesh> mesh) : mesh_(std::move(mesh)) {
  // Requires whole triangles and at least one: 6 indices pass, 7 or 0 do not.
  assert(mesh_ && mesh_->indices.size() >= 3 && mesh_->indices.size() % 3 == 0);
}

ShapeDescription MeshCollider::shape() const {
  ShapeDescription d;
  d.kind = ShapeDescription::Kind::kMesh;
  d.centre = centre();
  d.mesh = mesh_;
  return d;
}

}  // namespace engine
