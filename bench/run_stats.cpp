#include "bench/run_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <iomanip>

namespace {

float percentile(std::vector<float> sorted, double p) {
  if (sorted.empty()) return 0;
  std::sort(sorted.begin(), sorted.end());
  const auto index = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[index];
}

double peak_memory_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

}  // namespace

RunStats::RunStats() : start_(Clock::now()), last_(start_) { frame_ms_.reserve(1 << 16); }

void RunStats::frame_done() {
  const auto now = Clock::now();
  frame_ms_.push_back(std::chrono::duration<float, std::milli>(now - last_).count());
  last_ = now;
}

void RunStats::print(std::ostream& out, double game_seconds) const {
  const double wall = std::chrono::duration<double>(Clock::now() - start_).count();
  out << std::fixed << std::setprecision(3) << "wall time: " << wall << " s\n"
      << "game time: " << game_seconds << " s\n"
      << "frames: " << frame_ms_.size() << "\n"
      << "real-time factor: " << std::setprecision(1) << (wall > 0 ? game_seconds / wall : 0)
      << "\n"
      << std::setprecision(3) << "frame time p50 / p90 / p99 / max: "
      << percentile(frame_ms_, 0.50) << " / " << percentile(frame_ms_, 0.90) << " / "
      << percentile(frame_ms_, 0.99) << " / " << percentile(frame_ms_, 1.0) << " ms\n"
      << std::setprecision(1) << "peak memory: " << peak_memory_mb() << " MB\n";
}
