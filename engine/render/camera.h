#pragma once
// The camera component: a perspective view along its object's forward (+z), with a near and far
// limit and a drawing distance per layer. The RenderSystem draws the world's main camera (the
// one tagged "MainCamera", else the first listed) to the screen, and cameras with a target
// into their target.

#include <array>
#include <memory>

#include "engine/render/drawn_component.h"
#include "engine/render/image.h"

namespace engine {

class RenderTarget;

struct Fog {
  Vec4 color = hex_color(0xcfe3f0);
  float start = 25;  // [Units: m] [Limit: >= 0] fog begins
  float end = 90;    // [Units: m] [Limit: > start] fog at full strength
  float strength = 0.6f;  // [Limit: 0 to 1] 0 turns it off
};

class Camera : public DrawnComponent {
 public:
  Camera() : DrawnComponent(DrawnKind::kCamera) {}

  float field_of_view = 60;  // [Units: degrees] vertical [Limit: 1 to 179]
  float near_clip = 0.1f;    // [Units: m] [Limit: > 0]
  float far_clip = 150;      // [Units: m] [Limit: > near_clip]
  // [Units: m] Objects of layer i farther than entry i are not drawn; 0 means far_clip.
  std::array<float, 32> layer_cull_distances{};
  Vec4 background = hex_color(0xbcd8ea);
  Fog fog;
  // Where it draws; null: the screen.
  std::shared_ptr<RenderTarget> target;

  // [Units: m] The drawing distance of `layer` (0 to 31).
  float cull_distance(int layer) const;
  Mat4 view_matrix() const;
  // The only place that knows OpenGL's clip space.
  Mat4 projection_matrix(float aspect) const;
  // x, y from the bottom left of the view (0 to 1), z the depth along forward in metres.
  Vec3 world_to_viewport(Vec3 world, float aspect) const;
};

}  // namespace engine
