#pragma once
// Statistics of one run of the game: wall time, game time, frames, the real-time factor,
// when the first frame was done, frame-time percentiles (each frame from its start to the next one's, waits for the GPU
// included), CPU time of all threads, what was drawn and peak memory. Recording a frame
// allocates nothing, and the record stays the same size however long the run.

#include <chrono>
#include <cstdint>
#include <ostream>

#include "bench/frame_time_histogram.h"

class RunStats {
 public:
  RunStats();
  // Marks the end of one frame.
  void frame_done();
  // Adds what a drawn frame drew; `shaded_pixels` < 0: not counted.
  void drawn(int draw_calls, std::int64_t triangles, std::int64_t shaded_pixels);
  // Prints the summary; `game_seconds` is the scaled time the run covered.
  void print(std::ostream& out, double game_seconds) const;

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_;
  Clock::time_point last_;
  FrameTimeHistogram frame_ms_;
  double cpu_start_ms_;
  double first_frame_ms_ = 0;
  std::int64_t drawn_frames_ = 0, draw_calls_ = 0, triangles_ = 0;
  std::int64_t counted_frames_ = 0, shaded_pixels_ = 0;
};
