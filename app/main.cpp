// school-rescue: parses the command line, opens the preference store, builds the world and runs
// the frame loop in the chosen way.

#include <csignal>
#include <iostream>

#include "app/autoplayer.h"
#include "app/engine_systems.h"
#include "app/frame_loop.h"
#include "app/gallery_run.h"
#include "app/log_setup.h"
#include "app/monkey.h"
#include "app/offscreen_run.h"
#include "app/options.h"
#include "app/paths.h"
#include "app/run_language.h"
#include "app/sandbox_run.h"
#include "app/step_deaths.h"
#include "app/ui_run.h"
#include "app/window_memory.h"
#include "app/window_run.h"
#include "content/content.h"
#include "content/heroine/hud_icons.h"
#include "content/school/scene.h"
#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/platform/ads/ads.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"
#include "game/flow/pref_keys.h"
#include "game/flow/scene_index.h"

namespace {

volatile std::sig_atomic_t g_quit = 0;

void ask_to_quit(int) { g_quit = 1; }

int run(const app::Options& options) {
  if (!options.gallery.empty()) return app::run_gallery(options.gallery, options.width, options.height);
  if (options.sandbox) return app::run_sandbox(options, g_quit);
  engine::PrefStore prefs(options.prefs.empty() ? app::data_dir() / "prefs.sqlite"
                                                : std::filesystem::path(options.prefs));
  // A store asked for by name that cannot keep anything would lose the whole run (it said why).
  if (!options.prefs.empty() && !prefs.saves_to_file()) return 2;
  // Where to start is stored before the scene starts, as if the story had got there.
  if (options.level) prefs.set_int(PrefKeys::COUNTER_LEVEL, *options.level);
  if (options.pass) prefs.set_int(PrefKeys::COUNTER_HARDCORE, *options.pass);

  engine::World world(prefs, options.seed);
  content::register_all(world);
  content::school::set_walk_mesh_cache(app::cache_dir());
  content::school::set_shipped_walk_mesh(app::shipped_data_dir());

  // The window way is the default; without a display it says what to do instead.
  std::unique_ptr<app::WindowView> window;
  if (!app::open_window_if_wanted(options, prefs, window)) return 1;
  app::EngineSystems systems(world, window ? &window->window() : nullptr);
  const auto ads = engine::ads::make_ad_network(world, options.ads, app::data_dir());
  // The UI kit joins after input and before drawing, so its quads reach the frame that made them.
  // Headless runs have it too: the autoplayer presses the same buttons a player would.
  // The atlas outlives the UI that draws from it.
  engine::ui::Atlas atlas = content::heroine::hud_atlas();
  app::UiLayer ui(world, systems.platform().input(), engine::Vec2(options.width, options.height));
  ui.textures().add_atlas(atlas);
  ui.ui().set_atlas(&atlas);
  // Drawing joins before the scene is built, so it sees every object from the start.
  std::unique_ptr<app::OffscreenView> offscreen;
  if (options.offscreen)
    offscreen = std::make_unique<app::OffscreenView>(world, options.width, options.height);
  if (window) window->attach(world);
  // With nothing to show, the UI is laid out for input only.
  ui.ui().set_drawing(window || offscreen);
  // The game opens on the menu; --level starts that mission at once.
  world.load_scene(options.level ? SceneIndex::GAME : SceneIndex::MENU);
  if (!options.lang.empty()) {
    engine::Object& language = world.create("Language");
    language.add<app::RunLanguage>(options.lang);
    world.keep_across_loads(language);
  }

  std::unique_ptr<app::AutoplayReport> report;
  std::unique_ptr<app::Autoplayer> autoplayer;
  std::unique_ptr<app::StepDeaths> deaths;
  app::RunVerdict verdict;
  if (options.autoplay) {
    report =
        std::make_unique<app::AutoplayReport>(std::cout, options.until_level, options.until_finish);
    autoplayer = std::make_unique<app::Autoplayer>(world, systems.platform().input(), *report);
    if (options.die_at_step)
      deaths = std::make_unique<app::StepDeaths>(
          world, [&](const std::string& what) { report->note(world, what); }, *options.die_at_step);
    verdict = [&report] { return report->verdict(); };
  }
  std::unique_ptr<app::Monkey> monkey;
  app::PlayOn play_on;
  if (options.monkey) {
    monkey = std::make_unique<app::Monkey>(world, systems.platform(), options.seed);
    verdict = [&monkey] { return monkey->verdict(); };
    play_on = [&monkey] { return monkey->PlayOn(); };
    if (options.die_at_step)
      deaths = std::make_unique<app::StepDeaths>(
          world, [](const std::string& what) { engine::log_debug("monkey: heroine ", what); },
          *options.die_at_step);
  }
  const int exit_code = app::run_frames(world, systems.platform().input(), window.get(),
                                        offscreen.get(), options, g_quit, verdict, play_on);
  if (monkey) monkey->PrintSummary(std::cout);
  // As a player expects: what was reached is kept when the game is closed, and the window
  // opens where it was.
  if (window) app::remember_window(prefs, window->window());
  prefs.save();
  return exit_code;
}

}  // namespace

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::parse_options(argc, argv);
  if (!parsed.options) return parsed.exit_code;

  std::signal(SIGINT, ask_to_quit);
  std::signal(SIGTERM, ask_to_quit);
  try {
    app::start_logging(app::state_dir() / "school-rescue.log");
    app::log_from_level(parsed.options->log_level);
    return run(*parsed.options);
  } catch (const engine::DataError& e) {
    engine::log_error("the game data is broken: ", e.what());
    return 1;
  } catch (const std::runtime_error& e) {
    engine::log_error(e.what());
    return 1;
  }
}
