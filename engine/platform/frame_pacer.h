#pragma once
// Frame pacing for a window: which swap interval lets vsync hold frames to a target rate, and a
// pacer that sleeps out the rest of each frame where vsync does not (a driver that refuses it, a
// display whose refresh is no whole multiple of the target, a hidden window that shows nothing).
// The clock is injected, so the pacing is tested without waiting.
//
// Costs: one clock read a frame, and the sleep.

#include <functional>

namespace engine {

// [Units: frames/s] How fast a hidden or minimised window runs its frames: it draws nothing.
inline constexpr double kHiddenFrameRate = 10;

// A steady clock in seconds and a sleep of the calling thread until one of its times.
struct PacerClock {
  std::function<double()> now;
  std::function<void(double until)> sleep_until;
};
// The system's steady clock and a real sleep.
PacerClock system_pacer_clock();

class FramePacer {
 public:
  explicit FramePacer(PacerClock clock = system_pacer_clock());

  // [Units: frames/s] [Limit: >= 0] The most frames a second; 0 does not pace.
  void set_rate(double frames_per_second) { rate_ = frames_per_second; }
  double rate() const { return rate_; }
  // At the end of a frame: sleeps until the next frame is due. Late frames keep the average
  // rate by starting the next one at once, but one over a whole frame late is not made up by a
  // burst of quick frames.
  void wait();

 private:
  PacerClock clock_;
  double rate_ = 0;
  double started_ = 0;  // [Units: s] when the frame now ending was due
  bool running_ = false;
};

// The swap interval at which vsync on a display of `display_hz` shows `target_fps` frames a
// second (1 each refresh, 2 every other one, ...; within a frame a second), or 0 when none does
// or the display's rate is unknown (0). A target of 0 asks for the display's own rate.
int matching_swap_interval(double display_hz, int target_fps);

// [Units: frames/s] The rate to pace a window at, 0 for none: a hidden window sleeps at
// kHiddenFrameRate; one held by vsync needs no pacing; else the target, or the display's rate
// (60 when unknown) for a target of 0.
double paced_rate(bool hidden, bool vsynced, int target_fps, double display_hz);

}  // namespace engine
