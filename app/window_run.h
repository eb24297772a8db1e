#pragma once
// The windowed way: an SDL window with an OpenGL 3.3 context, the renderer drawing into it, and
// the desktop keys of the window itself (F11 fullscreen, F12 screenshot, F3 frame times).

#include <chrono>
#include <memory>
#include <string>

#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"
#include "engine/render/render.h"
#include "engine/scene/frame_system.h"

namespace engine {
class Input;
class World;
}  // namespace engine

namespace app {

// A frame system of its own so that the frame-time box is laid over the UI, just before drawing.
class WindowView : public engine::FrameSystem {
 public:
  // Opens the window; null, with the reason in `why`, when there is no display.
  static std::unique_ptr<WindowView> open(const engine::WindowSettings& settings, std::string* why);
  ~WindowView() override;

  engine::Window& window() { return *window_; }
  // Starts drawing `world`; call once, after the UI has joined and before the scene is built.
  void attach(engine::World& world);

  // [Units: s] Real time since the last call (the first call: one 60th of a second).
  double frame_seconds();
  // Before World::frame: follows the window's size.
  void before_frame();
  // Lays the frame-time box into the overlay when F3 has turned it on.
  void draw() override;
  // After World::frame: the window's own keys, then shows the frame (unless hidden) and waits
  // for the next one as the world's target frame rate asks.
  void after_frame(const engine::Input& input);

 private:
  explicit WindowView(std::unique_ptr<engine::Window> window);
  void save_screenshot();
  // Vsync where a swap interval matches the target rate, else a paced wait.
  void follow_target_rate();

  std::unique_ptr<engine::Window> window_;
  engine::World* world_ = nullptr;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::RenderSystem> system_;
  std::unique_ptr<engine::GlyphAtlas> font_;
  std::chrono::steady_clock::time_point last_;
  engine::FramePacer pacer_;
  int synced_target_ = -1;  // [Units: frames/s] the target the swap interval was chosen for
  bool started_ = false;
  bool show_frame_times_ = false;
  double smoothed_ms_ = 16.7;
};

}  // namespace app
