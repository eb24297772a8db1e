#pragma once
// The wait step: finishes when the last humanoid added to it has died. Humanoids may be added
// before the step is entered; one that is no longer alive when added is not awaited, and a step
// entered with nobody left to wait for finishes at once.

#include <vector>

#include "engine/core/lifetime.h"
#include "game/flow/state.h"

class AbstractHumanoid;

class StateWaitEnemies final : public State {
 public:
  ~StateWaitEnemies() override;

  // In the order added; gone bodies read as empty.
  std::vector<engine::Weak<AbstractHumanoid>> baseHumanoids;

  void Add(AbstractHumanoid& baseHumanoid);
  void EnemyDie(AbstractHumanoid* baseHumanoid);

  void Enter() override;
  void Update() override {}
};
