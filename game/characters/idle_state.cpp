/*
 * Stops the agent and sets Speed, Attack and TypeIdle before firing the Idle trigger.
 */
#include "game/characters/idle_state.h"

void IdleState::Start() {
  nav.set_enabled(false);
  animator.set_float(humanoid_param::Speed, 0);
  animator.set_bool(humanoid_param::Attack, false);
  animator.set_float(humanoid_param::TypeIdle, typeIdle);
  animator.set_trigger(humanoid_param::Idle);
}
