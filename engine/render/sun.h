#pragma once
// The sun: one directional light shining along its object's forward, with a shadow map around
// the camera, and the hemisphere ambient (sky above, ground below) of the whole scene.

#include "engine/render/drawn_component.h"
#include "engine/render/image.h"
#include "engine/scene/transform.h"

namespace engine {

class Sun : public DrawnComponent {
 public:
  Sun() : DrawnComponent(DrawnKind::kSun) {}

  Vec4 color = hex_color(0xfff0d8);
  float intensity = 0.8f;             // [Limit: >= 0]
  Vec4 sky = hex_color(0x7b8aa6);     // ambient from above
  Vec4 ground = hex_color(0x66574a);  // ambient from below
  float shadow_distance = 30;         // [Units: m] [Limit: > 0] shadows this far from the camera
  float shadow_strength = 0.6f;       // [Limit: 0 to 1] 0: no shadow map at all

  // Which way the light travels.
  Vec3 direction() const { return transform().forward(); }
};

}  // namespace engine
