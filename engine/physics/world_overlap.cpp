// Whether two convex colliders overlap: exact closed forms for the pairs that triggers meet most
// (spheres, upright capsules, boxes), GJK for the rest.

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/physics/world_bullet.h"

namespace engine {

namespace {

// A segment thickened by a radius. A sphere is one whose ends coincide, so spheres and capsules
// share the same distance formulas.
struct Segment {
  btVector3 a, b;
  btScalar radius;
};

// Only valid for a capsule shape, since the cast is unchecked. Bullet's half height leaves out the
// round caps, so a and b are the centres of the caps, turned and moved into world space.
Segment capsule_of(const btCollisionObject& object) {
  const auto& shape = static_cast<const btCapsuleShape&>(*object.getCollisionShape());
  const btTransform& pose = object.getWorldTransform();
  const btVector3 half(0, shape.getHalfHeight(), 0);
  return {pose(-half), pose(half), shape.getRadius()};
}

Segment sphere_of(const btCollisionObject& object) {
  const auto& shape = static_cast<const btSphereShape&>(*object.getCollisionShape());
  const btVector3& centre = object.getWorldTransform().getOrigin();
  return {centre, centre, shape.getRadius()};
}

// Squared distance from p to the nearest point of the segment. With a at height 0, b at height 2
// and p at height 3 and 1 to the side, t is 6 / 4, clamped to 1, and the result is 1 + 1 = 2.
btScalar distance2_to_segment(const btVector3& p, const Segment& s) {
  const btVector3 ab = s.b - s.a;
  const btScalar length2 = ab.length2();
  // A sphere's segment has no length; t stays 0 rather than dividing by zero.
  const btScalar t =
      length2 > 0 ? btClamped((p - s.a).dot(ab) / length2, btScalar(0), btScalar(1)) : 0;
  return (s.a + ab * t - p).length2();
}

// A sphere or an upright segment against a box, in the box's frame; false when not upright.
bool segment_meets_box(const btCollisionObject& box, const Segment& s, bool* meets) {
  const auto& shape = static_cast<const btBoxShape&>(*box.getCollisionShape());
  const btVector3 h = shape.getHalfExtentsWithMargin();
  const btTransform inverse = box.getWorldTransform().inverse();
  const btVector3 a = inverse(s.a);
  const btVector3 b = inverse(s.b);
  const btVector3 ab = b - a;
  // Upright here means along the box's own y axis, whatever way the box is turned. A sphere passes
  // at once, as its ab is zero. On false, `meets` is left unwritten.
  if (ab.x() * ab.x() + ab.z() * ab.z() > 1e-8f * (1 + ab.length2())) return false;
  const btScalar low = std::min(a.y(), b.y()), high = std::max(a.y(), b.y());
  const btScalar dx = std::max(std::abs(a.x()) - h.x(), btScalar(0));
  const btScalar dz = std::max(std::abs(a.z()) - h.z(), btScalar(0));
  // The gap between two height ranges, 0 where they overlap. For a half height of 1 and a segment
  // from 1.5 to 3 it is 0.5, so a radius of 0.5 straight above just touches, which counts as
  // meeting.
  const btScalar dy = std::max({low - h.y(), -h.y() - high, btScalar(0)});
  *meets = dx * dx + dy * dy + dz * dz <= s.radius * s.radius;
  return true;
}

bool gjk_overlap(const btCollisionObject& a, const btCollisionObject& b) {
  const auto* sa = static_cast<const btConvexShape*>(a.getCollisionShape());
  const auto* sb = static_cast<const btConvexShape*>(b.getCollisionShape());
  btGjkEpaSolver2::sResults result;
  const btVector3 guess = b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin();
  if (!btGjkEpaSolver2::Distance(sa, a.getWorldTransform(), sb, b.getWorldTransform(), guess,
                                 result))
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
  // The solver measures between the shapes without their margins, and a capsule's margin is its
  // radius: two capsules of radius 0.3 overlap once their axes are nearer than 0.6.
  return result.distance < sa->getMargin() + sb->getMargin();
}

bool round(int type) {
  return type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

Segment round_of(const btCollisionObject& object) {
  return object.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE ? sphere_of(object)
                                                                              : capsule_of(object);
}

}  // namespace

bool shapes_overlap(const btCollisionObject& a, const btCollisionObject& b) {
  const int ta = a.getCollisionShape()->getShapeType();
  const int tb = b.getCollisionShape()->getShapeType();
  // Two capsules do not qualify, because the formula needs one side to be a single point; they go
  // on to GJK.
  if (round(ta) && round(tb) && (ta == SPHERE_SHAPE_PROXYTYPE || tb == SPHERE_SHAPE_PROXYTYPE)) {
    const Segment sa = round_of(a), sb = round_of(b);
    const Segment& point = ta == SPHERE_SHAPE_PROXYTYPE ? sa : sb;
    const Segment& other = ta == SPHERE_SHAPE_PROXYTYPE ? sb : sa;
    const btScalar reach = sa.radius + sb.radius;
    return distance2_to_segment(point.a, other) <= reach * reach;
  }
  bool meets = false;
  // A false from segment_meets_box means that the closed form does not apply, not that the shapes
  // are apart, so the pair falls through to GJK.
  if (ta == BOX_SHAPE_PROXYTYPE && round(tb) && segment_meets_box(a, round_of(b), &meets))
    return meets;
  if (tb == BOX_SHAPE_PROXYTYPE && round(ta) && segment_meets_box(b, round_of(a), &meets))
    return meets;
  return gjk_overlap(a, b);
}

}  // namespace engine
