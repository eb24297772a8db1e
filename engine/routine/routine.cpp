/*
 * Carries out what a routine does when it waits, fails or is stopped. Awaiting stores the wait in
 * the coroutine's promise, where the scheduler later tests it; awaiting a routine also links it as
 * inline_child of the waiting one. Stopping follows those links, so a whole chain ends together.
 */
#include "engine/routine/routine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/routine/scheduler.h"

namespace engine {

// The coroutine then reaches its final suspend, where Scheduler::run finds it done and frees it.
// The bare throw works because the exception is still being handled here.
void Routine::promise_type::unhandled_exception() noexcept {
  status->error = std::current_exception();
  if (status->error_to_parent) return;
  try {
    throw;
  } catch (const std::exception& e) {
    log_error("routine '", name, "' ended by an error: ", e.what());
  } catch (...) {
    log_error("routine '", name, "' ended by an unknown error");
  }
}

namespace {

// Innermost first, so that no scope exit outlives what its parent's frame holds.
void free_chain(RoutineStatus& status) {
  if (const std::shared_ptr<RoutineStatus> child = std::move(status.inline_child)) {
    child->stopped = child->stopped || !child->finished;
    free_chain(*child);
  }
  // Emptied before destroy, so a scope exit that stops this routine again finds no frame to
  // destroy twice.
  if (const std::coroutine_handle<> frame = std::exchange(status.frame, {})) frame.destroy();
}

}  // namespace

void stop_routine(RoutineStatus& status) {
  bool running = false;
  for (RoutineStatus* s = &status; s; s = s->inline_child.get()) {
    s->stopped = s->stopped || !s->finished;
    running = running || s->running;
  }
  // A running coroutine must not be destroyed; the stopped flags let the scheduler free the frames
  // later.
  if (!running) free_chain(status);
}

Routine&& Routine::holding(std::shared_ptr<const void> thing) && {
  if (handle_) handle_.promise().held = std::move(thing);
  return std::move(*this);
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle waiting) {
  auto& p = waiting.promise();
  const RoutineHandle started =
      p.scheduler->start(std::move(child), p.status->owner, p.name, /*error_to_parent=*/true);
  status = started.status();
  // Stopped by what the child did: stay suspended, so the scheduler frees it unresumed.
  if (started.done() && !p.status->stopped) return false;
  p.wait = WaitKind::kRoutine;
  p.awaited = status;
  // Linked even when the parent was stopped meanwhile, so that freeing the parent frees the child
  // too.
  p.status->inline_child = status;
  return true;
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle waiting) const noexcept {
  auto& p = waiting.promise();
  p.wait = WaitKind::kRoutine;
  p.awaited = status;
}

void WaitAwaiter::await_suspend(Routine::Handle waiting) noexcept {
  auto& p = waiting.promise();
  const Time& time = p.scheduler->time();
  p.wait = kind;
  p.wait_start = time.time;
  p.wait_seconds = seconds;
  p.wait_frame = time.frame;
  p.condition = std::move(condition);
}

}  // namespace engine
