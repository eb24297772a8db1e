// school-rescue: parses the command line, opens the preference store, builds the world and runs
// the frame loop in the chosen way.

#include <csignal>
#include <iostream>

#include "app/engine_systems.h"
#include "app/log_setup.h"
#include "app/offscreen_run.h"
#include "app/options.h"
#include "app/paths.h"
#include "app/window_run.h"
#include "bench/run_stats.h"
#include "content/content.h"
#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "game/flow/pref_keys.h"
#include "game/flow/scene_index.h"

namespace {

volatile std::sig_atomic_t g_quit = 0;

void ask_to_quit(int) { g_quit = 1; }

// The fixed real time of one headless or offscreen frame.
constexpr double kHeadlessFrame = 1.0 / 60.0;

int run(const app::Options& options) {
  engine::PrefStore prefs(options.prefs.empty() ? app::data_dir() / "prefs.sqlite"
                                                : std::filesystem::path(options.prefs));
  // Where to start is stored before the scene starts, as if the story had got there.
  if (options.level) prefs.set_int(PrefKeys::COUNTER_LEVEL, *options.level);
  if (options.pass) prefs.set_int(PrefKeys::COUNTER_HARDCORE, *options.pass);
  const bool straight_to_game = options.level || options.pass;

  engine::World world(prefs, options.seed);
  content::register_all(world);

  // The window way is the default; without a display it says what to do instead.
  std::unique_ptr<app::WindowView> window;
  if (!options.headless && !options.offscreen) {
    std::string why;
    window = app::WindowView::open(options.fullscreen, &why);
    if (!window) {
      std::cerr << "school-rescue: cannot open a window: " << why << "\n";
      return 1;
    }
  }
  app::EngineSystems systems(world, window ? &window->window() : nullptr);
  // Drawing joins before the scene is built, so it sees every object from the start.
  std::unique_ptr<app::OffscreenView> offscreen;
  if (options.offscreen)
    offscreen = std::make_unique<app::OffscreenView>(world, options.width, options.height);
  if (window) window->attach(world);
  world.load_scene(straight_to_game ? SceneIndex::GAME : SceneIndex::MENU);

  // A screenshot run ends with its picture unless asked for more frames.
  const bool stop_at_screenshot = !options.screenshot.empty() && !options.frames;
  if (!window && !options.frames && !stop_at_screenshot)
    std::cerr << "school-rescue: running until interrupted (Ctrl-C)\n";

  RunStats stats;
  int exit_code = 0;
  const engine::Input& input = systems.platform().input();
  for (std::int64_t frame = 1; !g_quit && (!options.frames || frame <= *options.frames); ++frame) {
    if (window) {
      const double seconds = window->frame_seconds();
      window->before_frame();
      world.frame(seconds);
      window->after_frame(input);
      if (input.window().quit_requested) break;
    } else {
      world.frame(kHeadlessFrame);
    }
    stats.frame_done();
    if (frame != options.at_frame || options.screenshot.empty()) continue;
    if (!offscreen->save(options.screenshot)) exit_code = 1;
    if (stop_at_screenshot) break;
  }
  // As a player expects: what was reached is kept when the game is closed.
  prefs.save();
  if (options.stats) stats.print(std::cout, world.time().time);
  return exit_code;
}

}  // namespace

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::parse_options(argc, argv);
  if (!parsed.options) return parsed.exit_code;

  app::start_logging(app::state_dir() / "school-rescue.log");
  std::signal(SIGINT, ask_to_quit);
  std::signal(SIGTERM, ask_to_quit);
  try {
    return run(*parsed.options);
  } catch (const engine::DataError& e) {
    engine::log_error("the game data is broken: ", e.what());
    return 1;
  } catch (const std::runtime_error& e) {
    engine::log_error(e.what());
    return 1;
  }
}
