#pragma once
// Resumable routines on C++20 coroutines, for sequences over game time:
//
//   Routine Intro() {
//     co_await wait_seconds(4);                       // seconds of scaled time
//     co_await until([&] { return point.IsFinish(); });
//     co_await Outro();                               // another routine, started here
//   }
//
// A routine is started on a component (Component::start_routine), which owns it: destroying the
// component, or stopping the routine by its handle, ends it at its current wait without running
// the rest. Stopping is deep: the routines it awaits inline (co_await on a Routine), and theirs,
// stop with it, innermost first, their scope exits run and their frames are freed at once (or,
// when one of them is running, as soon as it suspends). A routine runs at once when started, up
// to its first wait. Every wait suspends at least until the next resumption. An exception
// escaping a routine ends that routine only and is logged with its name.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/lifetime.h"

namespace engine {

class Scheduler;

// What a suspended routine waits for.
enum class WaitKind : std::uint8_t {
  kNextPass,     // the next resumption pass of the frame (a waited-for routine was stopped)
  kSeconds,      // scaled seconds since the wait began
  kFrame,        // the next frame
  kUntil,        // a condition, tested at each resumption pass
  kEndOfFrame,   // after the drawing of the frame
  kPhysicsStep,  // after the next physics step
  kRoutine,      // another routine has ended
};

// Shared between a running routine and its handles; outlives the coroutine.
struct RoutineStatus {
  std::shared_ptr<const LifeFlag> owner;
  std::exception_ptr error;  // what ended it, when an exception did
  std::coroutine_handle<> frame;  // the coroutine while it exists; empty once freed
  std::shared_ptr<RoutineStatus> inline_child;  // the routine it awaits inline, if any
  bool finished = false;     // ran to its end, or ended by an error
  bool stopped = false;      // stopped by its handle
  bool running = false;      // between a resume and the next suspension
  bool error_to_parent = false;  // a child awaited inline: its parent rethrows instead of a log
  bool done() const { return finished || stopped || !owner || !owner->alive; }
};

// Stops the routine and every routine it awaits inline; frees their frames innermost first,
// unless one of them is running (then each is freed when its scheduler next meets it).
void stop_routine(RoutineStatus& status);

// The coroutine type of every routine. Move-only; owns its coroutine until started.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    // Filled in by the scheduler when started.
    Scheduler* scheduler = nullptr;
    std::shared_ptr<RoutineStatus> status;
    std::string name;

    // The current wait.
    WaitKind wait = WaitKind::kNextPass;
    double wait_start = 0;     // [s] scaled time when a seconds wait began
    double wait_seconds = 0;   // [s]
    std::int64_t wait_frame = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineStatus> awaited;
    std::shared_ptr<const void> held;  // kept alive until the frame is freed
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  explicit operator bool() const { return bool(handle_); }
  // Keeps `thing` alive as long as the routine's frame, past its scope exits: for a routine
  // that works on an object nobody else is sure to keep.
  Routine&& holding(std::shared_ptr<const void> thing) &&;
  // Gives up ownership of the coroutine; the scheduler takes it over.
  Handle release() { return std::exchange(handle_, {}); }

  // co_await on a routine starts it on the same owner and waits until it has ended; an error
  // that ends the child is rethrown in the waiting routine.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

struct Routine::ChildAwaiter {
  Routine child;
  std::shared_ptr<RoutineStatus> status;
  bool await_ready() const noexcept { return !child; }
  bool await_suspend(Handle waiting);
  void await_resume() const {
    if (status && status->error) std::rethrow_exception(status->error);
  }
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
  return ChildAwaiter{std::move(*this), nullptr};
}

// Refers to a started routine; reads as done once it has ended in any way.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineStatus> status) : status_(std::move(status)) {}

  bool done() const { return !status_ || status_->done(); }
  bool running() const { return !done(); }
  // Ends the routine at its current wait, with every routine it awaits inline; the rest of them
  // never runs. Nothing when done.
  void stop() const {
    if (status_) stop_routine(*status_);
  }

  // co_await on a handle waits until that routine has ended.
  struct Awaiter {
    std::shared_ptr<RoutineStatus> status;
    bool await_ready() const noexcept { return !status || status->done(); }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{status_}; }

  const std::shared_ptr<RoutineStatus>& status() const { return status_; }

 private:
  std::shared_ptr<RoutineStatus> status_;
};

// The waits. Each suspends the routine; the scheduler resumes it when the wait is over.
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiting) noexcept;
  void await_resume() const noexcept {}
};

// Until `seconds` of scaled time have passed; 0 ends at the next resumption.
inline WaitAwaiter wait_seconds(double seconds) { return {WaitKind::kSeconds, seconds, {}}; }
// Until the next frame's resumption pass.
inline WaitAwaiter next_frame() { return {WaitKind::kFrame, 0, {}}; }
// Until the end of this frame, after drawing.
inline WaitAwaiter end_of_frame() { return {WaitKind::kEndOfFrame, 0, {}}; }
// Until the next physics step has run.
inline WaitAwaiter next_physics_step() { return {WaitKind::kPhysicsStep, 0, {}}; }
// Until `condition` holds, tested once per frame from the next resumption pass on.
inline WaitAwaiter until(std::function<bool()> condition) {
  return {WaitKind::kUntil, 0, std::move(condition)};
}

}  // namespace engine
