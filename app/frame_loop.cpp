/*
 * Opens a window when the options want one, then drives the world frame by frame until something
 * ends the run. Each pass advances the world, by the window's measured time or by a fixed step,
 * and then looks at quit requests, statistics, the verdict and the screenshot, in that order. A
 * quit or a verdict in the screenshot's frame therefore ends the run before the picture is saved.
 */
#include "app/frame_loop.h"

#include <iostream>
#include <string>

#include "app/offscreen_run.h"
#include "app/window_memory.h"
#include "app/window_run.h"
#include "bench/run_stats.h"
#include "engine/platform/input.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace app {
namespace {

// [Units: s] The fixed real time of one headless or offscreen frame.
constexpr double kSimulatedFrame = 1.0 / 60.0;

// [Units: s] The automatic render scale's budget for a frame.
constexpr double kFrameBudget = 1.0 / 60.0;

// Unless asked otherwise, only a window gets the automatic scale. Anything but "auto" goes to
// std::stof, which throws on text that does not start with a number.
engine::RenderScale render_scale_of(const Options& options, bool windowed) {
  const std::string asked = options.render_scale.empty() ? (windowed ? "auto" : "1") : options.render_scale;
  if (asked == "auto") return engine::RenderScale::automatic(kFrameBudget);
  return engine::RenderScale::fixed(std::stof(asked));
}

}  // namespace

bool open_window_if_wanted(const Options& options, const engine::PrefStore& prefs,
                           std::unique_ptr<WindowView>& window) {
  // Wanting no window counts as success and leaves `window` as it was.
  if (options.headless || options.offscreen) return true;
  std::string why;
  window = WindowView::open(remembered_window(prefs, options.fullscreen), &why);
  if (!window) std::cerr << "school-rescue: cannot open a window: " << why << "\n";
  return window != nullptr;
}

int run_frames(engine::World& world, const engine::Input& input, WindowView* window,
               OffscreenView* offscreen, const Options& options,
               const volatile std::sig_atomic_t& quit, const RunVerdict& verdict,
               const PlayOn& play_on) {
  // A screenshot run ends with its picture unless asked for more frames.
  const bool stop_at_screenshot = !options.screenshot.empty() && !options.frames;
  if (!window && !options.frames && !stop_at_screenshot && !options.until_level &&
      !options.until_finish)
    std::cerr << "school-rescue: running until interrupted (Ctrl-C)\n";

  // A world may have no render system, so the lookup can give null.
  if (auto* render = world.system<engine::RenderSystem>())
    render->set_render_scale(render_scale_of(options, window));
  RunStats stats;
  if (offscreen && options.stats) offscreen->count_shaded_pixels();
  int exit_code = 0;
  // Frames count from 1, so --frames 3 runs 1, 2 and 3. `quit` is read between frames, and a frame
  // that has begun is finished.
  for (std::int64_t frame = 1; !quit && (!options.frames || frame <= *options.frames); ++frame) {
    if (window) {
      const double seconds = window->frame_seconds();
      window->before_frame();
      world.frame(seconds);
      window->after_frame(input);
    } else {
      world.frame(kSimulatedFrame);
      if (offscreen) offscreen->present();
    }
    // The window's close button, or Quit in a menu.
    if (input.window().quit_requested && !(play_on && play_on())) break;
    stats.frame_done();
    if (offscreen) {
      const engine::RenderStats& drawn = offscreen->drawn();
      stats.drawn(drawn.draw_calls, drawn.triangles, drawn.shaded_pixels);
    }
    // Calling an empty std::function throws, hence the test first.
    if (const std::optional<int> code = verdict ? verdict() : std::nullopt) {
      exit_code = *code;
      break;
    }
    if (frame != options.at_frame || options.screenshot.empty()) continue;
    // A failed save sets the exit code, but with --frames the run goes on.
    if (!offscreen->save(options.screenshot)) exit_code = 1;
    if (stop_at_screenshot) break;
  }
  if (options.stats) stats.print(std::cout, world.time().time);
  return exit_code;
}

}  // namespace app
