/*
 * Computes the view and projection from the object's transform and the public fields on each call,
 * so a changed field takes effect at once.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/transform.h"

namespace engine {

float Camera::cull_distance(int layer) const {
  // A layer outside the array reads as 0 and so gets far_clip. A longer distance is cut: 200 with
  // far_clip 150 gives 150.
  const float d = layer >= 0 && layer < 32 ? layer_cull_distances[std::size_t(layer)] : 0;
  return d > 0 ? std::min(d, far_clip) : far_clip;
}

Mat4 Camera::view_matrix() const {
  // The world is left-handed with +z forward, as the left-handed projection expects.
  const Mat4 pose = glm::translate(Mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
  // The pose leaves out scale, so a scaled object does not distort the view.
  return glm::inverse(pose);
}

Mat4 Camera::projection_matrix(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(field_of_view), aspect, near_clip, far_clip);
}

Vec3 Camera::world_to_viewport(Vec3 world, float aspect) const {
  const Vec4 clip = projection_matrix(aspect) * view_matrix() * Vec4(world, 1);
  const Vec3 view = Vec3(view_matrix() * Vec4(world, 1));
  // w is 0 for a point level with the eye; dividing by 1 then keeps the result finite.
  const Vec2 ndc = Vec2(clip) / (clip.w != 0 ? clip.w : 1.0f);
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

}  // namespace engine
