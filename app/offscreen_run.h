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

  // Ends a frame as a double-buffered swap would: waits while the GPU is two frames behind.
  void present() { pace_->frame_issued(); }
  // What the last frame drew; shaded pixels only once count_shaded_pixels() was called.
  const engine::RenderStats& drawn() const { return system_->stats(); }
  void count_shaded_pixels() { system_->count_shaded_pixels(true); }
  // Saves what the last frame drew as a PNG; false when the file could not be written.
  bool save(const std::filesystem::path& path);

 private:
  std::unique_ptr<engine::OffscreenContext> context_;
  std::unique_ptr<engine::Renderer> renderer_;
  engine::RenderTarget target_;
  std::unique_ptr<engine::RenderSystem> system_;
  std::unique_ptr<engine::SwapPace> pace_;
};

}  // namespace app
