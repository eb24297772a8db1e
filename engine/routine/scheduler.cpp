/*
 * Runs coroutines until they suspend and files each under the pass that may resume it. Both start
 * and pass go through run, which then frees the routine or hands it to place. The lists hold
 * shared statuses instead of coroutine handles, so an entry whose frame was freed elsewhere can
 * still be met and skipped. A dead owner is noticed only when the list is next passed.
 */
#include "engine/routine/scheduler.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

Routine::Handle frame_of(const RoutineStatus& status) {
  return Routine::Handle::from_address(status.frame.address());
}

}  // namespace

void Scheduler::clear() {
  // Scope exits may start routines of their own; those go too.
  List all;
  // Lists are emptied before anything is stopped, since a scope exit may add to them; the loop
  // repeats until nothing is left.
  while (!frame_.empty() || !physics_.empty() || !end_.empty()) {
    for (List* list : {&frame_, &physics_, &end_}) {
      all.insert(all.end(), list->begin(), list->end());
      list->clear();
    }
    for (const Entry& status : all) stop_routine(*status);
    all.clear();
  }
}

RoutineHandle Scheduler::start(Routine routine, std::shared_ptr<const LifeFlag> owner,
                               std::string name, bool error_to_parent) {
  if (!routine) return {};
  Handle h = routine.release();
  auto& p = h.promise();
  p.scheduler = this;
  p.status = std::make_shared<RoutineStatus>();
  p.status->frame = h;
  p.status->owner = std::move(owner);
  p.status->error_to_parent = error_to_parent;
  p.name = std::move(name);
  RoutineHandle handle(p.status);
  if (live(*p.status)) {
    run(h);
  } else {
    // With a dead owner the body never starts; the frame is freed here because the Routine has
    // given it up.
    stop_routine(*p.status);
  }
  return handle;
}

bool Scheduler::live(const RoutineStatus& status) {
  return !status.stopped && status.owner && status.owner->alive;
}

void Scheduler::run(Handle h) {
  RoutineStatus& status = *h.promise().status;
  status.running = true;
  h.resume();
  status.running = false;
  // final_suspend always suspends, so a finished coroutine stays allocated until destroyed here.
  // The status is updated first, as destroy drops the promise's reference to it.
  if (h.done()) {
    status.finished = true;
    status.frame = {};
    h.destroy();
  } else if (status.stopped) {
    stop_routine(status);  // stopped itself, or by what it called
  } else {
    place(h);
  }
}

void Scheduler::place(Handle h) {
  Entry status = h.promise().status;
  switch (h.promise().wait) {
    case WaitKind::kEndOfFrame:
      end_.push_back(std::move(status));
      break;
    case WaitKind::kPhysicsStep:
      physics_.push_back(std::move(status));
      break;
    default:
      frame_.push_back(std::move(status));
      break;
  }
}

bool Scheduler::ready(Handle h) const {
  auto& p = h.promise();
  switch (p.wait) {
    case WaitKind::kSeconds: {
      // Compared at float precision, the precision delays are given in; the nudge absorbs the
      // rounding of summed frame times.
      const double elapsed = time_.time - p.wait_start + 1e-9;
      // A 4 s wait begun at 10 s is over at 14 s; at 13.98 s, 3.98 is still below 4. A wait of 0
      // is over at its first test.
      return static_cast<float>(elapsed) >= static_cast<float>(p.wait_seconds);
    }
    case WaitKind::kFrame:
      return time_.frame > p.wait_frame;
    case WaitKind::kUntil:
      return p.condition();
    case WaitKind::kRoutine:
      return !p.awaited || p.awaited->done();
    default:
      return true;
  }
}

// Swapping first keeps `scratch` unchanged while it is walked, whatever the resumed routines
// start. Without `test_readiness`, reaching this pass is itself the end of the wait.
void Scheduler::pass(List& pending, List& scratch, bool test_readiness) {
  // Routines that wait again during this pass land in `pending` and are resumed next time.
  scratch.swap(pending);
  for (Entry& status : scratch) {
    if (!status->frame) continue;  // freed already, stopped with the routine that awaited it
    if (!live(*status)) {
      stop_routine(*status);
      if (status->frame) pending.push_back(std::move(status));  // one of its chain is running
      continue;
    }
    const Handle h = frame_of(*status);
    bool go = true;
    if (test_readiness) {
      try {
        go = ready(h);
      } catch (const std::exception& e) {
        // Logged before stop_routine, as the name lives in the frame being freed. Marking it
        // finished keeps it from being recorded as stopped.
        log_error("routine '", h.promise().name, "' ended by an error in its wait: ", e.what());
        status->finished = true;
        stop_routine(*status);
        continue;
      }
    }
    if (go) {
      // Drops what the ended wait held, such as the condition's captures, before the body goes on
      // and may set a new wait.
      h.promise().condition = nullptr;
      h.promise().awaited = nullptr;
      status->inline_child = nullptr;
      run(h);
    } else {
      pending.push_back(std::move(status));
    }
  }
  scratch.clear();
}

void Scheduler::resume_after_physics_step() {
  pass(physics_, physics_scratch_, false);
}
void Scheduler::resume_frame() {
  pass(frame_, frame_scratch_, true);
}
void Scheduler::resume_end_of_frame() {
  pass(end_, end_scratch_, false);
}

template <class Count>
std::size_t Scheduler::count_suspended(Count counts) const {
  // Entries of freed routines stay listed until their next pass, so they are left out of the
  // count.
  std::size_t n = 0;
  for (const List* list : {&frame_, &physics_, &end_})
    for (const Entry& status : *list)
      if (status->frame && counts(frame_of(*status).promise())) ++n;
  return n;
}

std::size_t Scheduler::suspended_count() const {
  return count_suspended([](const Routine::promise_type&) { return true; });
}

std::size_t Scheduler::suspended_count(std::string_view name) const {
  return count_suspended([name](const Routine::promise_type& p) { return p.name == name; });
}

}  // namespace engine
