/*
 * Puts together the sandbox's world, UI and the view the options ask for, then leaves the frames
 * to run_frames, whose result is the exit code. The order of the locals matters: they are
 * destroyed in reverse, so the world goes after the systems, UI and views that were built on it.
 */
#include "app/sandbox_run.h"

#include "app/engine_systems.h"
#include "app/frame_loop.h"
#include "app/offscreen_run.h"
#include "app/options.h"
#include "app/paths.h"
#include "app/sandbox_pilot.h"
#include "app/ui_run.h"
#include "app/window_run.h"
#include "content/heroine/hud_icons.h"
#include "content/heroine/sandbox.h"
#include "engine/scene/world.h"
#include "engine/store/pref_store.h"

namespace app {

int run_sandbox(const Options& options, const volatile std::sig_atomic_t& quit) {
  engine::PrefStore prefs;  // in memory: the sandbox keeps nothing
  engine::World world(prefs, options.seed);
  std::unique_ptr<WindowView> window;
  // A false result ends the run with code 1. After a true one, window may still be null, which the
  // code below takes to mean that no window is wanted.
  if (!open_window_if_wanted(options, prefs, window)) return 1;
  EngineSystems systems(world, window ? &window->window() : nullptr);
  // Outlives the UI that draws from it: the HUD's icons beside the kit's own pictures.
  engine::ui::Atlas atlas = content::heroine::hud_atlas();
  UiLayer ui(world, systems.platform().input(), engine::Vec2(options.width, options.height));
  ui.textures().add_atlas(atlas);
  ui.ui().set_atlas(&atlas);
  std::unique_ptr<OffscreenView> offscreen;
  if (options.offscreen)
    offscreen = std::make_unique<OffscreenView>(world, options.width, options.height);
  if (window) window->attach(world);
  content::heroine::build_sandbox(world, cache_dir());
  // Added in each mode, since it also sends the waves; it steers only when there is no window for
  // a player to use.
  world.create("Pilot").add<SandboxPilot>(systems.platform().input(), !window);

  return run_frames(world, systems.platform().input(), window.get(), offscreen.get(), options,
                    quit);
}

}  // namespace app
