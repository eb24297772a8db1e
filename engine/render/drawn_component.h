#pragma once
// The base of the components the renderer draws or draws with (mesh renderers, cameras, the sun,
// particle systems, lines, the cells of a building): while enabled and active each is listed by the world's RenderSystem,
// so a frame never searches the scene. Without a RenderSystem (the headless way) nothing joins.

#include "engine/scene/component.h"

namespace engine {

class RenderSystem;

enum class DrawnKind { kMeshRenderer, kCamera, kSun, kParticles, kLine, kCells };

class DrawnComponent : public Component {
 public:
  void on_enable() override;
  void on_disable() override;
  DrawnKind kind() const { return kind_; }

 protected:
  explicit DrawnComponent(DrawnKind kind) : kind_(kind) {}

 private:
  friend class RenderSystem;
  DrawnKind kind_;
  RenderSystem* joined_ = nullptr;
  int slot_ = -1;  // index in the system's list of its kind
};

}  // namespace engine
