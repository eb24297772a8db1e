/*
 * Builds the pieces of offscreen drawing in the order they depend on each other, context first,
 * then renderer, render system and pace, and saves the render system's current surface as a PNG
 * when asked.
 */
#include "app/offscreen_run.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace app {

OffscreenView::OffscreenView(engine::World& world, int width, int height) : target_(width, height) {
  std::string why;
  context_ = engine::OffscreenContext::create(engine::OffscreenContext::Api::kDesktop33, why);
  if (!context_) throw std::runtime_error("cannot draw offscreen: " + why);
  renderer_ = std::make_unique<engine::Renderer>();
  system_ = std::make_unique<engine::RenderSystem>(world, *renderer_);
  system_->set_surface(renderer_->surface_of(target_));
  pace_ = std::make_unique<engine::SwapPace>();
}

// The pace, the render system and the renderer go before the context.
OffscreenView::~OffscreenView() = default;

bool OffscreenView::save(const std::filesystem::path& path) {
  // The line below is logged only after a write that worked; a failure returns false and is left
  // for the caller to report.
  if (!engine::write_png(path, renderer_->read_pixels(system_->surface()))) return false;
  engine::log_info("saved a screenshot of ", target_.width(), " x ", target_.height(), " to ", path.string());
  return true;
}

}  // namespace app
