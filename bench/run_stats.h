#pragma once
// Statistics of one run of the game: wall time, game time, frames, the real-time factor,
// frame-time percentiles and peak memory. Recording a frame allocates nothing once reserved.

#include <chrono>
#include <cstdint>
#include <ostream>
#include <vector>

class RunStats {
 public:
  RunStats();
  // Marks the end of one frame.
  void frame_done();
  // Prints the summary; `game_seconds` is the scaled time the run covered.
  void print(std::ostream& out, double game_seconds) const;

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_;
  Clock::time_point last_;
  std::vector<float> frame_ms_;
};
