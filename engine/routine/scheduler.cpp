#include "engine/routine/scheduler.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

void destroy_all(std::vector<Routine::Handle>& list) {
  for (auto h : list) h.destroy();
  list.clear();
}

}  // namespace

void Scheduler::clear() {
  destroy_all(frame_);
  destroy_all(physics_);
  destroy_all(end_);
}

RoutineHandle Scheduler::start(Routine routine, std::shared_ptr<const LifeFlag> owner,
                               std::string name, bool error_to_parent) {
  if (!routine) return {};
  Handle h = routine.release();
  auto& p = h.promise();
  p.scheduler = this;
  p.status = std::make_shared<RoutineStatus>();
  p.status->owner = std::move(owner);
  p.status->error_to_parent = error_to_parent;
  p.name = std::move(name);
  RoutineHandle handle(p.status);
  if (live(h)) {
    run(h);
  } else {
    p.status->stopped = true;
    h.destroy();
  }
  return handle;
}

bool Scheduler::live(Handle h) {
  const auto& status = *h.promise().status;
  return !status.stopped && status.owner && status.owner->alive;
}

void Scheduler::run(Handle h) {
  h.resume();
  auto& status = *h.promise().status;
  if (h.done()) {
    status.finished = true;
    h.destroy();
  } else if (status.stopped) {
    h.destroy();  // stopped itself, or was stopped by what it called
  } else {
    place(h);
  }
}

void Scheduler::place(Handle h) {
  switch (h.promise().wait) {
    case WaitKind::kEndOfFrame: end_.push_back(h); break;
    case WaitKind::kPhysicsStep: physics_.push_back(h); break;
    default: frame_.push_back(h); break;
  }
}

bool Scheduler::ready(Handle h) const {
  auto& p = h.promise();
  switch (p.wait) {
    case WaitKind::kSeconds: {
      // Compared at float precision, the precision delays are given in; the nudge absorbs the
      // rounding of summed frame times.
      const double elapsed = time_.time - p.wait_start + 1e-9;
      return static_cast<float>(elapsed) >= static_cast<float>(p.wait_seconds);
    }
    case WaitKind::kFrame: return time_.frame > p.wait_frame;
    case WaitKind::kUntil: return p.condition();
    case WaitKind::kRoutine: return !p.awaited || p.awaited->done();
    default: return true;
  }
}

void Scheduler::pass(List& pending, List& scratch, bool test_readiness) {
  // Routines that wait again during this pass land in `pending` and are resumed next time.
  scratch.swap(pending);
  for (Handle h : scratch) {
    if (!live(h)) {
      h.destroy();
      continue;
    }
    bool go = true;
    if (test_readiness) {
      try {
        go = ready(h);
      } catch (const std::exception& e) {
        log_error("routine '", h.promise().name, "' ended by an error in its wait: ", e.what());
        h.promise().status->finished = true;
        h.destroy();
        continue;
      }
    }
    if (go) {
      h.promise().condition = nullptr;
      h.promise().awaited = nullptr;
      run(h);
    } else {
      pending.push_back(h);
    }
  }
  scratch.clear();
}

void Scheduler::resume_after_physics_step() { pass(physics_, physics_scratch_, false); }
void Scheduler::resume_frame() { pass(frame_, frame_scratch_, true); }
void Scheduler::resume_end_of_frame() { pass(end_, end_scratch_, false); }

std::size_t Scheduler::suspended_count() const {
  return frame_.size() + physics_.size() + end_.size();
}

}  // namespace engine
