#pragma once
// Beside the follow camera, on its object: while it follows, bodies (colliders on `bodyLayers`)
// between the camera and its target, or around the camera itself, are drawn faded so that the
// heroine stays in sight; they are whole again once out of the way. The camera is not moved
// round them: a turn would also turn her steering in the middle of a fight.
//
// Costs per late tick: a sphere overlap and up to kMaxBodies + 1 sphere casts; a body's
// renderers are gathered once, when it starts to fade.

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

class SeeThrough final : public engine::Component {
 public:
  static constexpr int kMaxBodies = 4;  // faded along the line of view at once

  engine::LayerMask bodyLayers;  // what is faded; empty: nothing is
  float opacity = 0.3f;          // [Limit: 0 to 1] of a faded body
  float radius = 0.3f;           // [Units: m] [Limit: > 0] of the line of view's probe

  // Whether `body` is drawn faded now.
  bool IsFaded(const engine::Object& body) const;

  void on_late_tick() override;
  void on_destroy() override;

 private:
  struct Faded {
    engine::Weak<engine::Object> body;
    std::vector<engine::Weak<engine::MeshRenderer>> parts;
    bool inTheWay = false;
  };
  void Fade(engine::Object& body);
  void Restore(Faded& faded);
  void BodiesInTheWay(engine::Vec3 eye, engine::Vec3 target);

  std::vector<Faded> faded;
};
