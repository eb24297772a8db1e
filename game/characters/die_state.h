#pragma once
// Dying: the die clip, the agent and the capsule off, and with `destroy` the humanoid's object
// removed 7 seconds later.

#include "game/characters/base_state.h"

class DieState final : public BaseState {
 public:
  // [Units: s] How long a body stays before it is removed.
  static constexpr double BODY_SECONDS = 7;

  using BaseState::BaseState;
  bool destroy = true;  // remove the body after BODY_SECONDS

  void Start() override;
  void Update() override {}
  std::string_view Name() const override { return "DieState"; }
};
