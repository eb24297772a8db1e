#pragma once
// Small routines that wait and then do one thing: call a function later, or pulse an animator
// parameter. A helper only builds the routine; the caller starts it on a component of its
// choice, and it lives as long as that component runs it. Waits are in seconds of game time, so
// they stand still while the game is paused.
//
// An animator is taken as a weak reference: if it is gone by the time the routine acts, the
// routine ends without touching it.

#include <functional>

#include "engine/core/lifetime.h"
#include "engine/routine/routine.h"

class Actions {
 public:
  // Waits `delay` seconds, then calls `action` once.
  static engine::Routine DelayCall(std::function<void()> action, float delay) {
    co_await engine::wait_seconds(delay);
    action();
  }
  // Waits `delay` seconds, then calls `action` with `value`.
  template <class T>
  static engine::Routine DelayCall(std::function<void(T)> action, T value, float delay) {
    co_await engine::wait_seconds(delay);
    action(value);
  }
  // Waits until the end of the current frame (after drawing), then calls `action`.
  static engine::Routine DelayCallForFrame(std::function<void()> action) {
    co_await engine::end_of_frame();
    action();
  }

  // Sets a bool parameter, and clears it again after the next physics step.
  template <class Animator>
  static engine::Routine AnimateOnce(engine::Weak<Animator> animator, int id) {
    if (!animator) co_return;
    animator->set_bool(id, true);
    co_await engine::next_physics_step();
    if (animator) animator->set_bool(id, false);
  }
  // As AnimateOnce, after waiting `delay` seconds.
  template <class Animator>
  static engine::Routine AnimateOnce(engine::Weak<Animator> animator, int id, float delay) {
    co_await engine::wait_seconds(delay);
    co_await AnimateOnce(animator, id);
  }
  // Sets a float parameter to `value`, and back to 0 at the end of the frame.
  template <class Animator>
  static engine::Routine AnimateOnceFloat(engine::Weak<Animator> animator, int id, float value) {
    if (!animator) co_return;
    animator->set_float(id, value);
    co_await engine::end_of_frame();
    if (animator) animator->set_float(id, 0.0f);
  }
  // Waits `delay` seconds, then sets a bool parameter to `value`.
  template <class Animator>
  static engine::Routine SetBool(engine::Weak<Animator> animator, int id, bool value,
                                 float delay) {
    co_await engine::wait_seconds(delay);
    if (animator) animator->set_bool(id, value);
  }
};
