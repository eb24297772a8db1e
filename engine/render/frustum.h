#pragma once
// View volumes for culling, and the sun's shadow volume round the camera.

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace engine {

struct Frustum {
  Vec4 planes[6];  // inward normals: a point p is inside when dot(plane, (p, 1)) >= 0 for all

  // The volume of a view-projection matrix with OpenGL's clip space.
  static Frustum of(const Mat4& view_projection);
  bool intersects(const Bounds& box) const;
  // Whether the box meets the volume anywhere on its way along `sweep`: where its shadow can fall.
  bool intersects_swept(const Bounds& box, Vec3 sweep) const;
};

// The sun's view-projection: a box of `radius` round `centre` seen along `direction` and spanning
// `map_size` shadow-map texels. It moves in steps of about `step` [Units: m], at least a texel and
// always whole texels, so that shadows do not shimmer as the camera moves and the box stays put
// while the camera moves a little; it is up to half a step off `centre`.
Mat4 sun_view_projection(Vec3 direction, Vec3 centre, float radius, int map_size, float step);

}  // namespace engine
