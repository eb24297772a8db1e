#pragma once
// Game time as the frame loop keeps it. Scaled time drives gameplay and routine waits; the time
// scale pauses it (0) for the game's windows. Physics runs in fixed steps of scaled time.

#include <cstdint>

namespace engine {

struct Time {
  // [Units: s] Length of one physics step of scaled time.
  static constexpr float kFixedDelta = 0.02f;
  // [Units: s] Longest real frame the loop accepts; longer frames are clipped to it.
  static constexpr double kMaxFrame = 1.0 / 3.0;

  double time = 0;            // [s] scaled time since the start
  float delta = 0;            // [s] scaled length of this frame
  double unscaled_time = 0;   // [s] real (or simulated real) time since the start
  float unscaled_delta = 0;   // [s] real length of this frame, after clipping
  float time_scale = 1;       // [Limit: >= 0] 0 pauses the game
  double physics_time = 0;    // [s] scaled time of the last physics step
  std::int64_t frame = 0;     // frames begun so far; the first frame is 1
  int target_frame_rate = 0;  // [Units: frames/s] 0 = as the display allows
};

}  // namespace engine
