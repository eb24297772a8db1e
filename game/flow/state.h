#pragma once
// The base of every mission step. A step is entered through GameController::TransitionTo,
// ticked every frame while current, and finished by EndState; mission scripts wait for IsFinish.

#include <memory>

#include "engine/core/event.h"

// Steps are shared (the controller holds the current one), so notifications hold them weakly.
class State : public std::enable_shared_from_this<State> {
 public:
  virtual ~State() = default;

  // Called when the step finishes, before IsFinish turns true. Starts empty.
  engine::Slot<> onFinish;

  bool IsFinish() const { return isFinish_; }

  // What the step does when it is entered.
  virtual void Enter() = 0;
  // Per-frame work while the step is current.
  virtual void Update() = 0;

  // Finishes the step: onFinish first, then IsFinish.
  void EndState();
  // Clears IsFinish.
  void Reset() { isFinish_ = false; }

 private:
  bool isFinish_ = false;
};
