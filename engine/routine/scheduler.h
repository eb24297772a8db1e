#pragma once
// Resumes routines at the frame's fixed points: after each physics step, once per frame after
// the frame ticks, and at the end of the frame. Each suspended routine sits in exactly one list;
// a routine whose owner is gone is destroyed the next time its list is passed, and a stopped one
// at once (its entry is dropped at that next pass).
//
// Costs: resuming a routine allocates nothing; lists are swapped, not reallocated, in a steady
// frame.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/time.h"
#include "engine/routine/routine.h"

namespace engine {

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler() { clear(); }
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs `routine` at once up to its first wait. It lives while `owner` is alive. With
  // `error_to_parent`, an exception that ends it is kept for the awaiting parent, not logged.
  RoutineHandle start(Routine routine, std::shared_ptr<const LifeFlag> owner, std::string name,
                      bool error_to_parent = false);

  // The frame's resumption passes (called by the world in frame order).
  void resume_after_physics_step();
  void resume_frame();
  void resume_end_of_frame();

  // Destroys every suspended routine without running any more of it.
  void clear();

  const Time& time() const { return time_; }
  // Routines suspended in any list (for tests and statistics).
  std::size_t suspended_count() const;
  // Of those, the ones started under `name` (a child awaited inline takes its parent's name).
  std::size_t suspended_count(std::string_view name) const;

 private:
  using Handle = Routine::Handle;
  using Entry = std::shared_ptr<RoutineStatus>;
  using List = std::vector<Entry>;

  void run(Handle h);
  void place(Handle h);
  bool ready(Handle h) const;
  static bool live(const RoutineStatus& status);
  void pass(List& pending, List& scratch, bool test_readiness);
  template <class Count>
  std::size_t count_suspended(Count counts) const;

  const Time& time_;
  List frame_, frame_scratch_;
  List physics_, physics_scratch_;
  List end_, end_scratch_;
};

}  // namespace engine
