/*
 * Steers the agent to the target each frame and reports arrival.
 */
#include "game/characters/run_state.h"

#include "game/characters/base_humanoid.h"

void RunState::Start() {
  animator.set_float(humanoid_param::TypeMove, typeRun);
  nav.set_enabled(true);
}

void RunState::Update() {
  const engine::Object* target = context.target.get();
  if (!target) return;
  nav.set_destination(target->transform().position());
  // Scales agent speed for the animator: 3 m/s gives 0.9.
  animator.set_float(humanoid_param::Speed, glm::length(nav.velocity()) * 0.3f);
  if (PathComplete()) OnReachedTarget();
}

bool RunState::PathComplete() const {
  // A pending path is ruled out first, so its remaining distance is not taken for arrival.
  return !nav.path_pending() && nav.remaining_distance() <= nav.settings.stopping_distance &&
         glm::length(nav.velocity()) == 0;
}
