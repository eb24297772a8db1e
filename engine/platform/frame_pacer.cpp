/*
 * Chooses how a window's frames are held to a rate, by a vsync interval or by sleeping. FramePacer
 * keeps a schedule of due times, one period apart, and wait() sleeps up to the next one.
 */
#include "engine/platform/frame_pacer.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace engine {

PacerClock system_pacer_clock() {
  using Clock = std::chrono::steady_clock;
  return {[] { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); },
          [](double until) {
            std::this_thread::sleep_until(
                Clock::time_point(std::chrono::duration_cast<Clock::duration>(
                    std::chrono::duration<double>(until))));
          }};
}

FramePacer::FramePacer(PacerClock clock) : clock_(std::move(clock)) {}

void FramePacer::wait() {
  const double now = clock_.now();
  // The first call after pacing is turned on only notes the time, so the schedule never starts
  // from a stale one.
  if (rate_ <= 0 || !running_) {
    started_ = now;
    running_ = rate_ > 0;
    return;
  }
  const double period = 1 / rate_;
  const double due = started_ + period;
  if (now >= due) {
    // At 50 frames a second the period is 20 ms: a frame 5 ms late keeps its due time and the next
    // is shorter, while one 30 ms late restarts the schedule from now.
    started_ = now - due > period ? now : due;
    return;
  }
  clock_.sleep_until(due);
  // Taking the due time, not the time of waking, keeps small oversleeps from adding up.
  started_ = due;
}

int matching_swap_interval(double display_hz, int target_fps) {
  if (display_hz <= 0) return 0;
  if (target_fps <= 0) return 1;
  const int interval = static_cast<int>(std::lround(display_hz / target_fps));
  if (interval < 1) return 0;
  // 144 Hz for 60 rounds 2.4 to 2, which would show 72, so the answer is 0; 60 Hz for 30 gives
  // exactly 2.
  return std::abs(display_hz / interval - target_fps) <= 1 ? interval : 0;
}

double paced_rate(bool hidden, bool vsynced, int target_fps, double display_hz) {
  if (hidden) return kHiddenFrameRate;
  if (vsynced) return 0;
  if (target_fps > 0) return target_fps;
  return display_hz > 0 ? display_hz : 60;
}

}  // namespace engine
