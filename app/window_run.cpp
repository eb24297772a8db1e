#include "app/window_run.h"

#include <ctime>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "app/paths.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"

namespace app {
namespace {

// Where F12 puts its pictures, one file a press.
std::filesystem::path screenshot_path() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::ostringstream name;
  name << "school-rescue-" << std::put_time(&local, "%Y%m%d-%H%M%S") << ".png";
  return data_dir() / "screenshots" / name.str();
}

}  // namespace

std::unique_ptr<WindowView> WindowView::open(bool fullscreen, std::string* why) {
  engine::WindowSettings settings;
  settings.fullscreen = fullscreen;
  auto window = engine::Window::open(settings, why);
  if (!window) return nullptr;
  return std::unique_ptr<WindowView>(new WindowView(std::move(window)));
}

WindowView::WindowView(std::unique_ptr<engine::Window> window)
    : window_(std::move(window)),
      renderer_(std::make_unique<engine::Renderer>()),
      font_(std::make_unique<engine::GlyphAtlas>(
          engine::GlyphAtlas::load(engine::kDefaultFont, 18))) {}

// The render system leaves the world before the renderer and the window's context go.
WindowView::~WindowView() {
  system_.reset();
  if (world_) world_->remove_system(*this);
}

void WindowView::attach(engine::World& world) {
  world_ = &world;
  world.add_system(*this);
  system_ = std::make_unique<engine::RenderSystem>(world, *renderer_);
}

double WindowView::frame_seconds() {
  const auto now = std::chrono::steady_clock::now();
  const double seconds =
      started_ ? std::chrono::duration<double>(now - last_).count() : 1.0 / 60.0;
  started_ = true;
  last_ = now;
  smoothed_ms_ += (seconds * 1000.0 - smoothed_ms_) * 0.05;
  return seconds;
}

void WindowView::before_frame() {
  const engine::PixelSize size = window_->drawable_size();
  system_->set_surface({0, size.width, size.height});
  system_->drawing = size.width > 0 && size.height > 0;
}

void WindowView::draw() {
  if (!show_frame_times_) return;
  std::ostringstream text;
  text << std::fixed << std::setprecision(0) << 1000.0 / smoothed_ms_ << " fps  "
       << std::setprecision(1) << smoothed_ms_ << " ms";
  engine::QuadBatch& overlay = system_->overlay();
  const float width = font_->measure(text.str()) + 16;
  overlay.quad({8, 8, width, font_->line_height() + 8}, {0, 0, 0, 0.55f}, font_->texture().get(),
               font_->white());
  font_->draw(overlay, text.str(), {16, 12 + font_->ascent()}, {1, 1, 1, 1});
}

void WindowView::after_frame(const engine::Input& input) {
  if (input.went_down(engine::Key::kF11)) window_->toggle_fullscreen();
  if (input.went_down(engine::Key::kF3)) show_frame_times_ = !show_frame_times_;
  if (input.went_down(engine::Key::kF12)) save_screenshot();
  window_->swap();
}

void WindowView::save_screenshot() {
  const std::filesystem::path path = screenshot_path();
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (engine::write_png(path, renderer_->read_pixels(system_->surface()))) {
    engine::log_info("saved a screenshot to ", path.string());
  } else {
    engine::log_error("could not save a screenshot to ", path.string());
  }
}

}  // namespace app
