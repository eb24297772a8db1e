/*
 * Connects death and arrival to their states first, then starts the run.
 */
#include "game/characters/run_fear_humanoid.h"

void RunFearHumanoid::Logic() {
  OnDied.add(this, &RunFearHumanoid::Die);
  run->OnReachedTarget.set([this] { TransitionTo(*fear); });
  TransitionTo(*run);
}

void RunFearHumanoid::Die(AbstractHumanoid*) {
  TransitionTo(*die);
}
