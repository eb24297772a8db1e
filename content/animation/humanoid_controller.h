#pragma once
// The animator controller of every non-player humanoid (mutants and students alike).
//
// Parameters: "Speed", "TypeIdle", "TypeMove", "TypeSit", "TypeTalk" (floats); "TypeAttack",
// "TypeEmo" (ints); "Attack", "IsKiss", "IsTalk", "IsAggressive" (bools); "Idle", "Die",
// "Fear", "Kiss", "Sit" (triggers).
//
// Layer 0 "Base": "Idle" (by "TypeIdle"), "Move" (by "TypeMove", then "Speed"), "Attack" (one
// blow per loop, by "TypeAttack"), "Die", "Fear" (by "TypeEmo"), "Kiss", "Sit" (by "TypeSit"),
// "Aggressive". The triggers lead there from any state ("Die" never re-enters, so a body does
// not fall twice); "Speed" above 0.02 leaves for "Move" from every standing state; "Attack"
// starts and ends the blows; "IsAggressive" switches the standing pose; "IsKiss" false ends the
// kiss. Layer 1 "Talk" adds talking to the upper body while "IsTalk" holds.

#include <memory>

#include "engine/anim/animator_controller.h"

namespace content {

// Built on first use; shared by every humanoid.
std::shared_ptr<const engine::AnimatorController> humanoid_controller();

}  // namespace content
