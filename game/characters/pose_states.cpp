/*
 * Each state sets its animator parameters once in Start(); of the three, only FearState switches
 * the agent off.
 */
#include "game/characters/pose_states.h"

void FearState::Start() {
  nav.set_enabled(false);
  animator.set_trigger(humanoid_param::Fear);
  animator.set_int(humanoid_param::TypeEmo, 2);
}

void KissState::Start() {
  animator.set_bool(humanoid_param::IsKiss, true);
  animator.set_trigger(humanoid_param::Kiss);
}

void SitState::Start() {
  animator.set_trigger(humanoid_param::Sit);
}
