#pragma once
// The offscreen way: each frame is drawn into a render target of an EGL context that needs no
// display, and a screenshot is saved at the asked frame.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/render/render.h"

namespace engine {
class World;
}

namespace app {

class OffscreenView {
 public:
  // Joins `world` with a renderer drawing at width x height pixels; throws std::runtime_error
  // with the reason when no offscreen context can be made.
  OffscreenView(engine::World& world, int width, int height);
  ~OffscreenView();

  // Saves what the last frame drew as a PNG; false when the file could not be written.
  bool save(const std::filesystem::path& path);

 private:
  std::unique_ptr<engine::OffscreenContext> context_;
  std::unique_ptr<engine::Renderer> renderer_;
  engine::RenderTarget target_;
  std::unique_ptr<engine::RenderSystem> system_;
};

}  // namespace app
