/*
 * Gathers the timing and drawing totals of a run and prints them as a report. The constructor
 * takes the starting wall and CPU times, frame_done closes a frame and starts timing the next, and
 * drawn adds what a frame drew. Nothing is averaged until print, which divides the sums by the
 * frames counted.
 */
#include "bench/run_stats.h"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <iomanip>

namespace {

// The peak of the whole process so far, including what came before the RunStats was made.
double peak_memory_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

// CPU time of all the process's threads: the GPU driver's too when it rasterises on the CPU.
double process_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// When the program started, near enough: static objects are made before main.
const std::chrono::steady_clock::time_point g_program_start = std::chrono::steady_clock::now();

// Gives 0 for an empty count, so print needs no check of its own for shaded pixels.
double per(std::int64_t sum, std::int64_t count) {
  return count ? double(sum) / double(count) : 0;
}

}  // namespace

RunStats::RunStats() : start_(Clock::now()), last_(start_), cpu_start_ms_(process_cpu_ms()) {}

void RunStats::drawn(int draw_calls, std::int64_t triangles, std::int64_t shaded_pixels) {
  ++drawn_frames_;
  draw_calls_ += draw_calls;
  triangles_ += triangles;
  // A negative value means that no pixel count is at hand. Such frames still count for draw calls
  // and triangles, but have their own divisor here: 900, -1 and 1100 average to 1000 over two
  // frames.
  if (shaded_pixels < 0) return;
  ++counted_frames_;
  shaded_pixels_ += shaded_pixels;
}

void RunStats::frame_done() {
  const auto now = Clock::now();
  // Tested before the add below, as afterwards the count is no longer 0.
  if (frame_ms_.count() == 0)
    first_frame_ms_ = std::chrono::duration<double, std::milli>(now - g_program_start).count();
  frame_ms_.add(std::chrono::duration<double, std::milli>(now - last_).count());
  // Reuses the time read above, so no time falls between two frames.
  last_ = now;
}

void RunStats::print(std::ostream& out, double game_seconds) const {
  // Runs up to this call, so any time after the last frame lowers the frame rate.
  const double wall = std::chrono::duration<double>(Clock::now() - start_).count();
  out << std::fixed << std::setprecision(3) << "wall time: " << wall << " s\n"
      << "game time: " << game_seconds << " s\n"
      << "frames: " << frame_ms_.count() << "\n"
      << "first frame done: " << std::setprecision(0) << first_frame_ms_
      << " ms after the program started\n"
      << std::setprecision(1) << "frames/s: " << (wall > 0 ? double(frame_ms_.count()) / wall : 0)
      << "\n"
      << "real-time factor: " << std::setprecision(1) << (wall > 0 ? game_seconds / wall : 0)
      << "\n"
      << std::setprecision(3) << "frame time p50 / p90 / p99 / max: " << frame_ms_.percentile(0.50)
      << " / " << frame_ms_.percentile(0.90) << " / " << frame_ms_.percentile(0.99) << " / "
      << frame_ms_.percentile(1.0) << " ms\n"
      << "CPU time per frame (all threads): "
      << (frame_ms_.count() == 0 ? 0
                                 : (process_cpu_ms() - cpu_start_ms_) / double(frame_ms_.count()))
      << " ms\n";
  // Left out when nothing was drawn.
  if (drawn_frames_)
    out << std::setprecision(0) << "drawn per frame: " << per(draw_calls_, drawn_frames_)
        << " draw calls, " << per(triangles_, drawn_frames_) << " triangles, "
        << per(shaded_pixels_, counted_frames_) << " shaded pixels\n";
  out << std::setprecision(1) << "peak memory: " << peak_memory_mb() << " MB\n";
}
