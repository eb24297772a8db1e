#pragma once
// What the autoplayer tells the terminal and how it judges the run: one line per mission step
// entered or dialog line shown, per window opened and per house ad (mission, kind, game time);
// the run is over when the wanted level is stored and saved, or the finish window has been
// confirmed and the next pass saved from its first mission (exit 0), when an error was logged,
// or when nothing has moved on for two minutes of game time (non-zero, saying where).

#include <optional>
#include <ostream>
#include <string>

#include "engine/scene/world.h"

class State;

namespace app {

class AutoplayReport {
 public:
  // `until_level`: stop once "counterLevel" has reached it on disk; empty: play on.
  // `until_finish`: stop once the finish window has been confirmed and the store holds the next
  // pass from mission 1, saved.
  AutoplayReport(std::ostream& out, std::optional<int> until_level, bool until_finish = false);
  ~AutoplayReport();
  AutoplayReport(const AutoplayReport&) = delete;
  AutoplayReport& operator=(const AutoplayReport&) = delete;

  // Once a frame, after the autoplayer has acted.
  void watch(engine::World& world);
  // A line of what the player did or saw outside the steps and windows (an ad); it counts as
  // moving on.
  void note(engine::World& world, const std::string& what);
  // Something moved on: a step, a hit, a kill, a metre walked towards a goal.
  void progress(engine::World& world) { last_progress_ = world.time().unscaled_time; }
  // The exit code, once the run is over.
  std::optional<int> verdict() const { return verdict_; }

 private:
  void line(engine::World& world, const std::string& what, bool new_step);
  void watch_step(engine::World& world);
  void watch_windows(engine::World& world);
  void judge(engine::World& world);
  // The pass the finish window was shown on, once it shows.
  void watch_finish();
  // Whether the finish was confirmed: the next pass and mission 1 stored, and saved.
  bool finish_saved(engine::World& world) const;

  std::ostream& out_;
  std::optional<int> until_level_;
  bool until_finish_ = false;
  std::optional<int> finish_pass_;
  std::optional<int> verdict_;
  int log_sink_ = -1;
  int errors_ = 0;
  std::string first_error_;
  const State* step_ = nullptr;
  bool step_finished_ = true;
  unsigned windows_open_ = 0;  // one bit per window
  double last_progress_ = 0;   // [Units: s of simulated real time]
  int mission_ = 0;            // of the last step line
  std::string where_;          // the last line, for a stuck or failed run
};

}  // namespace app
