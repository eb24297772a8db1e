#include "game/characters/idle_fear_humanoid.h"

void IdleFearHumanoid::on_start() {
  OnDied.add(this, &IdleFearHumanoid::Die);
}

void IdleFearHumanoid::Logic() {
  StartDetectEnemy([this](engine::Object&) {
    StopDetectEnemy();
    TransitionTo(*fear);
  });
  TransitionTo(*idle);
}

void IdleFearHumanoid::Die(AbstractHumanoid*) {
  // A body that cowers when an enemy walks by would stand up again.
  StopDetectEnemy();
  TransitionTo(*die);
}
