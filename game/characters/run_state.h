#pragma once
// Running to the humanoid's `target`, followed every frame. On every frame on which the path is
// complete (no path pending, within the stopping distance, standing still) it calls
// OnReachedTarget. Without a target (it is gone) the humanoid holds where it is.

#include "engine/core/event.h"
#include "game/characters/base_state.h"

class RunState final : public BaseState {
 public:
  using BaseState::BaseState;
  engine::Slot<> OnReachedTarget;
  float typeRun = 0;  // the run clip, read at each start

  void Start() override;
  void Update() override;
  std::string_view Name() const override { return "RunState"; }

  // No path pending, within the stopping distance, and standing still.
  bool PathComplete() const;
};
