#pragma once
// Frame pacing for a context without a swap chain (the offscreen way, benchmarks): after each
// frame, waits while the GPU is more than kFramesInFlight frames behind, as a double-buffered
// swap would. Without it the CPU runs many frames ahead of a software rasteriser and then stalls,
// so frame times swing between near nothing and hundreds of milliseconds, and every queued frame
// holds its own copy of the scene in the driver's memory.
// Needs the context current for its whole life.

#include <array>
#include <cstddef>

namespace engine {

class SwapPace {
 public:
  static constexpr std::size_t kFramesInFlight = 2;

  SwapPace() = default;
  ~SwapPace();
  SwapPace(const SwapPace&) = delete;
  SwapPace& operator=(const SwapPace&) = delete;

  // Call once the frame's commands are issued: queues it, then waits for the one kFramesInFlight
  // frames back.
  void frame_issued();

 private:
  std::array<void*, kFramesInFlight> fences_{};  // GLsync, oldest at next_
  std::size_t next_ = 0;
};

}  // namespace engine
