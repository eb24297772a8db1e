#pragma once
// The command line of school-rescue.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  std::optional<std::int64_t> frames;  // run this many frames, then quit
  std::uint64_t seed = 1;
  std::string prefs;                   // the preference file; empty: the default place
  std::optional<int> level;            // start at this mission (1 to 15)
  std::optional<int> pass;             // start at this pass (from 1)
  bool stats = false;
  bool offscreen = false;              // draw each frame into an image, with no display
  std::string screenshot;              // save this PNG (implies offscreen)
  std::int64_t at_frame = 1;           // ... after this frame
  int width = 1280;                    // [Units: pixels] of the offscreen image
  int height = 720;
  bool fullscreen = false;             // start the window on the whole screen
  bool sandbox = false;                // the heroine in the gym with fighters, no missions
  std::string gallery;                 // draw the gallery of views into this folder and quit
  std::string ads = "ready";           // the simulated ad network: "ready", "none" or "flaky"
  bool autoplay = false;               // the built-in player plays
  bool monkey = false;                 // the random player presses everything, headless
  std::string log_level = "info";      // the least level logged: debug, info, warning or error
  std::optional<int> until_level;      // quit once this level is stored and saved
  bool until_finish = false;           // quit once the finish is confirmed and the next pass saved
  std::optional<int> die_at_step;      // with autoplay: 0 every step in turn, else that step
  std::string lang;                    // "English" or "Russian" for this run; empty: as stored
  // "auto" or the share of the resolution the world is drawn at (0.5 to 1); empty: auto in a
  // window, 1 offscreen (so pictures repeat exactly)
  std::string render_scale;
};

// What parsing the command line came to.
struct ParseResult {
  std::optional<Options> options;  // empty when the program should exit now
  int exit_code = 0;
};

// Parses argv. Help and version are printed to standard output (exit 0); an error gives one
// line on standard error (exit 2).
ParseResult parse_options(int argc, char** argv);

}  // namespace app
