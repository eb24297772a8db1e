/*
 * Joins the input feed and the UI system to the world, then builds the overlay that draws them;
 * the destructor undoes this in reverse.
 */
#include "app/ui_run.h"

#include "engine/scene/world.h"

namespace app {

UiLayer::UiLayer(engine::World& world, const engine::Input& input, engine::Vec2 screen)
    : world_(world), feed_(input, ui_) {
  ui_.set_screen_size(screen);
  ui_.set_font(&font_);
  textures_.add_atlas(atlas_);
  ui_.set_atlas(&atlas_);
  // The feed joins ahead of the UI, so that input comes before the UI in a frame.
  world_.add_system(feed_);
  world_.add_system(ui_);
  overlay_ = std::make_unique<engine::UiOverlay>(world_, ui_, textures_);
}

UiLayer::~UiLayer() {
  overlay_.reset();
  world_.remove_system(ui_);
  world_.remove_system(feed_);
}

}  // namespace app
