/*
 * Builds clip planes from a matrix and tests boxes against them, and fits an orthographic box for
 * the sun's shadow map. The tests may keep a box that lies just outside a corner of the volume,
 * but never drop one that touches it.
 */
#include "engine/render/frustum.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Frustum Frustum::of(const Mat4& m) {
  const Mat4 t = glm::transpose(m);  // rows of m as columns
  Frustum f;
  // A clip-space point is inside when -w <= x <= w. The left half, x + w >= 0, is row 3 plus row 0
  // applied to the point. The planes are not normalised, so only the sign of a distance counts.
  f.planes[0] = t[3] + t[0];
  f.planes[1] = t[3] - t[0];
  f.planes[2] = t[3] + t[1];
  f.planes[3] = t[3] - t[1];
  f.planes[4] = t[3] + t[2];
  f.planes[5] = t[3] - t[2];
  return f;
}

bool Frustum::intersects(const Bounds& box) const {
  const Vec3 c = box.center(), e = box.extents();
  for (const Vec4& p : planes) {
    const Vec3 n(p);
    // Adds the reach of the box's corner farthest along the normal; if even that is outside one
    // plane, the whole box is.
    if (glm::dot(n, c) + p.w + glm::dot(glm::abs(n), e) < 0) return false;
  }
  return true;
}

bool Frustum::intersects_swept(const Bounds& box, Vec3 sweep) const {
  const Vec3 c = box.center(), e = box.extents();
  for (const Vec4& p : planes) {
    const Vec3 n(p);
    // The sweep counts only where it leads inward, since the box's starting place must count too.
    if (glm::dot(n, c) + p.w + glm::dot(glm::abs(n), e) + std::max(0.0f, glm::dot(n, sweep)) < 0) return false;
  }
  return true;
}

Mat4 sun_view_projection(Vec3 direction, Vec3 centre, float radius, int map_size, float step) {
  const Vec3 d = glm::normalize(direction);
  // A near-vertical direction would be parallel to the usual up vector and leave lookAt without a
  // sideways axis.
  const Vec3 up = std::abs(d.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  // Casters up to this far behind the box (a tall roof) still throw their shadow into it.
  const float reach = radius + 40;
  // Looking from the origin keeps the texel grid fixed in the world; the centre enters only
  // through the projection's bounds.
  Mat4 view = glm::lookAtLH(Vec3(0), d, up);
  Vec3 c = Vec3(view * Vec4(centre, 1));
  const float texel = 2 * radius / float(map_size);
  // Radius 40 and 2048 texels give a texel of 0.039 m; a step of 1 m is 25.6 texels, rounded to
  // 26, so the box moves by about 1.016 m.
  const float snap = std::max(1.0f, std::round(step / texel)) * texel;
  c = glm::round(c / snap) * snap;
  const Mat4 projection = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                          c.z - reach, c.z + radius);
  return projection * view;
}

}  // namespace engine
