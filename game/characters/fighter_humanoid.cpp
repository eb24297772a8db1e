/*
 * Callbacks drive the fighter: detection leads to running, reaching the target to attacking, and
 * an attack back to running. The target's death drops it and starts the search again, while the
 * fighter's own death ends in the die state.
 */
#include "game/characters/fighter_humanoid.h"

void FighterHumanoid::on_create() {
  BaseHumanoid::on_create();
  toAttack.set([this] { TransitionTo(*attack); });
  toRun.set([this] { TransitionTo(*run); });
}

void FighterHumanoid::on_start() {
  OnDied.add(this, &FighterHumanoid::Die);
}

void FighterHumanoid::on_destroy() {
  // The target may outlive this fighter (a mission clears its humanoids).
  if (targetHumanoid) targetHumanoid->OnDied.remove(this, &FighterHumanoid::TargetDied);
}

void FighterHumanoid::Logic() {
  StartDetectEnemy([this](engine::Object& enemy) { DetectEnemy(enemy); });
  if (!target)
    TransitionTo(*idle);
  else
    TransitionTo(*run);
}

// The callbacks and the death listener are in place before the transition, so the run state starts
// fully wired.
void FighterHumanoid::DetectEnemy(engine::Object& enemy) {
  StopDetectEnemy();
  target = &enemy;
  run->OnReachedTarget = toAttack;
  attack->OnAttackedEnemy = toRun;
  targetHumanoid = enemy.get<AbstractHumanoid>();
  if (targetHumanoid) targetHumanoid->OnDied.add(this, &FighterHumanoid::TargetDied);
  TransitionTo(*run);
}

void FighterHumanoid::TargetDied(AbstractHumanoid*) {
  DropTarget();
  Logic();
}

void FighterHumanoid::Die(AbstractHumanoid*) {
  // Clears the run and attack callbacks first, so neither can pull the dead fighter out of the die
  // state.
  DropTarget();
  StopDetectEnemy();
  TransitionTo(*die);
}

void FighterHumanoid::DropTarget() {
  run->OnReachedTarget.clear();
  attack->OnAttackedEnemy.clear();
  // Must come before the reset below, which forgets whose event the listener is on.
  if (targetHumanoid) targetHumanoid->OnDied.remove(this, &FighterHumanoid::TargetDied);
  target.reset();
  targetHumanoid.reset();
}
