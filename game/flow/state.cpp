/*
 * Finishes a step by running its listeners before the flag is set.
 */
#include "game/flow/state.h"

void State::EndState() {
  onFinish();
  // Overrides a Reset made by a listener.
  isFinish_ = true;
}
