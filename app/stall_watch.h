#pragma once
// A watch on a thread of its own: when no frame has begun for `limit` of wall time, it says so
// on standard error with the last thing noted and ends the program with code 4, so that a frame
// that never ends fails a run instead of hanging it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace app {

class StallWatch {
 public:
  static constexpr int kExitCode = 4;

  explicit StallWatch(std::chrono::seconds limit);
  ~StallWatch();
  StallWatch(const StallWatch&) = delete;
  StallWatch& operator=(const StallWatch&) = delete;

  // A frame begins; `last` says what happened before it, for the message.
  void frame_begins(std::int64_t frame, const std::string& last);

 private:
  void watch();

  const std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::int64_t frame_ = 0;
  std::string last_;
  std::thread thread_;
};

}  // namespace app
