// Ray casts, sphere casts, and sphere and box overlaps against a layer mask.

#include <glm/geometric.hpp>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/world_bullet.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

// Which slots a query may see.
struct QueryFilter {
  const PhysicsWorld::Impl& impl;
  LayerMask mask;
  QueryTriggers triggers;

  // Returns the slot when the query may see the object, else null. The layer compared is the one
  // stored in the slot, which sync_before_step refreshes, so a layer changed since then is not
  // seen yet.
  const Slot* pass(const btCollisionObject* object) const {
    // slot_of is not const, hence the cast; nothing is changed through it.
    const Slot* slot = const_cast<PhysicsWorld::Impl&>(impl).slot_of(object);
    // A destroyed collider keeps its slot until the next sync_before_step, so it has to be turned
    // away here.
    if (!slot || !slot->collider->alive() || !mask.contains(slot->layer)) return nullptr;
    if (slot->role == SlotRole::kTrigger && triggers == QueryTriggers::kIgnore) return nullptr;
    return slot;
  }
};

struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, QueryFilter f)
      : ClosestRayResultCallback(from, to), filter(f) {}
  // Replaces Bullet's group and mask test. Objects refused here are never tested against the ray,
  // so they cannot hide a collider behind them.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.pass(static_cast<btCollisionObject*>(proxy->m_clientObject)) != nullptr;
  }
  QueryFilter filter;
};

// [Units: m] A sweep that meets something before going this far started inside it.
constexpr float kStartedInside = 1e-4f;

// Keeps the nearest hit, as the base class does, but passes over what the sphere starts in.
// `length` is the sweep's length in metres and must be above 0; sphere_cast checks that before
// building this.
struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& from, const btVector3& to, QueryFilter f, float length)
      : ClosestConvexResultCallback(from, to),
        filter(f),
        inside_fraction(kStartedInside / length) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.pass(static_cast<btCollisionObject*>(proxy->m_clientObject)) != nullptr;
  }
  // Bullet reports what the sphere starts in at once; those are not in its way.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool world_normal) override {
    // Hit fractions are shares of the whole sweep, so the limit is scaled too: for 10 m it is
    // 0.00001. Returning the closest fraction so far, unchanged, lets the sweep go on to find
    // colliders farther along.
    if (result.m_hitFraction < inside_fraction) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(result, world_normal);
  }
  QueryFilter filter;
  float inside_fraction;
};

// Collects colliders from the contact points that Bullet's narrow phase reports. `out` is the
// caller's memory and `count` is how much of it is filled.
struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
  OverlapCallback(QueryFilter f, std::span<Collider*> o) : filter(f), out(o) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.pass(static_cast<btCollisionObject*>(proxy->m_clientObject)) != nullptr;
  }
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Either side may be the probe. It was given no user index, so it has no slot and pass returns
    // null for it; the other side is then the collider.
    const Slot* slot = filter.pass(a->getCollisionObject());
    if (!slot) slot = filter.pass(b->getCollisionObject());
    if (!slot || count == static_cast<int>(out.size())) return 0;
    // One collider can give several contact points, above all a mesh, but is written only once.
    for (int i = 0; i < count; ++i)
      if (out[i] == slot->collider) return 0;
    out[count++] = slot->collider;
    return 0;
  }
  QueryFilter filter;
  std::span<Collider*> out;
  int count = 0;
};

// Takes what the broad phase offers when the exact trigger test passes; runs no narrow phase.
struct TriggerTestCallback final : btCollisionWorld::ContactResultCallback {
  TriggerTestCallback(QueryFilter f, const btCollisionObject& p, std::span<Collider*> o)
      : filter(f), probe(p), out(o) {}
  // Does the whole query from inside Bullet's filter hook: the hook is const, which is why `count`
  // is mutable.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const Slot* slot = filter.pass(object);
    // The order matters: shapes_overlap casts both shapes to convex ones, so level meshes must be
    // ruled out before it runs. The room check also comes first, so that a full `out` costs no
    // more exact tests.
    if (slot && slot->role != SlotRole::kLevel && count < static_cast<int>(out.size()) &&
        shapes_overlap(probe, *object))
      out[count++] = slot->collider;
    // Refusing every object keeps contactTest from running its own narrow phase on it.
    return false;
  }
  // The base class requires this method, but with every object refused there are no contact points
  // to deliver.
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    return 0;
  }
  QueryFilter filter;
  const btCollisionObject& probe;
  std::span<Collider*> out;
  mutable int count = 0;
};

