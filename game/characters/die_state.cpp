/*
 * Plays the death and takes the body out of navigation and collision at once, leaving its removal
 * to a delayed routine.
 */
#include "game/characters/die_state.h"

#include "game/characters/base_humanoid.h"

namespace {

engine::Routine RemoveBody(engine::Object& body, double seconds) {
  co_await engine::wait_seconds(seconds);
  // Something else may have destroyed the body during the wait.
  if (body.alive()) body.destroy();
}

}  // namespace

void DieState::Start() {
  animator.set_trigger(humanoid_param::Die);
  nav.set_enabled(false);
  capsule.set_enabled(false);
  if (destroy) context.start_routine(RemoveBody(gameObject, BODY_SECONDS), "remove body");
}
