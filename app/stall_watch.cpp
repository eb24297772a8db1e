/*
 * frame_begins leaves a frame number and a note under the mutex, and a second thread wakes once
 * per limit to compare that number with the last one it saw. A number that has not moved ends the
 * process.
 */
#include "app/stall_watch.h"

#include <cstdio>
#include <cstdlib>

namespace app {

// The thread starts here and reads the other members at once, so thread_ must stay the last one
// declared.
StallWatch::StallWatch(std::chrono::seconds limit) : limit_(limit), thread_([this] { watch(); }) {}

StallWatch::~StallWatch() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_one();
  thread_.join();
}

void StallWatch::frame_begins(std::int64_t frame, const std::string& last) {
  std::lock_guard lock(mutex_);
  frame_ = frame;
  last_ = last;
}

void StallWatch::watch() {
  std::unique_lock lock(mutex_);
  // With a limit of 10 s, a frame that begins 1 s after a check is first seen 9 s old and reported
  // 19 s old.
  std::int64_t seen = frame_;
  while (!stop_.wait_for(lock, limit_, [this] { return stopping_; })) {
    if (frame_ != seen) {
      seen = frame_;
      continue;
    }
    std::fprintf(stderr,
                 "school-rescue: stalled: frame %lld has not ended in %lld s; before it: %s\n",
                 static_cast<long long>(frame_), static_cast<long long>(limit_.count()),
                 last_.empty() ? "nothing" : last_.c_str());
    std::fflush(stderr);
    // _Exit runs no destructors or exit handlers, which could wait for the stuck frame; it need
    // not flush streams either, hence the fflush before it.
    std::_Exit(kExitCode);
  }
}

}  // namespace app
