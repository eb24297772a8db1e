#pragma once
// Standing: the agent off, the idle clip of `typeIdle`.

#include "game/characters/base_state.h"

class IdleState final : public BaseState {
 public:
  using BaseState::BaseState;
  float typeIdle = 0;  // the idle clip, read at each start

  void Start() override;
  void Update() override {}
  std::string_view Name() const override { return "IdleState"; }
};
