#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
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
  cli.add_flag("--autoplay", o.autoplay, "Let the built-in player play: it prints a line per mission step and window");
  cli.add_option("--until-level", o.until_level, "Quit once this level is reached and saved (exit 0)")
      ->check(CLI::Range(2, 16));
  cli.add_option("--lang", o.lang, "Dialog language for this run")
      ->check(CLI::IsMember({"English", "Russian"}));
  cli.add_option("--render-scale", o.render_scale,
                 "Share of the resolution the world is drawn at, 0.5 to 1, or auto: lowered while frames are slow "
                 "(default auto in a window, 1 offscreen)")
      ->check(CLI::Validator(
          [](const std::string& value) -> std::string {
            if (value == "auto") return {};
            char* end = nullptr;
            const double share = std::strtod(value.c_str(), &end);
            if (end != value.c_str() && *end == '\0' && share >= 0.5 && share <= 1) return {};
            return "is neither auto nor a share from 0.5 to 1";
          },
          "auto|0.5..1"));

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
  if (!o.screenshot.empty()) o.offscreen = true;
  return {o, 0};
}

}  // namespace app
