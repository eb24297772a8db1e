#pragma once
// Striking the humanoid's `target`. Every frame: the animation speed (0 while a dialog shows,
// else the settings' attackSpeed) and a turn towards the target. The blows come from the attack
// clips' events: DamageAnimation strikes when the target is in reach (Damaged); EndDamage picks
// the next clip and, with the target out of reach, ends the attack and calls OnAttackedEnemy.

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "game/characters/base_state.h"

class AttackState final : public BaseState {
 public:
  // Binds the humanoid's animation-event callbacks to this state's handlers.
  explicit AttackState(BaseHumanoid& humanoid);
  engine::Slot<> OnAttackedEnemy;

  void Start() override;
  void Update() override;
  std::string_view Name() const override { return "AttackState"; }

  // The moment of a blow: the target takes the humanoid's damage when in reach.
  void Damaged();
  void StartDamage() {}
  // The end of a blow's clip.
  void EndDamage();

 private:
  bool Current() const;

  engine::Quat lookRotationToGoal{1, 0, 0, 0};
  int typeAttack = 5;  // attack clips to choose from
};
