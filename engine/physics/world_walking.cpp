// Walking bodies: the step up onto stairs before each simulation step, and the pull down onto the
// ground after it, both found by sweeping the body's own shape.

#include "engine/physics/bullet_convert.h"
#include "engine/physics/world_bullet.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

// [Units: m] Sweeps along the ground start this far up, clear of the floor they stand on.
constexpr float kLift = 0.05f;
// [Units: m] Room left between a moved body and what it was moved against.
constexpr float kGap = 0.005f;
// [Units: m] A body at most this far above walkable ground stands on it.
constexpr float kGroundTolerance = 0.03f;

enum class Surfaces { kAny, kSteep, kWalkable };

// The first solid surface of the wanted kind that the body's shape meets between two points.
struct WalkSweep final : btCollisionWorld::ClosestConvexResultCallback {
  WalkSweep(const PhysicsWorld::Impl& i, const Slot& s, Surfaces w)
      : ClosestConvexResultCallback(btVector3(0, 0, 0), btVector3(0, 0, 0)),
        impl(i),
        self(s),
        want(w) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    const Slot* slot = const_cast<PhysicsWorld::Impl&>(impl).slot_of(object);
    return slot && slot != &self && slot->role != SlotRole::kTrigger && slot->collider->alive() &&
           impl.meets(self, *slot);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool world_normal) override {
    const btVector3 normal =
        world_normal
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    const bool walkable = normal.y() >= kWalkableNormalY;
    if ((want == Surfaces::kSteep && walkable) || (want == Surfaces::kWalkable && !walkable))
      return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(result, world_normal);
  }

  const PhysicsWorld::Impl& impl;
  const Slot& self;
  Surfaces want;
};

// The fraction of the way from `from` to `to` that the body can go, 1 when nothing is met.
float sweep(PhysicsWorld::Impl& impl, const Slot& self, Vec3 from, Vec3 to, Surfaces want) {
  const auto* shape = static_cast<const btConvexShape*>(self.shape.get());
  const btQuaternion turn = self.object->getWorldTransform().getRotation();
  WalkSweep callback(impl, self, want);
  impl.world.convexSweepTest(shape, btTransform(turn, to_bt(from)), btTransform(turn, to_bt(to)),
                             callback);
  return callback.hasHit() ? callback.m_closestHitFraction : 1;
}

void place(btRigidBody& object, Vec3 position) {
  btTransform pose = object.getWorldTransform();
  pose.setOrigin(to_bt(position));
  object.setWorldTransform(pose);
  object.setInterpolationWorldTransform(pose);
}

void stop_falling(btRigidBody& object) {
  btVector3 v = object.getLinearVelocity();
  if (v.y() < 0) v.setY(0);
  object.setLinearVelocity(v);
}

// Lifts the body onto a step that blocks its way, when the step is low enough and has room.
void step_up(PhysicsWorld::Impl& impl, Slot& slot, float seconds) {
  btRigidBody& object = *slot.object;
  const btVector3 v = object.getLinearVelocity();
  const Vec3 move = Vec3(v.x(), 0, v.z()) * seconds;
  if (glm::dot(move, move) < 1e-8f) return;
  const Vec3 up = kUp;
  const Vec3 at = to_vec3(object.getWorldTransform().getOrigin());
  const float height = slot.body->step_height();

  const Vec3 foot = at + up * kLift;
  if (sweep(impl, slot, foot, foot + move, Surfaces::kSteep) >= 1) return;
  const float climb = height * sweep(impl, slot, at, at + up * height, Surfaces::kAny) - kGap;
  if (climb <= kLift) return;
  const Vec3 raised = at + up * climb;
  if (sweep(impl, slot, raised, raised + move, Surfaces::kSteep) < 1) return;  // a wall
  const Vec3 ahead = raised + move;
  const float down = sweep(impl, slot, ahead, ahead - up * climb, Surfaces::kWalkable);
  if (down >= 1) return;  // no ground beyond: not a step
  const float top = ahead.y - climb * down + kGap;
  if (top <= at.y + kLift) return;
  place(object, Vec3(at.x, top, at.z));
  stop_falling(object);
}

// Keeps a body that stood on the ground on it when the ground falls away by a step or a slope.
void follow_ground(PhysicsWorld::Impl& impl, Slot& slot) {
  btRigidBody& object = *slot.object;
  Body& body = *slot.body;
  const Vec3 at = to_vec3(object.getWorldTransform().getOrigin());
  const float reach = body.step_height() + kLift;
  const float fraction =
      sweep(impl, slot, at + kUp * kLift, at - kUp * body.step_height(), Surfaces::kWalkable);
  const bool ground = fraction < 1;
  const float gap = fraction * reach - kLift;
  bool grounded = ground && gap <= kGroundTolerance;
  if (ground && !grounded && PhysicsWorld::Impl::was_grounded(body)) {
    place(object, at - kUp * (gap - kGap));
    btVector3 v = object.getLinearVelocity();
    v.setY(0);
    object.setLinearVelocity(v);
    grounded = true;
  }
  PhysicsWorld::Impl::set_grounded(body, grounded);
}

}  // namespace

void PhysicsWorld::Impl::walk_before_step(float seconds) {
  for (int index : used_slots) {
    Slot& slot = slots[index];
    if (slot.role == SlotRole::kDynamic && slot.body->walking()) step_up(*this, slot, seconds);
  }
}

void PhysicsWorld::Impl::walk_after_step() {
  for (int index : used_slots) {
    Slot& slot = slots[index];
    if (slot.role == SlotRole::kDynamic && slot.body->walking()) follow_ground(*this, slot);
  }
}

}  // namespace engine
