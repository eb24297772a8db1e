/*
 * Binds a state to its humanoid's components by reference, so they must exist before the state is
 * made.
 */
#include "game/characters/base_state.h"

#include "game/characters/base_humanoid.h"

BaseState::BaseState(BaseHumanoid& humanoid)
    : context(humanoid),
      gameObject(humanoid.object()),
      transform(humanoid.transform()),
      animator(humanoid.Animator()),
      nav(humanoid.Agent()),
      capsule(humanoid.Capsule()),
      rigidbody(humanoid.RigidBody()) {}
