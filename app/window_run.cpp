/*
 * Owns the window, the renderer and the frame-time box, and wraps each world frame. After open and
 * attach, a frame goes through before_frame, which sizes the surface, then the world's own frame,
 * which calls draw, then after_frame, which handles keys, shows the picture and waits. The
 * smoothed time from frame_seconds feeds the box, and the world's target frame rate steers both
 * vsync and the pacer.
 */
#include "app/window_run.h"

#include <ctime>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "app/frame_times_box.h"
#include "app/paths.h"
#include "app/screenshot_path.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "game/flow/desktop_settings.h"

namespace app {
namespace {

// [Units: pixels] Large enough to stay sharp when the frame-time box scales up.
constexpr int kFontPixels = 36;

}  // namespace

std::unique_ptr<WindowView> WindowView::open(const engine::WindowSettings& settings,
                                             std::string* why) {
  auto window = engine::Window::open(settings, why);
  if (!window) return nullptr;
  // The constructor is private, so make_unique cannot reach it. The window is opened first because
  // it brings the OpenGL context that the renderer works in.
  return std::unique_ptr<WindowView>(new WindowView(std::move(window)));
}

WindowView::WindowView(std::unique_ptr<engine::Window> window)
    : window_(std::move(window)),
      renderer_(std::make_unique<engine::Renderer>()),
      font_(std::make_unique<engine::GlyphAtlas>(
          engine::GlyphAtlas::load(engine::kDefaultFont, kFontPixels))) {}

// The render system leaves the world before the renderer and the window's context go.
WindowView::~WindowView() {
  system_.reset();
  // world_ is still null if attach was never called, and then there is nothing to leave.
  if (world_) world_->remove_system(*this);
}

void WindowView::attach(engine::World& world) {
  world_ = &world;
  // Joins before the render system is made, so that draw() has filled the overlay by the time it
  // is drawn.
  world.add_system(*this);
  system_ = std::make_unique<engine::RenderSystem>(world, *renderer_);
}

double WindowView::frame_seconds() {
  const auto now = std::chrono::steady_clock::now();
  const double seconds =
      started_ ? std::chrono::duration<double>(now - last_).count() : 1.0 / 60.0;
  started_ = true;
  last_ = now;
  // A running average that takes in a twentieth of each difference: from 16.7 ms, a single frame
  // of 36.7 ms moves it only to 17.7, so the figures stay readable.
  smoothed_ms_ += (seconds * 1000.0 - smoothed_ms_) * 0.05;
  return seconds;
}

void WindowView::before_frame() {
  // Needs attach to have run, since system_ is made there.
  const engine::PixelSize size = window_->drawable_size();
  system_->set_surface({0, size.width, size.height});
  // A window without area or out of sight gets no drawing, while the world's frame can still run.
  system_->drawing = size.width > 0 && size.height > 0 && !window_->hidden();
}

void WindowView::draw() {
  if (!show_frame_times_) return;
  std::ostringstream text;
  // An average of 16.7 ms reads "60 fps  16.7 ms".
  text << std::fixed << std::setprecision(0) << 1000.0 / smoothed_ms_ << " fps  "
       << std::setprecision(1) << smoothed_ms_ << " ms";
  // A world without a UI system gets scale 1.
  const auto* ui = world_->system<engine::ui::UiSystem>();
  const FrameTimesBox place = frame_times_box(ui ? ui->ui_scale() : 1, font_->measure(text.str()),
                                              font_->pixel_size(), font_->ascent());
  engine::QuadBatch& overlay = system_->overlay();
  overlay.quad(place.box, {0, 0, 0, 0.55f}, font_->texture().get(), font_->white());
  font_->draw(overlay, text.str(), place.text_pen, {1, 1, 1, 1}, place.text_scale);
}

void WindowView::after_frame(const engine::Input& input) {
  if (input.went_down(engine::Key::kF11)) {
    window_->toggle_fullscreen();
    // Stores what the window reports after the toggle, so a switch that did not happen is not
    // recorded as done.
    DesktopSettings::SetFullscreen(world_->prefs(), window_->fullscreen());
  }
  if (input.went_down(engine::Key::kF3)) show_frame_times_ = !show_frame_times_;
  // Must come before the swap, because the back buffer's contents are undefined after it.
  if (input.went_down(engine::Key::kF12)) save_screenshot();
  const bool hidden = window_->hidden();
  if (!hidden) window_->swap();
  follow_target_rate();
  // A hidden window is not swapped, so vsync cannot hold the loop back; the rate is worked out
  // anew each frame from that and from the interval just chosen.
  pacer_.set_rate(engine::paced_rate(hidden, window_->swap_interval() > 0,
                                     world_->time().target_frame_rate, window_->refresh_rate()));
  pacer_.wait();
}

void WindowView::follow_target_rate() {
  const int target = world_->time().target_frame_rate;
  // The swap interval is worked out again only when the target changes, not on each frame.
  if (target == synced_target_) return;
  synced_target_ = target;
  const double display = window_->refresh_rate();
  const int interval = engine::matching_swap_interval(display, target);
  const bool vsynced = interval > 0 && window_->set_swap_interval(interval);
  // Reached when no interval fits the target or the driver refuses it. Vsync is then turned off,
  // so that its wait does not add to the pacer's.
  if (!vsynced) window_->set_swap_interval(0);
  engine::log_info("window: ", target > 0 ? std::to_string(target) : "the display's",
                   " frames a second on a ", display, " Hz display, by ",
                   vsynced ? "vsync" : "a paced wait");
}

void WindowView::save_screenshot() {
  const std::filesystem::path path =
      unused_screenshot_path(data_dir() / "screenshots", std::time(nullptr));
  std::error_code error;
  // Passing `error` keeps this from throwing; a folder that could not be made shows up as a failed
  // write below.
  std::filesystem::create_directories(path.parent_path(), error);
  if (engine::write_png(path, renderer_->read_pixels(system_->surface()))) {
    engine::log_info("saved a screenshot to ", path.string());
  } else {
    engine::log_error("could not save a screenshot to ", path.string());
  }
}

}  // namespace app
