/*
 * Converts vectors, quaternions and poses component by component, in both directions except for
 * poses, which only go to Bullet.
 */
#pragma once
// Conversions between our math types and Bullet's. Private to engine/physics.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/math.h"

namespace engine {

inline btVector3 to_bt(Vec3 v) {
  return {v.x, v.y, v.z};
}
// Bullet takes w last while Quat's constructor takes it first, so to_quat has to reorder.
inline btQuaternion to_bt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline Vec3 to_vec3(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline Quat to_quat(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform to_bt(Quat rotation, Vec3 position) {
  return btTransform(to_bt(rotation), to_bt(position));
}

}  // namespace engine
