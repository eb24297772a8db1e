#pragma once
// A fighter: seeks the first living enemy that comes into its detection box, runs to it,
// strikes it until it dies, then seeks again. It keeps one target until that target dies and
// considers no other meanwhile. A dead fighter stops its detector, so it never takes a target.

#include "engine/core/lifetime.h"
#include "game/characters/base_humanoid.h"

class FighterHumanoid final : public BaseHumanoid {
 public:
  // Starts detecting; idle without a target, else runs to the target set by the mission.
  void Logic() override;
  void DetectEnemy(engine::Object& enemy);
  void TargetDied(AbstractHumanoid* dead);
  void Die(AbstractHumanoid* self);

  void on_create() override;
  void on_start() override;
  void on_destroy() override;

 private:
  // Leaves the target: no callbacks on the run and attack states, no death to listen to.
  void DropTarget();

  engine::Weak<AbstractHumanoid> targetHumanoid;
  // Made once, so that taking a target allocates nothing.
  engine::Slot<> toAttack, toRun;
};
