// Keeping Bullet's copy of each collider in step with its component, body and transform.

#include <cmath>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/world_bullet.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

// [Units: m] A transform that moved less than this since the last step has not moved.
constexpr float kStill = 1e-5f;
// [Units: m] A collider moved farther than this in one step was put there, not moved: it gets
// no velocity from the move, so that it does not fling what it lands next to.
constexpr float kTeleport = 1;

bool moved(Vec3 a, Vec3 b, Quat qa, Quat qb) {
  const float d = glm::dot(a - b, a - b);
  return d > kStill * kStill || std::abs(std::abs(glm::dot(qa, qb)) - 1) > 1e-7f;
}

SlotRole role_of(const Slot& slot, int index) {
  const Collider& c = *slot.collider;
  if (c.shape().kind == ShapeDescription::Kind::kMesh) return SlotRole::kLevel;
  if (c.trigger()) return SlotRole::kTrigger;
  const Body* body = slot.body;
  if (body && body->kind() == BodyKind::kDynamic && PhysicsWorld::Impl::body_slot(*body) == index)
    return SlotRole::kDynamic;
  return SlotRole::kFollow;
}

// Share of the inner radius that the swept sphere of continuous collision takes: a little less
// than all, so that sliding along a wall is not taken for running into it.
constexpr float kSweptShare = 0.95f;

void set_dynamics(btRigidBody& object, const Body& body, const btVector3& world_gravity,
                  float inner_radius) {
  // A fast body is swept from pose to pose, so that it stops at a wall rather than inside it.
  object.setCcdMotionThreshold(inner_radius * 0.25f);
  object.setCcdSweptSphereRadius(inner_radius * kSweptShare);
  btVector3 inertia(0, 0, 0);
  object.getCollisionShape()->calculateLocalInertia(body.mass(), inertia);
  object.setMassProps(body.mass(), inertia);
  object.updateInertiaTensor();
  const glm::bvec3 frozen = body.walking() ? glm::bvec3(true) : body.frozen_rotation();
  object.setAngularFactor(btVector3(frozen.x ? 0 : 1, frozen.y ? 0 : 1, frozen.z ? 0 : 1));
  object.setFriction(body.walking() ? 0 : body.friction());
  if (body.gravity()) {
    object.setFlags(object.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    object.setGravity(world_gravity);
  } else {
    object.setFlags(object.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    object.setGravity(btVector3(0, 0, 0));
  }
}

}  // namespace

// Gives the slot's Bullet object the flags, mass and pose of its role. Out of the world.
void PhysicsWorld::Impl::configure(int index) {
  Slot& slot = slots[index];
  const SlotRole was = slot.role;
  slot.role = role_of(slot, index);
  if (!slot.object) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, slot.shape.get());
    slot.object = std::make_unique<btRigidBody>(info);
  }
  btRigidBody& object = *slot.object;
  object.setCollisionShape(slot.shape.get());
  object.setUserIndex(index);

  int flags = object.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (slot.role == SlotRole::kDynamic) {
    set_dynamics(object, *slot.body, world.getGravity(), slot.inner_radius);
    if (was != SlotRole::kDynamic) {
      object.setLinearVelocity(to_bt(slot.body->velocity_));
      object.setAngularVelocity(to_bt(slot.body->angular_velocity_) * object.getAngularFactor());
    }
  } else {
    object.setCcdMotionThreshold(0);
    object.setMassProps(0, btVector3(0, 0, 0));
    object.setLinearVelocity(btVector3(0, 0, 0));
    object.setAngularVelocity(btVector3(0, 0, 0));
    object.setFriction(0.5f);
    if (slot.role == SlotRole::kLevel) {
      flags |= btCollisionObject::CF_STATIC_OBJECT;
    } else {
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
      if (slot.role == SlotRole::kTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
  }
  object.setCollisionFlags(flags);
  object.forceActivationState(slot.role == SlotRole::kLevel ? ACTIVE_TAG : DISABLE_DEACTIVATION);

  collider_pose(*slot.collider, slot.scale, &slot.position, &slot.rotation);
  const btTransform pose = to_bt(slot.rotation, slot.position);
  object.setWorldTransform(pose);
  object.setInterpolationWorldTransform(pose);
}

void PhysicsWorld::Impl::sync_before_step() {
  // Removing a slot reorders `used_slots`; walk a copy-free index loop that tolerates it.
  for (std::size_t i = 0; i < used_slots.size();) {
    const int index = used_slots[i];
    Slot& slot = slots[index];
    Collider& collider = *slot.collider;
    if (!collider.alive()) {
      // Destroyed since the last step; its on_disable comes at the end of the frame.
      extract(index);
      release_slot(index);
      collider.slot_ = -1;
      continue;
    }
    ++i;
    const int layer = collider.object().layer();
    const Vec3 scale = collider.object().transform().lossy_scale();
    if (layer != slot.layer || collider.shape_version() != slot.shape_version ||
        scale != slot.scale) {
      extract(index);
      slot.layer = layer;
      if (collider.shape_version() != slot.shape_version || scale != slot.scale) build_shape(slot);
      configure(index);
      insert(index);
      continue;
    }
    Vec3 position;
    Quat rotation;
    collider_pose(collider, slot.scale, &position, &rotation);
    if (slot.role == SlotRole::kDynamic && slot.body->has_rotation_target_) {
      rotation = slot.body->rotation_target_;
      position = collider.object().transform().position() + rotation * (collider.centre() * scale);
      slot.body->has_rotation_target_ = false;
    } else if (!moved(position, slot.position, rotation, slot.rotation)) {
      continue;
    }
    const bool teleport = glm::length(position - slot.position) > kTeleport;
    slot.position = position;
    slot.rotation = rotation;
    const btTransform pose = to_bt(rotation, position);
    slot.object->setWorldTransform(pose);
    // Kinematic objects take their velocity from the last interpolation pose to this one, so
    // that what they push is pushed smoothly; dynamic ones and teleports start from here.
    if (slot.role == SlotRole::kDynamic || teleport)
      slot.object->setInterpolationWorldTransform(pose);
  }
}

// Dynamic bodies hand their poses back to their transforms.
void PhysicsWorld::Impl::write_back() {
  for (int index : used_slots) {
    Slot& slot = slots[index];
    if (slot.role != SlotRole::kDynamic) continue;
    const btTransform& pose = slot.object->getWorldTransform();
    slot.position = to_vec3(pose.getOrigin());
    slot.rotation = glm::normalize(to_quat(pose.getRotation()));
    Transform& t = slot.collider->object().transform();
    t.set_pose(slot.position - slot.rotation * (slot.collider->centre() * slot.scale),
               slot.rotation);
    // What the transform reads back after the round trip, so that it does not count as a move.
    Vec3 position;
    Quat rotation;
    collider_pose(*slot.collider, slot.scale, &position, &rotation);
    slot.position = position;
    slot.rotation = rotation;
  }
}

}  // namespace engine
