#include "app/options.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace app {

ParseResult parse_options(int argc, char** argv) {
  Options o;
  CLI::App cli{"School Rescue: save the school from the muscle-bound mutants.", "school-rescue"};
  cli.set_version_flag("--version", std::string("school-rescue ") + SR_VERSION);
  cli.add_flag("--headless", o.headless, "Run with no window, GPU or sound, as fast as possible");
  cli.add_option("--frames", o.frames, "Quit after this many frames")->check(CLI::PositiveNumber);
  cli.add_option("--seed", o.seed, "Seed of the random source, to repeat a run exactly");
  cli.add_option("--prefs", o.prefs, "Preference file to use instead of the default one");
  cli.add_option("--level", o.level, "Start at this mission")->check(CLI::Range(1, 15));
  cli.add_option("--pass", o.pass, "Start at this pass through the story")
      ->check(CLI::PositiveNumber);
  cli.add_flag("--stats", o.stats, "Print run statistics at exit");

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
  return {o, 0};
}

}  // namespace app
