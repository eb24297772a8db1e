#include "app/options.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace app {

ParseResult parse_options(int argc, char** argv) {
  Options o;
  CLI::App cli{"School Rescue: save the school from the muscle-bound mutants.", "school-rescue"};
  cli.set_version_flag("--version", std::string("school-rescue ") + SR_VERSION);
  auto* headless =
      cli.add_flag("--headless", o.headless, "Run with no window, GPU or sound, as fast as possible");
  cli.add_option("--frames", o.frames, "Quit after this many frames")->check(CLI::PositiveNumber);
  cli.add_option("--seed", o.seed, "Seed of the random source, to repeat a run exactly");
  cli.add_option("--prefs", o.prefs, "Preference file to use instead of the default one");
  cli.add_option("--level", o.level, "Start at this mission")->check(CLI::Range(1, 15));
  cli.add_option("--pass", o.pass, "Start at this pass through the story")
      ->check(CLI::PositiveNumber);
  cli.add_flag("--stats", o.stats, "Print run statistics at exit");
  cli.add_flag("--offscreen", o.offscreen, "Draw every frame into an image, with no window or display")
      ->excludes(headless);
  auto* screenshot = cli.add_option("--screenshot", o.screenshot, "Save a PNG of the frame given by --at-frame")
                         ->excludes(headless);
  cli.add_option("--at-frame", o.at_frame, "The frame --screenshot saves (default 1)")
      ->check(CLI::PositiveNumber)
      ->needs(screenshot);
  cli.add_option("--width", o.width, "Width of the offscreen image in pixels")->check(CLI::Range(16, 8192));
  cli.add_option("--height", o.height, "Height of the offscreen image in pixels")->check(CLI::Range(16, 8192));
  cli.add_flag("--fullscreen", o.fullscreen, "Start the window on the whole screen (F11 toggles)")
      ->excludes(headless);
  cli.add_flag("--sandbox", o.sandbox, "Play the heroine against waves of fighters in the gym, with no missions");
  cli.add_option("--gallery", o.gallery, "Save pictures of the school and the cast into this folder, then quit")
      ->excludes(headless);
  cli.add_option("--ads", o.ads, "How the simulated ad network behaves: ready, none or flaky (default ready)")
      ->check(CLI::IsMember({"ready", "none", "flaky"}));
  auto* autoplay = cli.add_flag("--autoplay", o.autoplay, "Let the built-in player play: it prints a line per mission step and window");
  cli.add_option("--until-level", o.until_level, "Quit once this level is reached and saved (exit 0)")
      ->check(CLI::Range(2, 16));
  std::string die_at_step;
  cli.add_option("--die-at-step", die_at_step,
                 "With --autoplay: the heroine falls as step N of each mission begins, once; "
                 "'all': at each step in turn, one a run")
      ->check(CLI::IsMember({"all"}) | CLI::Range(1, 1000))
      ->needs(autoplay);
  cli.add_option("--lang", o.lang, "Dialog language for this run")
      ->check(CLI::IsMember({"English", "Russian"}));

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return {std::nullopt, cli.exit(e)};
  } catch (const CLI::CallForVersion& e) {
    return {std::nullopt, cli.exit(e)};
  } catch (const CLI::ParseError& e) {
    std::cerr << "school-rescue: " << e.what() << " (see --help)\n";
    return {std::nullopt, 2};
  }
  if (!o.screenshot.empty() && o.frames && o.at_frame > *o.frames) {
    std::cerr << "school-rescue: --at-frame " << o.at_frame << " is after the last frame (--frames " << *o.frames
              << ")\n";
    return {std::nullopt, 2};
  }
  if (!die_at_step.empty()) o.die_at_step = die_at_step == "all" ? 0 : std::stoi(die_at_step);
  if (!o.screenshot.empty()) o.offscreen = true;
  return {o, 0};
}

}  // namespace app
