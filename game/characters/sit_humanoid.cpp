/*
 * Logic asks for the sitting state; the death event switches to dying.
 */
#include "game/characters/sit_humanoid.h"

void SitHumanoid::on_start() {
  OnDied.add(this, &SitHumanoid::Die);
}

void SitHumanoid::Logic() {
  TransitionTo(*sit);
}

void SitHumanoid::Die(AbstractHumanoid*) {
  TransitionTo(*die);
}
