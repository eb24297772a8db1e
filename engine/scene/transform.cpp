/*
 * Works out world poses by recursing up the parent chain, and converts world values back into the
 * local ones, which are all that is stored. Moving a parent therefore moves its whole subtree with
 * no update step, while each world read costs a walk to the root.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace engine {

const Transform* Transform::parent() const {
  const Object* p = object_.parent();
  return p ? &p->transform() : nullptr;
}

Mat4 Transform::local_matrix() const {
  // Applied right to left: scale, rotation, translation. With position (5,0,0), scale 2 and no
  // rotation, the point (1,0,0) becomes (7,0,0).
  return glm::translate(Mat4(1), position_) * glm::mat4_cast(rotation_) *
         glm::scale(Mat4(1), scale_);
}

Mat4 Transform::world_matrix() const {
  const Transform* p = parent();
  return p ? p->world_matrix() * local_matrix() : local_matrix();
}

Vec3 Transform::transform_point(Vec3 local) const {
  return Vec3(world_matrix() * Vec4(local, 1));
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
  // Needs a nonzero scale on each axis up the chain; otherwise the matrix has no inverse.
  return Vec3(glm::inverse(world_matrix()) * Vec4(world, 1));
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transform_point(position_) : position_;
}

void Transform::set_position(Vec3 world) {
  const Transform* p = parent();
  position_ = p ? p->inverse_transform_point(world) : world;
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? glm::normalize(p->rotation() * rotation_) : rotation_;
}

void Transform::set_rotation(Quat world) {
  const Transform* p = parent();
  // Solves parent * local = world for the local rotation; normalizing keeps rounding errors from
  // building up.
  rotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

Vec3 Transform::lossy_scale() const {
  const Transform* p = parent();
  return p ? p->lossy_scale() * scale_ : scale_;
}

void Transform::set_pose(Vec3 world_position, Quat world_rotation) {
  set_position(world_position);
  set_rotation(world_rotation);
}

}  // namespace engine