// Only for objects that a query has just hit: they passed the filter, so they have a slot and the
// result of slot_of needs no null check.
Collider* collider_of(const PhysicsWorld::Impl& impl, const btCollisionObject* object) {
  return const_cast<PhysicsWorld::Impl&>(impl).slot_of(object)->collider;
}

}  // namespace

bool PhysicsWorld::ray_cast(Vec3 origin, Vec3 direction, float max_distance, LayerMask mask,
                            CastHit* hit, QueryTriggers triggers) const {
  // The limit is on the squared length, so directions shorter than 0.000001 are refused;
  // normalizing a zero vector would give NaN.
  if (glm::dot(direction, direction) < 1e-12f || max_distance <= 0) return false;
  const Vec3 to = origin + glm::normalize(direction) * max_distance;
  RayCallback callback(to_bt(origin), to_bt(to), {*impl_, mask, triggers});
  impl_->world.rayTest(callback.m_rayFromWorld, callback.m_rayToWorld, callback);
  if (!callback.hasHit()) return false;
  // `hit` may be null when the caller only wants to know whether something is in the way.
  if (hit) {
    hit->point = to_vec3(callback.m_hitPointWorld);
    hit->normal = glm::normalize(to_vec3(callback.m_hitNormalWorld));
    // The ray ends exactly max_distance away, so the fraction turns straight into metres: 0.25 of
    // 20 m is 5 m.
    hit->distance = callback.m_closestHitFraction * max_distance;
    hit->collider = collider_of(*impl_, callback.m_collisionObject);
  }
  return true;
}

bool PhysicsWorld::sphere_cast(Vec3 origin, float radius, Vec3 direction, float max_distance,
                               LayerMask mask, CastHit* hit, QueryTriggers triggers) const {
  if (glm::dot(direction, direction) < 1e-12f || max_distance <= 0 || radius <= 0) return false;
  const Vec3 to = origin + glm::normalize(direction) * max_distance;
  const btTransform from_pose(btQuaternion::getIdentity(), to_bt(origin));
  const btTransform to_pose(btQuaternion::getIdentity(), to_bt(to));
  btSphereShape sphere(radius);
  SweepCallback callback(from_pose.getOrigin(), to_pose.getOrigin(), {*impl_, mask, triggers},
                         max_distance);
  impl_->world.convexSweepTest(&sphere, from_pose, to_pose, callback);
  if (!callback.hasHit()) return false;
  if (hit) {
    hit->point = to_vec3(callback.m_hitPointWorld);
    hit->normal = glm::normalize(to_vec3(callback.m_hitNormalWorld));
    // This is the travel of the centre, not the distance to the touched point. A sphere of radius
    // 0.5 swept 10 m towards a wall 4 m ahead stops at a fraction of about 0.35, so 3.5 m.
    hit->distance = callback.m_closestHitFraction * max_distance;
    hit->collider = collider_of(*impl_, callback.m_hitCollisionObject);
  }
  return true;
}

// Goes through Bullet's narrow phase, so unlike overlap_box it also finds level meshes. Which
// colliders are kept when `out` is too small follows the order of Bullet's reports, not their
// distance.
int PhysicsWorld::overlap_sphere(Vec3 centre, float radius, LayerMask mask,
                                 std::span<Collider*> out, QueryTriggers triggers) const {
  if (out.empty() || radius <= 0) return 0;
  btSphereShape sphere(radius);
  // The probe and its shape live on the stack and are never added to the world; they only have to
  // last until contactTest returns.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), to_bt(centre)));
  OverlapCallback callback({*impl_, mask, triggers}, out);
  impl_->world.contactTest(&probe, callback);
  return callback.count;
}

int PhysicsWorld::overlap_box(Vec3 centre, Vec3 size, Quat rotation, LayerMask mask,
                              std::span<Collider*> out, QueryTriggers triggers) const {
  if (out.empty() || size.x <= 0 || size.y <= 0 || size.z <= 0) return 0;
  // Bullet takes half extents: sides of 2, 1 and 4 m become 1, 0.5 and 2.
  btBoxShape box(to_bt(size * 0.5f));
  btCollisionObject probe;
  probe.setCollisionShape(&box);
  probe.setWorldTransform(to_bt(rotation, centre));
  TriggerTestCallback callback({*impl_, mask, triggers}, probe, out);
  // Used only for its broad phase walk over what is near the probe's bounds; the callback does the
  // exact test and the writing.
  impl_->world.contactTest(&probe, callback);
  return callback.count;
}

}  // namespace engine
