// school-rescue: parses the command line, opens the preference store, builds the world and runs
// the frame loop in the chosen way.

#include <csignal>
#include <iostream>

#include "app/log_setup.h"
#include "app/options.h"
#include "app/paths.h"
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

// The fixed real time of one headless frame.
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
  world.load_scene(straight_to_game ? SceneIndex::GAME : SceneIndex::MENU);

  if (!options.headless)
    std::cerr << "school-rescue: the window is not built yet; running headless\n";
  if (!options.frames) std::cerr << "school-rescue: running until interrupted (Ctrl-C)\n";

  RunStats stats;
  for (std::int64_t frame = 0; !g_quit && (!options.frames || frame < *options.frames); ++frame) {
    world.frame(kHeadlessFrame);
    stats.frame_done();
  }
  // As a player expects: what was reached is kept when the game is closed.
  prefs.save();
  if (options.stats) stats.print(std::cout, world.time().time);
  return 0;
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
  }
}
