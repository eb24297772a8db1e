#pragma once
// A strip through points (the heroine's walk path): `width` wide, facing the camera or lying
// flat on the floor, coloured from start to end. Drawn in the transparent pass.

#include <memory>
#include <span>
#include <vector>

#include "engine/render/drawn_component.h"
#include "engine/render/material.h"

namespace engine {

class LineRenderer : public DrawnComponent {
 public:
  LineRenderer()
      : DrawnComponent(DrawnKind::kLine),
        material(std::make_shared<Material>(Shading::kUnlit, BlendMode::kTransparent)) {}

  // World space, or the object's space when not world_space.
  std::vector<Vec3> points;
  bool world_space = true;
  float width = 0.12f;  // [Units: m] [Limit: > 0]
  // Lie in the xz plane (a path on a floor) instead of turning to the camera.
  bool flat = false;
  Vec4 color_start{1};
  Vec4 color_end{1};
  // "_Color" and "_MainTex" (stretched along the whole line) apply.
  std::shared_ptr<Material> material;

  // Replaces the points, keeping the storage.
  void set_points(std::span<const Vec3> p) { points.assign(p.begin(), p.end()); }
};

}  // namespace engine
