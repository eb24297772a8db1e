/*
 * Turns the command line into an Options value in two stages. CLI11 first checks each value on its
 * own and the needs and excludes links between options; the checks after the parse cover rules
 * that compare values or accept either of two flags. Values land straight in the local Options
 * during the parse, except --die-at-step, which stays text until the end. A result that carries
 * options means run; one without means exit now with its code.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>

namespace app {
namespace {

// Accepts a whole number in decimal digits from `least` to `most`; says so in a few words.
template <class N>
CLI::Validator WholeNumber(N least, N most) {
  // Built once and captured by value, since the validator is called long after this function has
  // returned.
  const std::string range =
      "must be a whole number from " + std::to_string(least) + " to " + std::to_string(most);
  return CLI::Validator(
      [least, most, range](std::string& text) -> std::string {
        N value{};
        const char* end = text.data() + text.size();
        // The digit test turns away text such as "+5", " 5" or "5x". A number too big for N passes
        // it, but from_chars then sets error, so 99999999999 for an int gets the range message
        // instead of wrapping round.
        const bool digits =
            !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        const auto [at, error] = std::from_chars(text.data(), end, value);
        if (!digits || error != std::errc() || at != end || value < least || value > most)
          return range;
        // To CLI11 an empty string means the value passed; any other text is the complaint shown
        // to the user.
        return {};
      },
      "");
}

// Options uses an empty path to mean the default place, so an empty argument has to be refused
// here or it would look as if the option had not been given.
CLI::Validator NotEmpty() {
  return CLI::Validator(
      [](std::string& text) -> std::string { return text.empty() ? "must name a file" : ""; }, "");
}

}  // namespace

ParseResult parse_options(int argc, char** argv) {
  Options o;
  CLI::App cli{"School Rescue: save the school from the muscle-bound mutants.", "school-rescue"};
  // Help and version as plain flags, so that other wrong options still fail next to them.
  bool help = false, version = false;
  // With no name this removes CLI11's built-in help flag, which frees --help and -h for the plain
  // flag added next.
  cli.set_help_flag();
  cli.add_flag("--help,-h", help, "Show the options and exit");
  cli.add_flag("--version", version, "Show the version and exit");
  // The pointer is kept so that the options that need something drawn can exclude this one. CLI11
  // applies an exclusion both ways, so the order on the command line does not matter.
  auto* headless = cli.add_flag("--headless", o.headless,
                                "Run with no window, GPU or sound, as fast as possible");
  constexpr auto kMostFrames = std::numeric_limits<std::int64_t>::max();
  cli.add_option("--frames", o.frames, "Quit after this many frames")
      ->check(WholeNumber<std::int64_t>(1, kMostFrames));
  cli.add_option("--seed", o.seed, "Seed of the random source, to repeat a run exactly")
      ->check(WholeNumber<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()));
  cli.add_option("--prefs", o.prefs, "Preference file to use instead of the default one")
      ->check(NotEmpty());
  cli.add_option("--level", o.level, "Start at this mission")->check(WholeNumber(1, 15));
  cli.add_option("--pass", o.pass, "Start at this pass through the story")
      ->check(WholeNumber(1, std::numeric_limits<int>::max()));
  cli.add_flag("--stats", o.stats, "Print run statistics at exit");
  cli.add_flag("--offscreen", o.offscreen,
               "Draw every frame into an image, with no window or display")
      ->excludes(headless);
  auto* screenshot =
      cli.add_option("--screenshot", o.screenshot, "Save a PNG of the frame given by --at-frame")
          ->excludes(headless);
  // Needing --screenshot concerns only an --at-frame that was typed; the default of 1 stands
  // without it.
  cli.add_option("--at-frame", o.at_frame, "The frame --screenshot saves (default 1)")
      ->check(WholeNumber<std::int64_t>(1, kMostFrames))
      ->needs(screenshot);
  cli.add_option("--width", o.width, "Width of the offscreen image in pixels")
      ->check(WholeNumber(16, 8192));
  cli.add_option("--height", o.height, "Height of the offscreen image in pixels")
      ->check(WholeNumber(16, 8192));
  cli.add_flag("--fullscreen", o.fullscreen, "Start the window on the whole screen (F11 toggles)")
      ->excludes(headless);
  cli.add_flag("--sandbox", o.sandbox,
               "Play the heroine against waves of fighters in the gym, with no missions");
  cli.add_option("--gallery", o.gallery,
                 "Save pictures of the school and the cast into this folder, then quit")
      ->excludes(headless);
  cli.add_option("--ads", o.ads,
                 "How the simulated ad network behaves: ready, none or flaky (default ready)")
      ->check(CLI::IsMember({"ready", "none", "flaky"}));
  auto* autoplay =
      cli.add_flag("--autoplay", o.autoplay,
                   "Let the built-in player play: it prints a line per mission step and window");
  cli.add_option("--until-level", o.until_level,
                 "Quit once this level is reached and saved (exit 0)")
      ->check(WholeNumber(2, 16));
  cli.add_flag("--until-finish", o.until_finish,
               "With --autoplay: quit once the finish window has been confirmed and the next "
               "pass is saved from mission 1 (exit 0)")
      ->needs(autoplay);
  cli.add_flag("--monkey", o.monkey,
               "A random player presses every key, button and control (with --headless or "
               "--offscreen; --seed repeats it)")
      ->excludes(autoplay);
  cli.add_option("--log-level", o.log_level, "The least level logged (default info)")
      ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
  // Held as text because it takes either a word or a number; it becomes the optional int in
  // Options only after the parse.
  std::string die_at_step;
  // Anything but "all" goes through the 1 to 1000 check. Refusing 0 matters: that value is what
  // "all" turns into below.
  cli.add_option("--die-at-step", die_at_step,
                 "With --autoplay or --monkey: the heroine falls as step N of each mission "
                 "begins, once; 'all': at each step in turn, one a run")
      ->check(CLI::Validator([steps = WholeNumber(1, 1000)](std::string& text) mutable
                             -> std::string { return text == "all" ? "" : steps(text); },
                             ""));
  cli.add_option("--lang", o.lang, "Dialog language for this run")
      ->check(CLI::IsMember({"English", "Russian"}));
  cli.add_option("--render-scale", o.render_scale,
                 "Share of the resolution the world is drawn at, 0.5 to 1, or auto: lowered while frames are slow "
                 "(default auto in a window, 1 offscreen)")
      ->check(CLI::Validator(
          [](const std::string& value) -> std::string {
            if (value == "auto") return {};
            char* end = nullptr;
            // Three tests guard the number: end must have moved, so empty text fails; nothing may
            // follow it, so "0.7x" fails; and it must lie in the range, a comparison that also
            // turns away "nan". The option itself stays text, as "auto" has to fit in it too.
            const double share = std::strtod(value.c_str(), &end);
            if (end != value.c_str() && *end == '\0' && share >= 0.5 && share <= 1) return {};
            return "is neither auto nor a share from 0.5 to 1";
          },
          "auto|0.5..1"));

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // With the built-in help flag gone, what is caught here is a wrong command line, not a request
    // for help. So --help beside an unknown option ends here with code 2.
    std::cerr << "school-rescue: " << e.what() << " (see --help)\n";
    return {std::nullopt, 2};
  }
  // Help and version come before the checks across options, so --help together with --monkey alone
  // still prints the help. Help wins when both are given.
  if (help) {
    std::cout << cli.help();
    return {std::nullopt, 0};
  }
  if (version) {
    std::cout << "school-rescue " << SR_VERSION << "\n";
    return {std::nullopt, 0};
  }
  // Without --frames there is no last frame to compare with. With --frames 100, --at-frame 100 is
  // accepted and 101 is refused.
  if (!o.screenshot.empty() && o.frames && o.at_frame > *o.frames) {
    std::cerr << "school-rescue: --at-frame " << o.at_frame << " is after the last frame (--frames "
              << *o.frames << ")\n";
    return {std::nullopt, 2};
  }
  // Either flag will do, which a needs link to one option cannot say. This looks at the flags as
  // typed: the offscreen mode that --screenshot implies is set only further down, so it does not
  // count here.
  if (o.monkey && !o.headless && !o.offscreen) {
    std::cerr << "school-rescue: --monkey plays without a window: add --headless or --offscreen\n";
    return {std::nullopt, 2};
  }
  if (!die_at_step.empty() && !o.autoplay && !o.monkey) {
    std::cerr << "school-rescue: --die-at-step needs --autoplay or --monkey\n";
    return {std::nullopt, 2};
  }
  // The validator let through only "all" or digits from 1 to 1000, so std::stoi cannot throw here.
  if (!die_at_step.empty()) o.die_at_step = die_at_step == "all" ? 0 : std::stoi(die_at_step);
  // Cannot clash with the headless mode, as --screenshot already excludes it.
  if (!o.screenshot.empty()) o.offscreen = true;
  return {o, 0};
}

}  // namespace app
