#pragma once
// The states that only strike a pose when they start: cowering, kissing, sitting.

#include "game/characters/base_state.h"

// Cowering in fear where it stands.
class FearState final : public BaseState {
 public:
  using BaseState::BaseState;
  void Start() override;
  void Update() override {}
  std::string_view Name() const override { return "FearState"; }
};

// A kiss; "IsKiss" holds until the humanoid is sent idle.
class KissState final : public BaseState {
 public:
  using BaseState::BaseState;
  void Start() override;
  void Update() override {}
  std::string_view Name() const override { return "KissState"; }
};

// Sitting, in the sit type last set.
class SitState final : public BaseState {
 public:
  using BaseState::BaseState;
  void Start() override;
  void Update() override {}
  std::string_view Name() const override { return "SitState"; }
};
