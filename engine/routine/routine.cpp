#include "engine/routine/routine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/routine/scheduler.h"

namespace engine {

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
  if (started.done()) return false;
  p.wait = WaitKind::kRoutine;
  p.awaited = status;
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
