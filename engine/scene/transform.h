#pragma once
// The pose of a scene object: local position, rotation and scale relative to its parent, and the
// world pose derived from the chain of parents (computed on demand; nothing is cached).
// Units: metres and degrees; axes as in engine/core/math.h.

#include "engine/core/math.h"

namespace engine {

class Object;

class Transform {
 public:
  explicit Transform(Object& object) : object_(object) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vec3 local_position() const { return position_; }
  void set_local_position(Vec3 p) { position_ = p; }
  Quat local_rotation() const { return rotation_; }
  void set_local_rotation(Quat r) { rotation_ = glm::normalize(r); }
  Vec3 local_scale() const { return scale_; }
  void set_local_scale(Vec3 s) { scale_ = s; }
  Vec3 local_euler_angles() const { return to_euler(rotation_); }
  void set_local_euler_angles(Vec3 degrees) { rotation_ = from_euler(degrees); }

  Vec3 position() const;
  void set_position(Vec3 world);
  Quat rotation() const;
  void set_rotation(Quat world);
  Vec3 euler_angles() const { return to_euler(rotation()); }
  void set_euler_angles(Vec3 degrees) { set_rotation(from_euler(degrees)); }
  // The product of the scales up the chain, ignoring any skew.
  Vec3 lossy_scale() const;
  void set_pose(Vec3 world_position, Quat world_rotation);

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  // Turns so that forward points along `direction`, up as close to +y as possible.
  void look_along(Vec3 direction) { set_rotation(engine::look_along(direction)); }
  void look_at(Vec3 world_point) { look_along(world_point - position()); }
  // Moves by a world-space offset.
  void translate(Vec3 world_offset) { set_position(position() + world_offset); }

  Mat4 local_matrix() const;
  Mat4 world_matrix() const;
  Vec3 transform_point(Vec3 local) const;
  Vec3 inverse_transform_point(Vec3 world) const;
  Vec3 transform_direction(Vec3 local) const { return rotation() * local; }
  Vec3 inverse_transform_direction(Vec3 world) const {
    return glm::inverse(rotation()) * world;
  }

 private:
  const Transform* parent() const;

  Object& object_;
  Vec3 position_{0, 0, 0};
  Quat rotation_{1, 0, 0, 0};
  Vec3 scale_{1, 1, 1};
};

}  // namespace engine
